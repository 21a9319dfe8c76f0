// The card of one medal, worn or in the bag: its lock, its devouring, and for a worn one its change and
// take-off.
#include "contracts/medals.h"
#include "contracts/mercenary.h"
#include "features/medals/Commands.h"
#include "features/medals/MedalWear.h"
#include "features/medals/Medals.h"
#include "model/Medals.h"
#include "model/Model.h"
#include "ui/Details.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr double closingDelay = 0.3;

// A medal from the bag is taken out of it while the card is open and lives only in pet_, so each
// way out must pass it on: leave files it back, and devour hands it to the next dialog. A worn
// medal stays in its slot, and pet_ is just a copy.
class PartnerPetup final : public Dialog<route::PartnerPetup> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/partner_petdetail.json");
        ui["pnl_frame"].setTouchable(true);
        onClick("btn_close", [this] { unlessClosing([this] { leave(); }); });
        onClick("btn_bookup", [this] { unlessClosing([this] { devour(); }); });
        onClick("btn_change", [this] { unlessClosing([this] { change(); }); });
        onClick("btn_remove", [this] { unlessClosing([this] { remove(); }); });
        onClick("btn_lock", [this] { unlessClosing([this] { lock(); }); });
    }

    void onShow(const Route& route) override {
        // A close still pending from the last leave would otherwise shut the card that is being
        // shown now.
        closingTimer_.stop();
        closing_ = false;
        fromBag_ = route.bagMedal.has_value();
        doSetPetCallback_ = route.doSetPetCallback;
        if (fromBag_) {
            pet_ = *route.bagMedal;
            // pet_ is filled first, because from here on the bag no longer has the medal.
            model().medals.removePetFromBag(pet_.plv, pet_.pid);
        } else if (const MedalRecord* worn = model().medals.worn(route.partnerid, route.slot)) {
            pet_ = *worn;
        } else {
            throw Error("No medal in slot {} of mercenary {}", route.slot, route.partnerid);
        }
        // Changing and taking off need a slot, which a medal from the bag does not have.
        for (const char* button : {"btn_change", "btn_remove"})
            ui.setVisible(button, !fromBag_);
        paint();
    }

    void paint() {
        UICommon::setPetImg(cfg(), ui.image("item"), &pet_, UICommon::PetSlotKind::Partner);
        Node& panel = ui["Panel_5"];
        // showPetDetails fills the panel and returns the size it needs, so the panel grows or
        // shrinks with the medal.
        panel.setHeight(UICommon::showPetDetails(user(), panel, pet_).height);
        // A medal with auraid 0 cannot be locked from this card.
        ui.setVisible("btn_lock", pet_.auraid != 0);
        ui.setText("lbl_lock", pet_.islock ? _TEXT("解除锁定") : _TEXT("勋章锁定"));
        ui.button("btn_lock")
            .setFace(pet_.islock ? "res/ui/button/btn_102.png" : "res/ui/button/btn_104.png");
    }

    // Once the card is on its way out, its buttons do nothing more.
    void unlessClosing(const Callback& action) {
        if (!closing_)
            action();
    }

    void closeNow() {
        closing_ = true;
        close();
    }

    void leave() {
        // Set before the delay, so that a second tap within the 0.3 seconds does not file the same
        // medal again.
        closing_ = true;
        if (fromBag_)
            contract<MedalBagContract>().addPet(pet_.plv, pet_.pid, {.held = pet_});
        closingTimer_.after(closingDelay, [this] { close(); });
    }

    void devour() {
        closeNow();
        dialogs().showDialog(route::PetTunshi{.fromBag = fromBag_, .pet = pet_});
    }

    void change() {
        closeNow();
        // The route may bring no callback, and calling an empty std::function throws.
        if (doSetPetCallback_)
            doSetPetCallback_(pet_);
    }

    // The card closes at once; the reply is applied all the same.
    void remove() {
        closeNow();
        // The order has no pid, which means take-off. sendMedalOrder works on the game and not on
        // this card, so the reply does not need the card open.
        sendMedalOrder(game, {.partnerid = pet_.partnerid, .slot = pet_.pettype}, OnRefusal::stayQuiet);
    }

    void lock() {
        // The wanted state is fixed at the tap, but pet_ changes only once the server accepts.
        // After a refusal the redraw shows the old state again.
        const bool locked = !pet_.islock;
        const auto redraw = [this] {
            paint();
            if (PartnerUI* screen = screens().find<PartnerUI>())
                screen->refreshView();
        };
        ask(command::LockPet{pet_.pid, locked},
            [this, locked, redraw](const Done&) {
                setLocked(locked);
                redraw();
            },
            {.onRefused = [redraw](const Value&) { redraw(); }});
    }

    void setLocked(bool locked) {
        // pet_ is a copy, so the card's record and the model's must both be changed, or the two
        // would disagree about the lock.
        pet_.islock = locked;
        model().medals.setLocked(pet_.pid, locked);
    }

    MedalRecord pet_;
    bool fromBag_ = false;
    bool closing_ = false;
    std::function<void(const MedalRecord&)> doSetPetCallback_;
    TimerSlot closingTimer_{scheduler()};
};

} // namespace

void addPartnerPetup(DialogManager& dialogs) {
    dialogs.add<PartnerPetup>();
}

} // namespace kestrel
