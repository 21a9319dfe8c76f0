// Asks before a fight whether to activate the suit that the hero wears.
#include "contracts/equipment.h"
#include "features/equipment/Equipment.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

class EquipSuitActivate final : public Dialog<route::EquipSuitActivate> {
    using Dialog::Dialog;

    void create() override { loadLayout("res/ui/equip-suit-on-activate.json"); }

    // The dialog neither activates the suit nor starts the fight itself; each answer goes to a
    // callback that the route brings.
    void onShow(const Route& question) override {
        const User& player = user();
        ui.setText("lbl_dscrb",
                   _TEXT("您身上已装备齐Lv{1}{2}，是否激活？", question.level, question.suitName));
        ui.setText("lbl_num1", player.userSuitActivated);
        ui.setText("lbl_num2", player.userSuitFreeActivate);
        ui.setText("lbl_num3", player.userSuitBuyActivate);
        // What may still be bought: the VIP row's allowance less the purchases made, held at 0. An
        // allowance of 2 with 3 bought shows 0, not -1.
        ui.setText("lbl_num4", std::max(player.vipRow().tzbuy - player.userSuitBuyActivate, 0));
        closeOnClick("btn_activate", question.onActivate);
        closeOnClick("btn_fight", question.onFight);
    }
};

} // namespace

void addEquipSuitActivate(DialogManager& dialogs) {
    dialogs.add<EquipSuitActivate>();
}

} // namespace kestrel
