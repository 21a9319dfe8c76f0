/*
 * Shows the running rates of the idle battles and colours each by its change since the last set.
 * curStatData_ links the methods: setBattleStaticData replaces it and compares with the old one,
 * setInitData empties it, and a reload of the user's record uses it to work out the level line
 * again. create has to run first, as it loads the labels the others write to.
 */
#include "features/battle/idle/BattleStatistics.h"

#include "contracts/GameUI.h"
#include "core/TimeText.h"
#include "model/Amounts.h"
#include "model/User.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr double secondsPerHour = 3600;
constexpr int highestLevel = 100;
constexpr auto noFigure = "---";
constexpr auto levelUnknown = "--";

Rgb trendColor(double before, double now) {
    if (now == before)
        return UICommon::White;
    return now > before ? UICommon::Green : UICommon::Red;
}

// At 120 battles an hour one takes 3600 / 120 = 30 seconds, and fractions are cut off. A rate of
// zero gives dashes and never reaches the division.
std::string timePerBattle(double battlesPerHour) {
    if (battlesPerHour <= 0)
        return noFigure;
    return UICommon::timeFormat(std::floor(secondsPerHour / battlesPerHour)) + _TEXT("/场");
}

} // namespace

void BattleStatistics::create() {
    loadLayout("res/ui/battle-statistics.json");
    onClick(root(), [this] { root().setVisible(false); });
    setInitData();
    // The level line depends on the user's level and experience as well as on the rate, so it is
    // renewed when the record arrives. Without figures the dashes stay.
    contract<GameUI>().uinfoLoaded.connect(lifetime, [this] {
        if (curStatData_)
            ui.setText("lbl_lvup", nextLevelText(curStatData_->expPerHour));
    });
}

void BattleStatistics::setBattleStaticData(const StatisticsData& data) {
    // Stores the new figures and takes out the old ones in one step. The first set is compared
    // with itself, so all its figures come out white.
    const StatisticsData before = std::exchange(curStatData_, data).value_or(data);
    const auto show = [&](std::string_view label, std::string text, double StatisticsData::*figure) {
        ui.setText(label, std::move(text)).setColor(trendColor(before.*figure, data.*figure));
    };
    const MapRow* map = cfg().cfg_map.find(user().mapid);

    show("lbl_battle_win_rate", fmt::format("{}%", numberText(data.winRate)), &StatisticsData::winRate);
    show("lbl_battle_time", _TEXT("{1}/小时", data.battlesPerHour), &StatisticsData::battlesPerHour);
    show("lbl_battle_coin", _TEXT("{1}/小时", data.goldPerHour), &StatisticsData::goldPerHour);
    show("lbl_battle_exp", _TEXT("{1}/小时", data.expPerHour), &StatisticsData::expPerHour);
    // The text comes from the map's row, where a rate of 250 reads as 2.5%, while the colour
    // follows the measured drop rate.
    show("lbl_battle_equip_drop", map ? _TEXT("每只怪{1}%", map->rate / 100.0) : noFigure,
         &StatisticsData::equipDropRate);
    // Coloured by battles per hour, not by the time shown, so a shorter battle turns green.
    show("lbl_battle_avg_time", timePerBattle(data.battlesPerHour), &StatisticsData::battlesPerHour);
    ui.setText("lbl_lvup", nextLevelText(data.expPerHour));
}

void BattleStatistics::setInitData() {
    for (const char* label : {"lbl_battle_win_rate", "lbl_battle_time", "lbl_battle_coin", "lbl_battle_exp",
                              "lbl_battle_equip_drop", "lbl_battle_avg_time"})
        ui.setText(label, noFigure).setColor(UICommon::White);
    ui.setText("lbl_lvup", levelUnknown);
    // Forgetting the figures makes the next set start white again.
    curStatData_.reset();
}

std::string BattleStatistics::nextLevelText(double expPerHour) const {
    const User& player = user();
    if (player.ulv >= highestLevel)
        return _TEXT("已满级");
    // A battle that ends a level overshoots it until the reloaded record tells the next one.
    const Whole missing = saturatingSubtract(player.ulvExpMax, player.uexp);
    if (missing <= 0)
        return levelUnknown;
    // With 5000 experience missing at 20000 an hour, the time is 5000 * 3600 / 20000 = 900
    // seconds. Without any gain there is no time to tell, and the division is avoided.
    const std::string time = expPerHour <= 0
                                 ? _TEXT("升级时间遥遥无期")
                                 : _TEXT("约需要{1}", UICommon::timeFormatMin(static_cast<double>(missing) *
                                                                              secondsPerHour / expPerHour));
    return _TEXT("升至 Lv {1} 还需经验 {2},{3}", player.ulv + 1, missing, time);
}

} // namespace kestrel
