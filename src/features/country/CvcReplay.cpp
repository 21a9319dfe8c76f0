// Lists recorded battles, and replays them above itself.
#include "contracts/battle.h"
#include "contracts/country.h"
#include "features/country/Country.h"
#include "model/User.h"
#include "ui/Fight.h"
#include "ui/FittedHeight.h"
#include "ui/PlayerRows.h"
#include "ui/ReportText.h"
#include "ui/Toolkit.h"

#include <ctime>

namespace kestrel {
namespace {

struct BossKill {
    std::string uname;
    int ujob = 0;
    int sex = 0;
    std::time_t ts = 0;
    int bossid = 0;
    Whole logid = 0;

    static BossKill from(const Value& entry) {
        const Value slayer = entry["uinfo"];
        return {slayer["uname"].text(), slayer["ujob"].integer(),  slayer["sex"].integer(),
                entry["ts"].whole(),    entry["bossid"].integer(), entry["logid"].whole()};
    }
};

std::string localDate(std::time_t time) {
    std::tm date{};
    if (!localtime_r(&time, &date))
        return {};
    return _TEXT("{1}年{2}月{3}日", Whole{date.tm_year} + 1900, date.tm_mon + 1, date.tm_mday);
}

Runs describe(const BossKill& kill) {
    ReportText text{.size = 22};
    text.add(kill.uname + " ").add(localDate(kill.ts), UICommon::Green);
    text.say("击杀了").add(ConfigData::cfg_worldboss_name[kill.bossid], UICommon::Orange);
    text.say(",获得了").say("Vexar勇士称号", UICommon::ZrBlue2);
    return text.say("和").say("1000声望", UICommon::Green).runs;
}

class CvcReplay final : public Fights<Dialog<route::CvcReplay>> {
    using Fights::Fights;

    void create() override {
        loadLayout("res/ui/pvp_replay_list.json");
        fitted_.emplace(ui["pnl_body"], ui["list"]);
    }

    void onShow(const Route& records) override {
        root().setVisible(true);
        ui.setText("lbl_title", _TEXT("Vexar勇士记录"));
        const auto kills = records.list.listOf(BossKill::from);
        ui.setVisible("pnl_empty", kills.empty());
        ListView& list = ui.list("list");
        list.showRows(kills, [this](Node& row, const BossKill& kill) { paintKill(row, kill); });
        if (kills.empty())
            fitted_->fitAround(ui["pnl_empty"]);
        else
            fitted_->fit(list.innerSize().height);
        list.scrollToStart();
    }

    void paintKill(const WidgetDelegate& row, const BossKill& kill) {
        paintPlayerHead(row, kill.ujob, kill.sex, std::nullopt);
        row.richText("pnl_info1").setRuns(describe(kill));
        onClick(row["btn_replay"], [this, logid = kill.logid] { replay(BattleType::PVWB_REPLAY, logid); });
    }

    void replay(BattleType type, Whole logid) {
        fight({.type = type, .mapId = game.user.mapid, .index = logid}, {});
    }

    std::optional<FittedHeight> fitted_;
};

} // namespace

void addCvcReplay(Game& game) {
    game.dialogs.add<CvcReplay>();
}

} // namespace kestrel
