// The commands that load and change what the hero and the mercenaries wear.
#include "features/equipment/Equipment.h"

#include "contracts/equipment.h"
#include "contracts/mercenary.h"
#include "model/Model.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

#include <utility>

namespace kestrel {
namespace {

// Sends the commands, hands each reply to the model and then refreshes a screen if it is found.
// Wearing starts from an event instead of a call: wearRequested leads to doEquip, and the wardrobe
// applies the reply.
class Equipment final : public EquipmentContract {
public:
    explicit Equipment(Game& game) : game_(game), model_(game.model) {
        model_.events.wearRequested.connect(lifetime_, [this](const WearOrder& order) { doEquip(order); });
        if constexpr (ChangeEquipMsg::property)
            model_.events.equipPropsChanged.connect(
                lifetime_, std::bind_front(&MessageManager::showEquipChange, &game.messages));
    }

    void getEquip(Callback onLoaded) override {
        send("getEquip", {}, LoadingBox::whenSlow, [this, onLoaded](const Value& reply) {
            model_.hero.applyGetEquip(reply);
            // The mount is asked for only after the equipment is in the model. onLoaded follows
            // the equipment's reply and does not wait for the mount's, which refreshes the screen
            // by itself.
            getHorse();
            if (auto* screen = game_.screens.find<EquipUI>())
                screen->refreshUI();
            onLoaded();
        });
    }

    void loadPartners(bool showEquipment) override {
        // showEquipment forces a load even if the partners need none.
        if (!showEquipment && !model_.partners.needsReload())
            return;
        model_.partners.beginLoad();
        // exchange returns the former value, so the first request gets false and the box for slow
        // replies, and every later one gets true and the box at once.
        const bool again = std::exchange(partnersAskedFor_, true);
        send("getPartner", {}, again ? LoadingBox::atOnce : LoadingBox::whenSlow,
             [this, showEquipment](const Value& reply) { applyPartners(reply, showEquipment); });
    }

private:
    enum class LoadingBox { whenSlow, atOnce };

    void send(const std::string& command, const Params& params, LoadingBox box, const ReplyHandler& handler) {
        if (box == LoadingBox::atOnce)
            game_.commands.sendCommandAlert(command, params, handler);
        else
            game_.commands.sendCommand(command, params, handler);
    }

    // The order is copied into the handler, because the reference may be gone when the reply
    // comes. Only a mercenary's order brings up the loading box at once.
    void doEquip(const WearOrder& order) {
        send(order.command(), order.parameters(), order.forHero() ? LoadingBox::whenSlow : LoadingBox::atOnce,
             [this, order](const Value& reply) { model_.wardrobe.apply(order, reply); });
    }

    void getHorse() {
        send("getHorse", {}, LoadingBox::whenSlow, [this](const Value& reply) {
            model_.hero.applyGetHorse(reply);
            if (auto* screen = game_.screens.find<EquipUI>())
                screen->refreshView(false);
        });
    }

    // A reply that applyList turns down ends here, with neither the marks nor the mercenary screen
    // touched.
    void applyPartners(const Value& reply, bool showEquipment) {
        if (!model_.partners.applyList(reply))
            return;
        if (showEquipment)
            model_.marks.showOpenNewParnter();
        if (auto* screen = game_.screens.find<PartnerUI>())
            screen->refreshView();
    }

    Game& game_;
    Model& model_;
    bool partnersAskedFor_ = false;
    // Ties the event subscriptions to this object, as the wear handler captures its this pointer.
    Lifetime lifetime_;
};

} // namespace

void installEquipment(Game& game) {
    game.contracts.provide<EquipmentContract, Equipment>(game);
    addEquipUI(game.screens);
    addEquipSuitActivate(game.dialogs);
    addNewEquipWarm(game.dialogs);
}

} // namespace kestrel
