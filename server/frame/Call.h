#pragma once

#include "core/Lang.h"
#include "engine/base/Random.h"
#include "server/frame/Commands.h"
#include "server/frame/Content.h"
#include "server/frame/Passwords.h"
#include "server/frame/Store.h"
#include "server/game/Player.h"

namespace kestrel::server {

// A game-method message of the chat, which the chat server passes to a player once the transaction is kept.
struct ChatNotice {
    Whole to = 0;
    Whole from = 0;
    std::string body; // JSON
};

// All that a command may use, for the length of its transaction.
class Visit {
public:
    Store& store;
    Random& random;
    // Both in the language of the request.
    const Content& content;
    const ConfigData& tables;
    // Unix time in seconds.
    const Whole now;
    Passwords& passwords;
    // Told once the transaction is kept; dropped with it.
    std::vector<ChatNotice>* chatNotices = nullptr;

    void tellInChat(ChatNotice notice) const {
        if (chatNotices)
            chatNotices->push_back(std::move(notice));
    }

    // The days are numbered; each begins at six in the morning, UTC.
    Whole day() const;
    Whole secondsToNextDay() const;

    // The server's _TEXT.
    template <class... Args>
    std::string text(std::string_view key, const Args&... arguments) const {
        return Lang::fill(content.translate(key), {Lang::Argument(arguments)...});
    }

    // Ends the command with [0, text] and undoes all that it changed.
    template <class... Args>
    [[noreturn]] void refuse(std::string_view key, const Args&... arguments) const {
        throw Refusal{list(0, text(key, arguments...))};
    }
};

// A document that starts from its defaults again each day.
template <class Document>
struct OfOneDay {
    static constexpr auto kind = Document::kind;
    Whole day = 0;
    Document document;

    friend void describe(Archive& field, OfOneDay& dated) {
        field("day", dated.day);
        field("document", dated.document);
    }
};

// The visit of a player whose key was checked.
class Call : public Visit {
public:
    // Opens the player and brings the daily counters up to date.
    Call(const Visit& visit, Whole uid);

    Player& player;

    // What a feature keeps for itself about this player; see Store.
    template <class Document>
    Document& own() {
        return store.open<Document>(player.uid);
    }

    template <class Document>
    Document& ownToday() {
        auto& dated = own<OfOneDay<Document>>();
        if (dated.day < day())
            dated = {day(), {}};
        return dated.document;
    }

    // Refuses below that level.
    void requireLevel(int level) const;
    // The allowances of the player's VIP level.
    const VipRow& vip() const;
};

} // namespace kestrel::server
