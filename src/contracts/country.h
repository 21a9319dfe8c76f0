#pragma once

#include "core/Value.h"

namespace kestrel::route {

// The choice of a country.
struct CvcUI {
    static constexpr auto name = "CvcUI";
    Value reply;
};

// The player's own country.
struct CvcMember {
    static constexpr auto name = "CvcMember";
    Value reply;
};

} // namespace kestrel::route

namespace kestrel {

// The dialog of the palace theft.
class CvcSteal {
public:
    static constexpr auto dialogName = "CvcSteal";

    virtual ~CvcSteal() = default;

    // Fetches and replays the attacks on the player.
    virtual void revealRealTimeList() = 0;
};

} // namespace kestrel
