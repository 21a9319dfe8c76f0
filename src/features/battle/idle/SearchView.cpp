/*
 * Switches the panel between the last battle's result and the search for the next one. The mount
 * is animated once, at construction, and keeps running; showing a result only covers the search
 * until the stamp's action sequence brings it back.
 */
#include "features/battle/idle/SearchView.h"

#include "core/Lang.h"
#include "features/battle/replay/BattleField.h"
#include "features/battle/replay/ReplayContext.h"
#include "ui/Game.h"

namespace kestrel {
namespace {

constexpr double mountFrameSeconds = 1.0 / 6;
constexpr float stampFirstScale = 4;
constexpr double stampFallSeconds = 0.5;
constexpr double stampStaySeconds = 2;

// The views point at string literals, so a look can be returned and kept freely. The word is still
// untranslated.
struct ResultLook {
    std::string_view icon;
    std::string_view stamp;
    std::string_view word;
};

ResultLook lookOf(BattleResult result) {
    switch (result) {
    case BattleResult::win:
        return {"res/ui/icon/icon_44.png", "res/ui/icon/icon_41.png", "战斗胜利"};
    case BattleResult::lost:
        return {"res/ui/icon/icon_45.png", "res/ui/icon/icon_42.png", "战斗失败"};
    default:
        return {"res/ui/icon/icon_46.png", "res/ui/icon/icon_43.png", "平局"};
    }
}

} // namespace

SearchView::SearchView(ReplayContext& replay, Node& panel) : replay_(replay), ui_(panel) {
    animate("Image_loading", "horse_009");
    animate("Image_loadingWing", "horse_009_wing");
}

void SearchView::animate(std::string_view image, const std::string& sheet) {
    // The sheet must have at least one idle frame, because the first is shown at once as the still
    // picture under the loop.
    const std::vector<SpriteFrame> frames = replay_.sheets.unit(sheet).frames("idle");
    ui_.image(image).setFrame(frames.front()).run(act::forever(act::animate(frames, mountFrameSeconds)));
}

void SearchView::hide() {
    ui_.nativeUI().setVisible(false);
}

void SearchView::showResult(const ResultData& result) {
    ui_.nativeUI().setVisible(true);
    ui_.image("Image_result").setPicture(lookOf(result.result).icon);
    BattleField::showPrize(replay_.game.cfg, result.prize, ui_["Panel_prize"]);
    // Must follow showPrize, since the visibility of the first prize picture tells whether there
    // was any loot.
    ui_.setVisible("Label_noPrize", !ui_["Image_prize1"].visible());
    stamp(result.result);
}

void SearchView::showWithoutResult() {
    ui_.nativeUI().setVisible(true);
    ui_.setVisible("Panel_prize", false);
    ui_.setVisible("Panel_searching", true);
    // Ends a stamp sequence left over from an earlier result.
    ui_.setVisible("Image_stamp", false).stopAllActions();
}

// The result falls onto the view, and gives way to the search again.
void SearchView::stamp(BattleResult result) {
    Node& searching = ui_.setVisible("Panel_searching", false);
    ui_.setText("Label_stamp", _TEXT(lookOf(result).word));
    Node& stamp = ui_.image("Image_stamp").setPicture(lookOf(result).stamp);
    // Without this, the sequence of an earlier result could hide the new stamp early and show the
    // search under it.
    stamp.stopAllActions();
    stamp.setVisible(true).setScale(stampFirstScale);
    // Falls from four times its size for 0.5 seconds and stays for 2, so the search returns after
    // 2.5 seconds.
    stamp.run(act::sequence(act::scaleTo(stampFallSeconds, 1, ease::out()), act::delay(stampStaySeconds),
                            act::hide(), act::call([&searching] { searching.setVisible(true); })));
}

} // namespace kestrel
