#pragma once

#include "core/Value.h"

namespace kestrel {

enum class EventReplayKind { worldBossKills = 6 };

namespace route {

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

// The recorded battles of an event, each of which can be replayed.
struct CvcReplay {
    static constexpr auto name = "CvcReplay";
    Value list;
    EventReplayKind kind = EventReplayKind::worldBossKills;
};

// The generals' challenge, with the whole reply of "getVsKingInfo".
struct CvcRegicide {
    static constexpr auto name = "CvcRegicide";
    Value reply;
};

// The throne contest, with the whole reply of "getkvkInfo".
struct CvcCourse {
    static constexpr auto name = "CvcCourse";
    Value reply;
};

} // namespace route

// The dialog of the palace theft.
class CvcSteal {
public:
    static constexpr auto dialogName = "CvcSteal";

    virtual ~CvcSteal() = default;

    // Fetches and replays the attacks on the player.
    virtual void revealRealTimeList() = 0;
};

} // namespace kestrel
