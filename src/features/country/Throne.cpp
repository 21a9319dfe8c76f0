/*
 * Reads the throne contest's reply and derives the bracket from its kings. ThroneState::from fills
 * the fields that belong to the reply's status. The bracket is not stored but worked out from the
 * list of kings on each call: a king's slot places him in round 1, and his turn tells how far he
 * moved on.
 */
#include "features/country/Throne.h"

#include "core/Lang.h"
#include "model/CountryRules.h"
#include "model/ThroneRules.h"

#include <algorithm>
#include <array>

namespace kestrel {
namespace {

// The values are the status numbers that the reply sends at index 1, so they must not be
// renumbered.
enum class ThroneStatus { before = 1, running = 2, finished = 3 };

constexpr std::size_t kingsInGroup = 2;

ThroneKing kingOf(const Value& entry) {
    return {.cid = entry["cid"].whole(),
            .uname = entry["uname"].text(),
            .ulv = entry["ulv"].integer(),
            .ujob = entry["ujob"].integer(),
            .sex = entry["sex"].integer(),
            .team = entry["team"].integer(),
            .turn = entry["turn"].integer()};
}

void addUpToTwo(ThroneGroup& group, const ThroneKing& king) {
    if (group.size() < kingsInGroup)
        group.push_back(king);
}

} // namespace

std::optional<ThroneState> ThroneState::from(const Value& reply) {
    ThroneState state{.kings = reply[2].listOf(kingOf)};
    // A number outside the enum matches no case and ends in nullopt. What index 3 holds depends on
    // the status: the seconds to the start before the contest, the final record after it.
    switch (static_cast<ThroneStatus>(reply[1].integer())) {
    case ThroneStatus::before:
        state.phase = Phase::before;
        state.secondsToStart = reply[3].whole();
        state.joined = reply[4].integer() == 1;
        return state;
    case ThroneStatus::running:
        state.phase = Phase::running;
        return state;
    case ThroneStatus::finished:
        state.phase = Phase::finished;
        if (reply[3].present())
            state.emperor = reply[3]["uname"].text();
        return state;
    }
    return std::nullopt;
}

// Winners are carried forward round by round: groups at indices 0 and 1 feed index 0 of the next
// round, 2 and 3 feed index 1. A king with turn 3 in the pair at index 2 passes won(1) into index
// 1, then won(2) into index 0. A round below 2 gives the pairs; one past the last is treated as
// the last.
std::vector<ThroneGroup> groupsOf(const std::vector<ThroneKing>& kings, int round) {
    std::vector<ThroneGroup> pairs(throne::groupsIn(1));
    for (const ThroneKing& king : kings)
        if (king.team >= 1 && king.team <= throne::slots)
            addUpToTwo(pairs.at(throne::groupOf(king.team, 1) - 1), king);
    std::vector<ThroneGroup> groups = pairs;
    for (int later = 2; later <= std::min(round, throne::lastRound); ++later) {
        std::vector<ThroneGroup> next(throne::groupsIn(later));
        for (std::size_t earlier = 0; earlier < groups.size(); ++earlier)
            for (const ThroneKing& king : groups[earlier])
                if (king.won(later - 1))
                    addUpToTwo(next.at(earlier / 2), king);
        groups = std::move(next);
    }
    return groups;
}

int deepestRound(const std::vector<ThroneKing>& kings) {
    if (kings.empty())
        return 0;
    int deepest = 1;
    // The winner of the last round has a turn one past it, which the clamp brings back; a turn of
    // 0 still counts as round 1.
    for (const ThroneKing& king : kings)
        deepest = std::max(deepest, std::clamp(king.turn, 1, throne::lastRound));
    return deepest;
}

int roundsOver(const std::vector<ThroneKing>& kings) {
    int over = 0;
    // A turn of 3 means two rounds won; a turn of 0 would give -1, which the clamp raises to 0.
    for (const ThroneKing& king : kings)
        over = std::max(over, std::clamp(king.turn - 1, 0, throne::lastRound));
    return over;
}

std::string kingTitle(int countryIndex) {
    static constexpr std::array titles{"秦王", "楚王", "齐王", "燕王", "赵王", "魏王", "韩王", "周王"};
    // Indices start at 1, and at() throws outside the array, so the check has to come first.
    return isCountryIndex(countryIndex) ? _TEXT(titles.at(countryIndex - 1)) : "";
}

} // namespace kestrel
