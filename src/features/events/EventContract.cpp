// The one road into an event dialog: "Act{N}Info", then the dialog of a fixed table with the whole reply.
#include "contracts/events.h"
#include "engine/base/Log.h"
#include "features/events/Events.h"
#include "platform/Platform.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr int storeOfferEvent = 8;
constexpr auto appStoreName = "appstore";

using Opener = void (*)(Game&, const Value&);

template <class Route>
void open(Game& game, const Value& reply) {
    game.dialogs.showDialog(Route{reply});
}

// By event number, from 1. Never chosen by a name that a reply gives.
constexpr std::array<Opener, 17> openers{
    open<route::Activity1>,  open<route::Activity2>,  open<route::Activity3>,  open<route::Activity4>,
    open<route::Activity5>,  open<route::Activity6>,  open<route::Activity7>,  open<route::Activity8>,
    open<route::Activity9>,  open<route::Activity10>, open<route::Activity11>, open<route::Activity12>,
    open<route::Activity13>, open<route::Activity14>, open<route::Activity15>, open<route::Activity16>,
    open<route::Activity17>,
};

class Events final : public EventContract {
public:
    explicit Events(Game& game) : game_(game) {}

    void openEvent(int number, const EventOpening& how) override {
        if (number < 1 || number > static_cast<int>(openers.size())) {
            logLine(fmt::format("No dialog shows event {}", number));
            return;
        }
        const Opener opener = openers[number - 1];
        game_.commands.sendCommandAlert(
            fmt::format("Act{}Info", number), how.params.value_or(parameters(number)),
            toastingRefusals(game_, [this, opener, opens = how.opens](const Value& reply) {
                if (!opens || opens(reply))
                    opener(game_, reply);
            }));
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

} // namespace kestrel
