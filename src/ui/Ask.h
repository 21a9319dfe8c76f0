#pragma once

#include "core/Command.h"
#include "core/Lang.h"
#include "core/ReplyReader.h"
#include "model/Ledger.h"
#include "model/Records.h"
#include "ui/Charge.h"

#include <concepts>
#include <optional>

namespace kestrel {

// How a refusal (a payload whose status is not 1) reaches the player; `nothing` for a command whose caller
// has words of its own, in `AskOptions::onRefused`.
enum class RefusalShownAs { toast, alert, nothing };

// The reply of a command that only says it was done.
struct Done {};

// A command that a feature sends, declared once beside its contract or model:
//
//     struct BuyPetTimes {
//         static constexpr auto name = "buyPetTimes";
//         static constexpr auto title = "购买佣兵大战次数";   // the price question's title, a text key
//         struct Reply { int times = 0; };
//         static Reply read(const ReplyReader& reply) { return {reply[2]["times"].integer()}; }
//         Price price() const { return {ItemId::diamonds, mercenary::challengePrice}; }
//         std::string question() const { return _TEXT("购买一次佣兵大战次数将花费20钻石"); }
//     };
//
// Optional members: `Params params() const`; `static Reply read(const ReplyReader&)`, unless the `Reply`
// reads itself so, as `WholePayload` does (else the reply is `Done`); `Ledger ledger(const Reply&) const` for
// what the reply names as spent and granted; `price()`, returning a `Price` or an optional one, with `title`
// and `question()`, asked before sending and spent when the server accepts; `refusal` and `loading`;
// `refusalPrefix`, a text key put before the server's words, and `refusalSound`, the effect a refusal plays;
// `static bool answers(int status)` for statuses besides 1 that are answers to read rather than refusals.
template <class C>
concept DeclaredCommand = requires {
    { C::name } -> std::convertible_to<std::string_view>;
};

// What a single sending adds to its declaration.
struct AskOptions {
    // Whenever the reply's handler will not be called: refused, lost, unreadable, or declined at the price.
    Callback onFailure;
    // After the refusal was shown as declared, with the whole payload.
    std::function<void(const Value& payload)> onRefused;
    // The reply never came, or could not be read: before onFailure.
    Callback onLost;
};

namespace ask_detail {

struct Question {
    std::string title;
    std::string question;
    Price price;
};

struct Order {
    std::string command;
    Params params;
    RefusalShownAs refusal = RefusalShownAs::toast;
    std::string refusalPrefix;
    std::string refusalSound;
    Loading loading = Loading::atOnce;
    std::optional<Question> question;
    std::function<bool(int status)> answers;
    // Reads a payload of status 1, which throws a ReplyError where it cannot, and returns what applies it.
    std::function<Callback(const Value& payload)> read;
    AskOptions options;
};

void send(Game& game, Order order);
void apply(Game& game, const Ledger& ledger);
void alertUnreadable(Game& game, const ReplyError& error);

template <class C>
auto read(const Value& payload) {
    if constexpr (requires(const ReplyReader& reader) { C::read(reader); })
        return C::read(ReplyReader(C::name, payload));
    else if constexpr (requires(const ReplyReader& reader) { C::Reply::read(reader); })
        return C::Reply::read(ReplyReader(C::name, payload));
    else
        return Done{};
}

template <class C>
std::optional<Question> questionOf(const C& command) {
    if constexpr (requires { command.price(); }) {
        const std::optional<Price> price = command.price();
        if (!price)
            return std::nullopt;
        return Question{_TEXT(C::title), command.question(), *price};
    } else {
        return std::nullopt;
    }
}

template <class C>
Order orderOf(const C& command) {
    Order order{.command = C::name, .question = questionOf(command)};
    if constexpr (requires { command.params(); })
        order.params = command.params();
    if constexpr (requires { C::refusal; })
        order.refusal = C::refusal;
    if constexpr (requires { C::loading; })
        order.loading = C::loading;
    if constexpr (requires { C::refusalPrefix; })
        order.refusalPrefix = _TEXT(C::refusalPrefix);
    if constexpr (requires { C::refusalSound; })
        order.refusalSound = C::refusalSound;
    if constexpr (requires { C::answers(0); })
        order.answers = C::answers;
    return order;
}

} // namespace ask_detail

template <DeclaredCommand C>
using ReplyOf = decltype(ask_detail::read<C>(Value()));

// Sends a declared command: asks its price first, where it has one, under its title, or offers the top-up or
// the coin purchase when the player has too little; shows a refusal as the command declares; reads the reply
// whole, alerting when it cannot; applies the price, the spending and the grants once; then hands the reply
// to `onDone`. What is applied is applied even if the asking view has closed: a view hands `onDone` guarded
// (`View::ask` does).
template <DeclaredCommand C>
void ask(Game& game, const C& command, std::function<void(const ReplyOf<C>&)> onDone = {},
         AskOptions options = {}) {
    ask_detail::Order order = ask_detail::orderOf(command);
    order.options = std::move(options);
    order.read = [&game, command, onDone = std::move(onDone)](const Value& payload) -> Callback {
        return [&game, command, onDone, reply = ask_detail::read<C>(payload)] {
            if constexpr (requires { command.ledger(reply); })
                ask_detail::apply(game, command.ledger(reply));
            if (onDone)
                onDone(reply);
        };
    };
    ask_detail::send(game, std::move(order));
}

// Reads a payload that came with a route rather than through `ask`, by a reader of a `ReplyReader`. Where an
// element that it needs is absent or of the wrong kind, alerts as `ask` does and returns nothing.
template <class Reader>
auto readReply(Game& game, std::string_view command, const Value& payload, Reader read)
    -> std::optional<std::decay_t<decltype(read(std::declval<const ReplyReader&>()))>> {
    try {
        return read(ReplyReader(command, payload));
    } catch (const ReplyError& error) {
        ask_detail::alertUnreadable(game, error);
        return std::nullopt;
    }
}

} // namespace kestrel
