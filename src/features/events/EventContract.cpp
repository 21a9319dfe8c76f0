// The one road into an event dialog: "Act{N}Info", then the dialog of a fixed table with the whole reply.
#include "contracts/events.h"
#include "engine/base/Log.h"
#include "features/events/Commands.h"
#include "features/events/Events.h"
#include "platform/Platform.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr int storeOfferEvent = 8;
constexpr auto appStoreName = "appstore";

using Opener = void (*)(Game&, Params, const std::function<bool(const Value&)>&);

// Asks for event N's record, and opens its dialog with it where `opens` lets it.
template <int Number, class Route>
void open(Game& game, Params params, const std::function<bool(const Value&)>& opens) {
    ask(game, command::ActInfo<Number>{std::move(params)},
        [&game, opens](const typename command::ActInfo<Number>::Reply& reply) {
            if (!opens || opens(reply.payload))
                game.dialogs.showDialog(Route{reply.payload});
        });
}

// By event number, from 1. Never chosen by a name that a reply gives.
constexpr std::array<Opener, 17> openers{
    open<1, route::Activity1>,   open<2, route::Activity2>,   open<3, route::Activity3>,
    open<4, route::Activity4>,   open<5, route::Activity5>,   open<6, route::Activity6>,
    open<7, route::Activity7>,   open<8, route::Activity8>,   open<9, route::Activity9>,
    open<10, route::Activity10>, open<11, route::Activity11>, open<12, route::Activity12>,
    open<13, route::Activity13>, open<14, route::Activity14>, open<15, route::Activity15>,
    open<16, route::Activity16>, open<17, route::Activity17>,
};

class Events final : public EventContract {
public:
    explicit Events(Game& game) : game_(game) {}

    void openEvent(int number, const EventOpening& how) override {
        if (number < 1 || number > static_cast<int>(openers.size())) {
            logLine(fmt::format("No dialog shows event {}", number));
            return;
        }
        openers[number - 1](game_, how.params.value_or(parameters(number)), how.opens);
    }

private:
    // The store offer asks whether it is shown in the app store.
    Params parameters(int number) const {
        if (number != storeOfferEvent)
            return {};
        return {game_.contract<Platform>().platformName == appStoreName ? 1 : 0};
    }

    Game& game_;
};

} // namespace

void provideEventContract(Game& game) {
    game.contracts.provide<EventContract, Events>(game);
}

void installEvents(Game& game) {
    provideEventContract(game);
    addActivityList(game.screens);
    addRechargeEvents(game.dialogs);
    addTierEvents(game.dialogs);
    addPackEvents(game.dialogs);
    addDormantDialogs(game.dialogs);
    addDormantGift(game.dialogs);
    addRankingEvents(game.dialogs);
    addProgressEvents(game.dialogs);
    addDrawEvent(game.dialogs);
    addWheelEvent(game.dialogs);
    addBossEvent(game.dialogs);
    addDateEvent(game.dialogs);
    addCollectCard(game.dialogs);
}

} // namespace kestrel
