// Asks before a fight whether to activate the suit that the hero wears.
#include "contracts/equipment.h"
#include "features/equipment/Equipment.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

class EquipSuitActivate final : public Dialog<route::EquipSuitActivate> {
    using Dialog::Dialog;

    void create() override { loadLayout("res/ui/equip-suit-on-activate.json"); }

    void onShow(const Route& question) override {
        const User& user = game.user;
        ui.setText("lbl_dscrb",
                   _TEXT("您身上已装备齐Lv{1}{2}，是否激活？", question.level, question.suitName));
        ui.setText("lbl_num1", user.userSuitActivated);
        ui.setText("lbl_num2", user.userSuitFreeActivate);
        ui.setText("lbl_num3", user.userSuitBuyActivate);
        ui.setText("lbl_num4", std::max(user.vipRow().tzbuy - user.userSuitBuyActivate, 0));
        closeOnClick("btn_activate", question.onActivate);
        closeOnClick("btn_fight", question.onFight);
    }
};

} // namespace

void addEquipSuitActivate(Game& game) {
    game.dialogs.add<EquipSuitActivate>();
}

} // namespace kestrel
