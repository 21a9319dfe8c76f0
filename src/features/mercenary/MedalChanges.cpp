// The bag's side of every medal change: fetching a new medal's record, and putting medals on and off.
#include "contracts/mercenary.h"
#include "features/mercenary/Mercenary.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Provides the PetbagContract. setPet sends an order to put a medal on or take it off, applySetPet
// carries an accepted one into the model, and a medal that came off goes through fetch to be filed
// with the server's record.
class MedalChanges final : public PetbagContract {
public:
    explicit MedalChanges(Game& game) : game_(game), medals_(game.model.medals) {}

    // A pjob of 0 skips the marking of a slot, but the record is still fetched. A negative level
    // does neither.
    void addPet(int plv, Whole pid, int pjob) override {
        if (plv < 0)
            return;
        if (pjob != 0)
            medals_.markSlotFor(pjob, plv);
        fetch(pid, std::nullopt);
    }

    void putBack(const MedalRecord& medal) override { fetch(medal.pid, medal); }

    // On success the model is changed before after is called, so the callback sees the new state.
    // On a refusal the server's message is shown and after gets false. An empty callback is
    // allowed.
    void setPet(const MedalOrder& order, std::function<void(bool)> after) override {
        game_.commands.sendCommandAlert("setPetZr", order.parameters(),
                                        [this, order, after](const Value& reply) {
                                            const bool done = reply.succeeded();
                                            if (done)
                                                applySetPet(order, reply);
                                            else
                                                game_.messages.show(reply.message());
                                            if (after)
                                                after(done);
                                        });
    }

private:
    // Until "getBag" answers, a held medal is in neither the bag nor a slot.
    void fetch(Whole pid, std::optional<MedalRecord> held) {
        // The fallback for a refusal and for a failed request: the held record is stored as it
        // was, so the medal is not lost from the bag. A new medal has no held record, and nothing
        // happens.
        const auto putHeldBack = [this, held] {
            if (held)
                medals_.store(*held);
        };
        game_.commands.sendCommand("getBag", {},
                                   [this, pid, putHeldBack](const Value& reply) {
                                       if (!reply.succeeded())
                                           putHeldBack();
                                       else
                                           medals_.storeFrom(reply, pid);
                                   },
                                   {.onFailure = putHeldBack});
    }

    // An order may push another medal out of the slot. That one is returned by apply and is sent
    // back to the bag here.
    void applySetPet(const MedalOrder& order, const Value& reply) {
        if (const std::optional<MedalRecord> cameOff = medals_.apply(order, reply))
            putBack(*cameOff);
        // The hero's own figures are loaded again only if the order was for the mercenary set in
        // the user record.
        if (order.partnerid == game_.user.partnerid)
            game_.contract<GameUI>().loadUinfo();
        if (auto* screen = game_.screens.find<PartnerUI>())
            screen->refreshView();
    }

    Game& game_;
    // Refers to the bag inside game_.model, so changes made here are seen by everyone who reads
    // the model.
    MedalBag& medals_;
};

} // namespace

void installMedalChanges(Game& game) {
    game.contracts.provide<PetbagContract, MedalChanges>(game);
}

} // namespace kestrel
