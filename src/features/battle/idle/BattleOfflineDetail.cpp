// The full figures of an offline or quick-battle report.
#include "contracts/battle.h"
#include "core/TimeText.h"
#include "features/battle/Battle.h"
#include "model/User.h"
#include "ui/ReportText.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr float textSize = 22;
constexpr float lineHeight = 35;
constexpr float leastItemHeight = 600;

// The height comes from the caller's count of lines and is not measured: 3 lines give 3 * 35 =
// 105. With no lines the whole section is hidden.
void showSection(const WidgetDelegate& section, std::string_view textName, Runs runs, std::size_t lines) {
    section.richText(textName).setRuns(std::move(runs)).setHeight(lineHeight * static_cast<float>(lines));
    section.nativeUI().setVisible(lines > 0);
}

void showExperience(const WidgetDelegate& item, const OfflineReport& report) {
    ReportText text{textSize};
    text.number(report.addexp, UICommon::Green);
    if (report.levelRose())
        text.say("(人物等级升至").number(report.newlv, UICommon::Green).add(")");
    item.richText("pnl_exp").setRuns(text.runs);
}

void showDrops(const WidgetDelegate& item, const OfflineReport& report) {
    ReportText text{textSize};
    for (int quality = Quality::white; quality <= Quality::orange; ++quality) {
        const Whole dropped = report.dropequip.at(quality);
        const Whole sold = report.sellequip.at(quality);
        const char* line = sold > 0 ? "{1}装备*{2}[自动卖出*{3}]\n" : "{1}装备*{2}\n";
        if (dropped > 0)
            text.add(_TEXT(line, starToText(quality), dropped, sold), starToColor(quality));
    }
    // Each quality with a drop adds one run that ends its own line, so the number of runs serves
    // as the number of lines. Splitting a line into two runs would make the section too tall.
    showSection(item["pnl_equipInfo"], "pnl_fall", text.runs, text.runs.size());
}

// Shows the report carried by its route and credits nothing, so opening it again has no effect on
// the bag.
class BattleOfflineDetail final : public Dialog<route::BattleOfflineDetail> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/battle_offline_detail.json");
        closeOnClick("btn_yes");
    }

    void onShow(const Route& route) override {
        ListView& list = ui.list("list_info");
        // The row is built anew on each showing, so no figures or sections of an earlier report
        // remain.
        list.removeAllChildren();
        Node& item = list.addRow();
        showFigures(item, route.report);
        showExperience(item, route.report);
        showDrops(item, route.report);
        showSkills(item, route.report);
        // A row lower than 600 is stretched to that height, and a taller one keeps its own.
        item.setHeight(std::max(item.height(), leastItemHeight));
        list.scrollToStart();
    }

    void showFigures(const WidgetDelegate& item, const OfflineReport& report) const {
        item.setText("lbl_map", mapNameOrEmpty(cfg(), report.mapid));
        item.setText("lbl_time", UICommon::timeFormat(report.offlinetime));
        item.setText("lbl_battle_num", report.battletime);
        item.setText("lbl_battle_win", report.win);
        item.setText("lbl_battle_fail", report.lost());
        item.setText("lbl_coin", report.addcoin);
    }

    void showSkills(const WidgetDelegate& item, const OfflineReport& report) const {
        ReportText text{textSize};
        for (const int skill : report.sid)
            text.proficiency(cfg(), skill, report.win);
        // The lines are counted by skills here, not by runs as in showDrops, so proficiency has to
        // keep each skill to one line. An empty list of skills hides the section.
        showSection(item["pnl_skillInfo"], "pnl_up", text.runs, report.sid.size());
    }
};

} // namespace

void addBattleOfflineDetail(DialogManager& dialogs) {
    dialogs.add<BattleOfflineDetail>();
}

} // namespace kestrel
