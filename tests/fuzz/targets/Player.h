#pragma once

#include "core/ReplyReader.h"
#include "engine/base/Error.h"
#include "model/Ledger.h"
#include "model/Model.h"
#include "tests/fuzz/targets/Target.h"
#include "ui/Ask.h"

namespace kestrel::fuzz {

inline constexpr int level = 30;

// The model, on tables that are loaded only once.
struct Player {
    Player() {
        user.applyUinfo(Value::parse(R"({"ulv":30,"ujob":1,"ucoin":500,"ug":50,"uexp":9,"bag":50})"));
    }

    ModelEvents events;
    User user{tables()};
    Partners partners{user, events};
    Hero hero{user, partners, events};
    Marks marks{user, partners, events};
    Wardrobe wardrobe{user, partners, marks, events};
    Inventory inventory{user, marks, wardrobe, events};
};

// Holds that a counted item's reward arrives whole.
void creditWhole(Player& player, const RewardEntry& reward);

// The spending and the grants that a reply names, applied as a command's asker applies them.
void applyLedger(Player& player, const Ledger& ledger);

// Takes a payload as the reply of a declared command, as its asker does: read whole, or refused with a
// ReplyError; then its ledger applied once. Any other exception is a finding.
template <class C>
void answer(Player& player, const Value& payload, const C& command = {}) {
    try {
        const auto reply = ask_detail::read<C>(payload);
        if constexpr (requires { command.ledger(reply); })
            applyLedger(player, command.ledger(reply));
    } catch (const ReplyError&) {
        return;
    } catch (const Error& failure) {
        throw std::logic_error(fmt::format("The reply of {} failed otherwise: {}", C::name, failure.what()));
    }
}

// A reader that takes its input as the reply of each of the commands.
template <class... Commands>
void answerEach(std::string_view input) {
    const Value payload = Value::parse(input);
    Player player;
    (answer<Commands>(player, payload), ...);
}

} // namespace kestrel::fuzz
