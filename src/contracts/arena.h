#pragma once

#include "core/Value.h"

namespace kestrel::route {

struct PvpUI {
    static constexpr auto name = "pvpUI";
    // Of "getPvp".
    Value reply;
};

struct RankingUI {
    static constexpr auto name = "RankingUI";
    // Of "TopTop".
    Value reply;
};

// A top list of players or clubs, whose command the opener has sent and whose refusal it has toasted.
struct PvpRank {
    static constexpr auto name = "PvpRank";
    // By the list's command: "getPvprank" for pvp and arena, "TopZhanLi", "TopZhanShi", "TopLieRen",
    // "TopFaShi", "TopClub", "getPetWarsRank", "getCbRand" and "getPvwbRand".
    enum class Kind { pvp, power, warriors, leaders, mages, arena, clubs, petvpet, crossWar, worldboss };
    Kind kind = Kind::pvp;
    Value reply;
};

// Who challenged the player in a ladder, and how the defence ended.
struct PvpReplayList {
    static constexpr auto name = "PvpReplayList";
    // By the list's command: "getPvpHistoryList", "getPetHistoryList" and "getCbistoryList".
    enum class Kind { pvp, petvpet, crossWar };
    Kind kind = Kind::pvp;
    Value reply;
};

struct CrossServerWar {
    static constexpr auto name = "CrossServerWar";
    Value reply;
};

} // namespace kestrel::route
