// The top list of a ranking.
#include "contracts/arena.h"
#include "features/arena/Arena.h"
#include "ui/ReportText.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr Whole firstHumanId = 10000;
constexpr int medals = 3;

struct RankEntry {
    Whole uid = 0;
    std::string uname;
    std::string cname;
    int ujob = 0;
    int sex = 0;
    int ulv = 0;
    Whole zhanli = 0;
    Whole score = 0;

    static RankEntry from(const Value& entry) {
        return {entry["uid"].whole(),    entry["uname"].text(),  entry["cname"].text(),
                entry["ujob"].integer(), entry["sex"].integer(), entry["ulv"].integer(),
                entry["zhanli"].whole(), entry["score"].whole()};
    }

    bool isComputer() const { return uid < firstHumanId; }
};

Runs describe(const RankEntry& entry, int place) {
    ReportText text{.size = 22};
    text.add(entry.uname, UICommon::Yellow);
    if (entry.isComputer() || !entry.cname.empty())
        text.add(" [" + (entry.isComputer() ? "NPC" : entry.cname) + "]", UICommon::ZrBlue3);
    text.lineBreak().say("排名", UICommon::ZrGrey).number(place, UICommon::White);
    text.say(" 战力", UICommon::ZrGrey).number(entry.zhanli, UICommon::White).lineBreak();
    return text.say("伤害量:", UICommon::ZrGrey).number(entry.score, UICommon::ZrOrange1).runs;
}

class PvpRank final : public Dialog<route::PvpRank> {
    using Dialog::Dialog;

    void create() override { loadLayout("res/ui/pvp-rank.json"); }

    void onShow(const Route& ranking) override {
        ui.setText("lbl_title", _TEXT("伤害排行榜"));
        ui.setText("Label_30", _TEXT("全服世界BOSS伤害前20的英雄"));
        const auto entries = ranking.reply[2].listOf(RankEntry::from);
        ListView& list = ui.list("pvp_rank_list");
        list.showRows(static_cast<int>(entries.size()), [this, entries](Node& row, int index) {
            setItemInfo(row, entries.at(index), index + 1);
        });
        list.scrollToStart();
    }

    void setItemInfo(const WidgetDelegate& row, const RankEntry& entry, int place) {
        constexpr int pictureBeforeMedals = 177;
        row.image("img_icon").setPicture(getUserHeadImg(entry.ujob, entry.sex));
        row.image("icon_job").setPicture(getUserJobIcon(entry.ujob));
        row.setText("lbl_level", fmt::format("Lv.{}", entry.ulv));
        row.richText("pnl_info1").setRuns(describe(entry, place));
        row.setVisible("img_rank_back", place <= medals);
        if (place <= medals)
            row.image("img_rank")
                .setPicture(fmt::format("res/ui/images/img_{}.png", pictureBeforeMedals + place));
        onClick(row["img_icon"], [this, isComputer = entry.isComputer()] {
            toast(_TEXT(isComputer ? "我是NPC,请不要点我 囧" : "功能暂未开放"));
        });
    }
};

} // namespace

void addPvpRank(Game& game) {
    game.dialogs.add<PvpRank>();
}

} // namespace kestrel
