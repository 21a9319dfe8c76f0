#pragma once

#include "core/Value.h"

#include <functional>

namespace kestrel::route {

struct Friend {
    static constexpr auto name = "Friend";
    // Of "friendList".
    Value reply;
};

struct Mail {
    static constexpr auto name = "Mail";
    // Of "getMail".
    Value reply;
};

// Another player's card, above the list that opened it.
struct PvpDetail {
    static constexpr auto name = "PvpDetail";
    // Where it was opened from, which decides its buttons.
    enum class Mode { plain, chat, club, cvcSteal };
    Whole uid = 0;
    Mode mode = Mode::plain;
    // Of "getPvpDetail".
    Value reply;
    // In the club mode, the shown member's entry in the member list; its `state` is his post.
    Value member = {};
    // In the palace theft, the attack on this player, after the card has closed.
    std::function<void()> onAttack = {};
};

// The hero's attribute sheet.
struct PlayerDetail {
    static constexpr auto name = "PlayerDetail";
};

// The player's own profile, which fetches its data itself.
struct PlayerInfo {
    static constexpr auto name = "PlayerInfo";
};

} // namespace kestrel::route
