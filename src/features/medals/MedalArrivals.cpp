// Files the medals that the server has just put in the bag, each with the record of a fresh "getBag".
#include "contracts/medals.h"
#include "features/medals/Commands.h"
#include "features/medals/Medals.h"
#include "model/Model.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

class MedalArrivals final : public MedalBagContract {
public:
    explicit MedalArrivals(Game& game) : game_(game), medals_(game.model.medals) {}

    // Until "getBag" answers, a held medal is in neither the bag nor a slot.
    void addPet(int plv, Whole pid, MedalArrival arrival) override {
        if (plv < 0)
            return;
        if (arrival.markJob != 0)
            medals_.markSlotFor(arrival.markJob, plv);
        const auto putHeldBack = [this, held = arrival.held] {
            if (held)
                medals_.store(*held);
        };
        ask(game_, command::GetBagQuietly{},
            [this, pid](const command::GetBag::Reply& bag) { medals_.storeFrom(bag.payload, pid); },
            {.onFailure = putHeldBack});
    }

private:
    Game& game_;
    MedalCase& medals_;
};

} // namespace

void addMedalArrivals(Game& game) {
    game.contracts.provide<MedalBagContract, MedalArrivals>(game);
}

} // namespace kestrel
