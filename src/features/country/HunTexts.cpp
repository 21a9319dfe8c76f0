/*
 * Builds the texts for the Hun raid's leaders and kills, from a single name up to a player's
 * summary. leaderText gives the translated name that killLine and leaderKillsOf build on, and
 * slayers is shared by killLine and chanyuFate. The names are joined with a blank before each, so
 * a joined text that is not empty starts with one.
 */
#include "features/country/HunTexts.h"

#include "core/Lang.h"
#include "features/country/HunCommands.h"
#include "model/HunRaidRules.h"

#include <array>

namespace kestrel::hun {
namespace {

constexpr Rgb oddKillColor{218, 165, 32};
constexpr Rgb evenKillColor{0, 191, 255};
constexpr float killSize = 22;
constexpr int kingsOnASide = 4;

// A rank of kings killed on both sides; by rank, from the Wise Kings.
constexpr std::array bothSides{"左右贤王", "左右谷蠡王", "左右日逐王", "左右渐将王"};

} // namespace

std::string leaderText(int type) {
    // A type without a name gives an empty text directly, with no lookup of an empty key.
    const std::string_view key = leaderName(type);
    return key.empty() ? std::string{} : _TEXT(key);
}

std::string slayers(const HunKillRow& kill) {
    std::string text;
    for (const std::string& name : kill.names)
        text += " " + name;
    return text;
}

Runs killLine(const HunKillRow& kill, int place) {
    // A kill of something other than a leader still gets its line, with nothing in the leader's
    // place.
    const std::string leader = isLeader(kill.type) ? " " + leaderText(kill.type) : "";
    return {RTE(_TEXT("{1}击杀了{2}!", slayers(kill), leader), killSize,
                place % 2 == 1 ? oddKillColor : evenKillColor)};
}

std::string chanyuFate(const HunKillRow& kill) {
    // A row without slayers means that nobody killed him.
    return kill.names.empty() ? _TEXT("大单于英勇地存活下来了") : _TEXT("{1}已将大单于击杀", slayers(kill));
}

LeaderKills leaderKillsOf(const std::vector<int>& types) {
    LeaderKills kills;
    // By rank: which sides were killed, the left's type and the right's.
    std::array<std::array<bool, 2>, kingsOnASide> sides{};
    for (const int type : types) {
        if (type == chanyu)
            kills.chanyu = true;
        if (type < 2 || type > leaderCount)
            continue;
        // Counts entries, not different kings: a type that is listed twice adds 2 here, yet is
        // written once in the text.
        ++kills.kingCount;
        // Types 2 to 5 are the left side's kings and 6 to 9 the right's, each by rank. Type 7
        // gives king 5, thus rank 5 % 4 = 1 on side 5 / 4 = 1, the right.
        const int king = type - 2;
        sides.at(static_cast<std::size_t>(king % kingsOnASide))
            .at(static_cast<std::size_t>(king / kingsOnASide)) = true;
    }
    // Goes by rank, so the order of the input does not matter. For a rank killed on one side the
    // type is worked out again: rank 1 on the right is 2 + 1 + 4 = 7.
    for (int rank = 0; rank < kingsOnASide; ++rank) {
        const auto [left, right] = sides.at(static_cast<std::size_t>(rank));
        if (left && right)
            kills.kingsText += " " + _TEXT(bothSides.at(static_cast<std::size_t>(rank)));
        else if (left || right)
            kills.kingsText += " " + leaderText(2 + rank + (right ? kingsOnASide : 0));
    }
    return kills;
}

} // namespace kestrel::hun
