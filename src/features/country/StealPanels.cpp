/*
 * Paints the palace theft's dialog and words its texts. No function here keeps state between
 * calls, so the caller passes in what to show each time. The evening clock is one chain:
 * secondsToTheftsEnd turns a time into seconds before closing, and eventClockText and
 * dimOutsideTheft judge that number by the same bounds, 0 and eventLength. The two buttons have
 * two separate looks: the face picture that setButtonsReady and greyLeaving choose, and the
 * disabled look that dimOutsideTheft sets.
 */
#include "features/country/StealPanels.h"

#include "core/Lang.h"
#include "core/TimeText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ProgressBar.h"
#include "features/country/Emblems.h"
#include "model/CountryRules.h"
#include "model/TheftRules.h"
#include "ui/Colors.h"
#include "ui/PlayerRows.h"
#include "ui/UICommon.h"

#include <ctime>
#include <fmt/format.h>

namespace kestrel {
namespace {

constexpr auto stealReady = "res/ui/button/btn_110.png";
constexpr auto leaveReady = "res/ui/button/btn_101.png";
constexpr auto greyed = "res/ui/button/btn_102_01.png";
constexpr auto noBox = "res/equip/0.png";
// From 20:30, when the clock begins to count the time left.
constexpr Whole eventLength = theft::closesAt - theft::opensAt;

} // namespace

void paintHeader(const WidgetDelegate& ui, const StealState& state) {
    ui.setVisible("pnl_guard", state.guarding);
    ui.setVisible("pnl_thief", !state.guarding);
    ui.setVisible("img_protect", state.guarding);
    ui.setVisible("img_steal", !state.guarding);
    ui.setText("lbl_title", state.guarding ? _TEXT("守卫皇宫") : _TEXT("皇宫窃宝"));
    ui.setText("lbl_info", state.guarding ? _TEXT("剩余攻击次数") : _TEXT("剩余窃宝次数"));
    ui.setText("lbl_stealNum", state.times);
    ui.image("img_country").setPicture(country::pageEmblem(countryIndex(state.cid) % 10));
}

// Portraits are named from 1 while the vector starts at 0: with three thieves, img_play1 to
// img_play3 show entries 0 to 2 and the other five are hidden. The id of the thief on portrait n
// stands at n - 1 in the result, so a tap on a portrait can be matched to its thief.
std::vector<Whole> paintThieves(const WidgetDelegate& ui, const std::vector<ThiefEntry>& thieves) {
    std::vector<Whole> shown;
    for (std::size_t place = 1; place <= stealPortraits; ++place) {
        const WidgetDelegate portrait = ui[fmt::format("img_play{}", place)];
        // Set for a filled portrait too, so that one hidden by a shorter list comes back when the
        // list grows.
        portrait.nativeUI().setVisible(place <= thieves.size());
        if (place > thieves.size())
            continue;
        const ThiefEntry& thief = thieves[place - 1];
        portrait.setText("lbl_name", thief.uname);
        portrait.setText("lbl_lv", fmt::format("Lv.{}", thief.ulv));
        paintPlayerHead(portrait, thief.ujob, thief.sex, std::nullopt);
        // The variant stays 0, which is enough here because just the name and the colour are used,
        // not the contents.
        const StealBox box{thief.type};
        if (box.present())
            portrait.setText("lbl_chests", _TEXT("{1}宝箱", box.name())).setColor(box.color());
        else
            portrait.setText("lbl_chests", _TEXT("暂无宝箱")).setColor(UICommon::White);
        shown.push_back(thief.uid);
    }
    return shown;
}

void showNoBox(const WidgetDelegate& ui) {
    ui.image("img_treasure").setPicture(noBox);
    ui.setText("lbl_stealtime", _TEXT("尚未取得宝箱"));
    ui.setText("lbl_treasure", "");
    ui.setText("lbl_giftListText", "");
}

// Leaves lbl_stealtime as it stands, unlike showNoBox, so that line has to be set separately when
// a box is shown.
void showBox(const WidgetDelegate& ui, const StealBox& box) {
    UICommon::loadExternalTexture(ui.image("img_treasure"), box.picture());
    ui.setText("lbl_treasure", _TEXT("{1}宝箱", box.name())).setColor(box.color());
    ui.setText("lbl_giftListText", box.contents()).setColor(box.color());
}

void setButtonsReady(const WidgetDelegate& ui, bool ready) {
    ui.button("btn_steal").setFace(ready ? stealReady : greyed);
    ui.button("btn_leave").setFace(ready ? leaveReady : greyed);
}

void greyLeaving(const WidgetDelegate& ui) {
    ui.button("btn_leave").setFace(greyed);
}

void showProgress(const WidgetDelegate& ui, Whole secondsLeft, Whole length) {
    const int percent = progressOf(secondsLeft, length);
    ui.bar("prgrs_bar").setPercent(percent);
    ui.setText("lbl_rate", fmt::format("{}%", percent));
}

// Negative once closing time has passed: with the close at 22:00, 21:15 gives 79200 - 76500 =
// 2700, and 23:00 gives -3600.
double secondsToTheftsEnd(double now) {
    const auto time = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&time, &local);
    return static_cast<double>(theft::closesAt - (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec));
}

std::string eventClockText(double secondsToEnd) {
    // Strictly greater, so at 20:30:00 sharp, with exactly 5400 seconds left, the countdown
    // already shows. At 0 the event counts as over.
    if (secondsToEnd > static_cast<double>(eventLength))
        return _TEXT("活动20点30分开始");
    if (secondsToEnd > 0)
        return UICommon::timeFormat(secondsToEnd);
    return _TEXT("活动已结束");
}

void dimOutsideTheft(const WidgetDelegate& ui, double secondsToEnd) {
    const bool running = secondsToEnd > 0 && secondsToEnd <= static_cast<double>(eventLength);
    ui.button("btn_steal").setLooksDisabled(!running);
    ui.button("btn_leave").setLooksDisabled(!running);
}

route::GetRewards theftSummary(const std::vector<RewardEntry>& contents) {
    constexpr float headlineSize = 25;
    return {.runs = {RTE(_TEXT("您参加皇宫窃宝，获得"), headlineSize, UICommon::White)},
            .gifts = contents,
            .kind = RewardsType::cvcSteal};
}

std::string searchText(bool firstBox, Whole secondsLeft) {
    const std::string search = firstBox ? _TEXT("偷窃宝箱") : _TEXT("更换宝箱");
    return _TEXT("{1}还需{2}秒", search, secondsLeft);
}

} // namespace kestrel
