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

// A top list, whose command the opener has sent.
struct PvpRank {
    static constexpr auto name = "PvpRank";
    enum class Kind { worldboss };
    Kind kind = Kind::worldboss;
    Value reply;
};

struct DarkTower {
    static constexpr auto name = "DarkTower";
    // Shows the introduction.
    bool firstVisit = false;
    // Of "getDarkTowerInfo"; absent at a first visit.
    Value reply;
};

struct MiningUI {
    static constexpr auto name = "MiningUI";
    Value reply;
};

struct CrossServerWar {
    static constexpr auto name = "CrossServerWar";
    Value reply;
};

} // namespace kestrel::route
