/*
 * Loads the result panel once, hidden, and on show() sets its pictures from the outcome and the
 * battle type, then pops it in. A prize panel appears for a win that is not a replay and for a
 * lost PVP or CBPVP fight.
 */
#include "features/battle/overlay/ResultLayer.h"

#include "engine/Engine.h"
#include "features/battle/replay/BattleField.h"
#include "ui/DialogManager.h"

namespace kestrel {
namespace {

constexpr std::array advicePictures{"res/ui/images2/img_97.png", "res/ui/images2/img_98.png"};

} // namespace

void ResultLayer::create() {
    loadLayout("res/ui/battle_result.json");
    ui.setVisible("Image_result", false);
    onClick(root(), onTap_);
    hide();
}

void ResultLayer::show(BattleType type, const ResultData& result) {
    const bool won = result.result == BattleResult::win;
    const bool lost = result.result == BattleResult::lost;
    const bool drawn = result.result == BattleResult::draw;
    const bool consoled = lost && (type == BattleType::PVP || type == BattleType::CBPVP);

    root().setVisible(true);
    ui.setVisible("Image_win", won);
    ui.setVisible("Image_lose", lost);
    ui.setVisible("Image_draw", drawn);
    ui.setVisible("Image_finish", !won && !lost && !drawn);
    ui.image("Image_lose_try").setPicture(engine().random.pick(advicePictures));
    // The advice and the prize exclude each other: a lost PVP fight gets the prize instead.
    ui.setVisible("Image_lose_try", drawn || (lost && !consoled));
    ui.setVisible("Panel_prize", false);
    if ((won && !isReplay(type)) || consoled) {
        BattleField::showPrize(cfg(), result.prize, ui["Panel_prize"]);
        // Reads the slot that showPrize has just filled, so it has to follow that call.
        ui.setVisible("Label_noPrize", !ui["Image_prize1"].visible());
    }
    popIn(root());
}

} // namespace kestrel
