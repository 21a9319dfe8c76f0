#pragma once

#include "core/Value.h"

#include <optional>
#include <string>
#include <vector>

// The throne contest as "getkvkInfo" tells it, read leniently, and the bracket drawn from its kings.
namespace kestrel {

struct ThroneKing {
    Whole cid = 0;
    std::string uname;
    int ulv = 0;
    int ujob = 0;
    int sex = 0;
    int team = 0; // the bracket slot, 1 to 8
    int turn = 0; // the highest round reached; one more than the last round won

    int countryIndex() const { return static_cast<int>(cid % 10); }
    bool won(int round) const { return turn > round; }
};

struct ThroneState {
    enum class Phase { before, running, finished };
    Phase phase = Phase::before;
    std::vector<ThroneKing> kings;
    Whole secondsToStart = 0;           // before
    bool joined = false;                // before
    std::optional<std::string> emperor; // finished, when there is a final record

    // Null for a reply whose state is none of the three.
    static std::optional<ThroneState> from(const Value& reply);
};

// The kings of one group of a round, in bracket order; at most two.
using ThroneGroup = std::vector<ThroneKing>;

// Round 1 has the four pairs; each later round's groups hold the winners of two groups of the round before.
std::vector<ThroneGroup> groupsOf(const std::vector<ThroneKing>& kings, int round);
// 1 with any king, 2 once a king won round 1, 3 once one won round 2; 0 without kings.
int deepestRound(const std::vector<ThroneKing>& kings);
// The last round that some king has won; 0 for none.
int roundsOver(const std::vector<ThroneKing>& kings);
// "秦王" and the others by country index, translated; "" for an index that no country has.
std::string kingTitle(int countryIndex);

} // namespace kestrel
