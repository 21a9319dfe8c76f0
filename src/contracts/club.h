#pragma once

#include "core/Value.h"

namespace kestrel::route {

// The club finder.
struct ClubUI {
    static constexpr auto name = "clubUI";
    // Those open to join. Given only to a player without a club; absent, the list stays as it was.
    Value clubs;
};

// The player's own club.
struct ClubMember {
    static constexpr auto name = "clubMember";
    // The membership and the club; absent, they stay as they were.
    Value myclub;
    Value sysclub;
};

// Team battles.
struct GvgUI {
    static constexpr auto name = "gvgUI";
};

struct GvgDetail {
    static constexpr auto name = "gvgDetail";
};

} // namespace kestrel::route
