#pragma once

#include "core/Numbers.h"

#include <array>
#include <string_view>

// The Hun raid's rules that the client shows and the practice server applies: the Huns' leaders, the
// prestige for killing them, and what the points bring.
namespace kestrel::hun {

// What a kill row names as killed: the soldiers, or one of the nine leaders, from the Chanyu down.
inline constexpr int soldiers = 0;
inline constexpr int chanyu = 1;
inline constexpr int leaderCount = 9;

// The leaders' names by type 1 to 9, as text keys: the Chanyu, then the four kings of the left and the four
// of the right, each rank in turn.
inline constexpr std::array<std::string_view, leaderCount> leaderNames{
    "大单于", "左贤王", "左谷蠡王", "左日逐王", "左渐将王", "右贤王", "右谷蠡王", "右日逐王", "右渐将王"};

constexpr bool isLeader(int type) {
    return type >= 1 && type <= leaderCount;
}

// The key of that leader's name; "" for a type that names none, soldiers included.
constexpr std::string_view leaderName(int type) {
    return isLeader(type) ? leaderNames.at(static_cast<std::size_t>(type - 1)) : std::string_view{};
}

// The prestige that killing a leader brings each of his slayers.
inline constexpr Whole chanyuPrestige = 1000;
inline constexpr Whole kingPrestige = 200;

constexpr Whole prestigeFor(int type) {
    if (type == chanyu)
        return chanyuPrestige;
    return isLeader(type) ? kingPrestige : 0;
}

// The players' gold, and the gold that their country's treasury gains, for each point.
inline constexpr Whole goldPerPoint = 10;

// Only so many of each country's arena may sign up.
inline constexpr Whole arenaPlacesThatMaySignUp = 100;

} // namespace kestrel::hun
