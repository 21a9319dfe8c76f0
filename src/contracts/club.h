#pragma once

#include "core/Value.h"

namespace kestrel {
namespace route {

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

} // namespace route

// The club finder: game.screens.find<ClubUI>().
class ClubUI {
public:
    virtual ~ClubUI() = default;

    // Loads the membership unless it is known, so that the club's skills count.
    virtual void hasClub() = 0;
};

} // namespace kestrel
