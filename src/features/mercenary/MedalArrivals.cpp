// Files the medals that the server has just put in the bag, each with the record of a fresh "getBag".
#include "contracts/mercenary.h"
#include "features/mercenary/Mercenary.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

class MedalArrivals final : public MedalBagContract {
public:
    explicit MedalArrivals(Game& game) : game_(game) {}

    // A negative level ends the call at once: nothing is requested and nothing is filed.
    void addPet(int plv, Whole pid, MedalArrival arrival) override {
        if (plv < 0)
            return;
        // Keeps its own copy of the held record, because the answer comes after addPet has
        // returned. It serves both a refusal and a failed request, and does nothing if no record
        // was held.
        const auto putBack = [this, held = arrival.held] {
            if (held)
                file(*held);
        };
        game_.commands.sendCommand("getBag", {},
                                   [this, pid, putBack](const Value& reply) {
                                       if (!reply.succeeded())
                                           return putBack();
                                       // Files the first record with the wanted id and stops. The
                                       // server's record is used here, not the held one, as it may
                                       // have changed since.
                                       for (const MedalRecord& medal : reply[4].listOf(MedalRecord::from))
                                           if (medal.pid == pid)
                                               return file(medal);
                                   },
                                   {.onFailure = putBack});
    }

private:
    // Stores first and signals afterwards, so that listeners such as the medal bag repaint from a
    // model that already has the medal.
    void file(const MedalRecord& medal) {
        game_.model.inventory.storeMedal(medal);
        game_.model.events.medalsChanged();
    }

    Game& game_;
};

} // namespace

void addMedalArrivals(Game& game) {
    game.contracts.provide<MedalBagContract, MedalArrivals>(game);
}

} // namespace kestrel
