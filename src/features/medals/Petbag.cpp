// The medal bag: the medals that no mercenary wears, and the fragments.
#include "contracts/medals.h"
#include "contracts/mercenary.h"
#include "features/medals/Medals.h"
#include "model/Model.h"
#include "ui/Game.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr UnlockLevels unlockLevels = ConfigData::cfg_playlv;

class Petbag final : public Dialog<route::Petbag> {
    using Dialog::Dialog;

    // The event handlers are connected once, here, and tied to lifetime. Connecting them in onShow
    // would add another pair at each opening.
    void create() override {
        loadLayout("res/ui/petbag.json");
        helpOnClick(HelpTopic::soulBag);
        onTapBeside([this] { close(); });
        onClick("btn_hecheng", [this] {
            dialogs().showDialog(route::PetHecheng{});
            close();
        });
        onClick("btn_getpet", [this] { openPrayer(); });
        // A hidden bag can skip the repaint, because onShow rebuilds the rows at the next opening.
        model().events.medalsChanged.connect(lifetime, [this] {
            if (isShown())
                refreshUI();
        });
        // This touches a single label, so it runs whether or not the bag is shown.
        model().events.bagChanged.connect(lifetime, [this] { showFragments(); });
    }

    void onShow(const Route&) override {
        refreshUI();
        ui.list("pet_list").scrollToStart();
    }

    // Does not scroll by itself: only onShow goes back to the top, so a repaint after a medal
    // change does not ask for a jump.
    void refreshUI() {
        const std::vector<MedalRecord> medals = model().medals.sorted();
        ui.list("pet_list").showRows(medals, [this](Node& cell, const MedalRecord& medal) {
            cell.setName(fmt::format("pet_{}", medal.pid));
            UICommon::setPetImg(cfg(), cell.get<Image>("item_img"), &medal, UICommon::PetSlotKind::Bag);
            // The click handler keeps its own copy of the record, since the sorted list ends with
            // this method. The medalsChanged event brings rows with new copies.
            onClick(cell, [this, medal] { choose(medal); });
        });
        ui.setVisible("pnl_empty", medals.empty());
        showFragments();
    }

    void showFragments() {
        ui.setText("lbl_num", std::to_string(model().inventory.getItemCount(ItemId::medalFragment)));
    }

    void choose(const MedalRecord& medal) {
        dialogs().showDialog(route::PartnerPetup{.bagMedal = medal});
        if (auto* screen = screens().find<PartnerUI>())
            screen->refreshView();
    }

    // Both checks run before anything is sent. The waiting time has to come first, as the next
    // dialog is opened with it, so the bag stays open until the reply arrives.
    void openPrayer() {
        if (!model().partners.curPartner())
            return toast(_TEXT("请退出该界面,重新进入"));
        if (!isUnlocked(unlockLevels.soul, "人物等级{1}级开启勋章"))
            return;
        ask(command::GetPetHTime{}, [this](const command::GetPetHTime::Reply& wait) {
            dialogs().showDialog(route::PartnerGetPet{wait.secondsToFree});
            close();
        });
    }
};

} // namespace

void addPetbag(DialogManager& dialogs) {
    dialogs.add<Petbag>();
}

// addMedalArrivals provides the MedalBagContract that the synthesis and devour dialogs call. They
// look it up only when they use it, so it has to be there before a player acts in them, not before
// they are added.
void installMedals(Game& game) {
    addMedalArrivals(game);
    addPartnerGetPet(game.dialogs);
    addPartnerPetup(game.dialogs);
    addPetHecheng(game.dialogs);
    addPetTunshi(game.dialogs);
    addPetbag(game.dialogs);
    addPetbagSelect(game.dialogs);
}

} // namespace kestrel
