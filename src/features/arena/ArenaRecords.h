#pragma once

#include "core/Value.h"
#include "model/Records.h"

#include <algorithm>

// What "getPvp" and "getCbList" tell of the score arenas. Members have the names of the wire's fields.
namespace kestrel {

struct ArenaOpponent {
    Whole uid = 0;
    int ulv = 0;
    std::string uname;
    int ujob = 0;
    int sex = 0;
    Whole zhanli = 0;
    Whole score = 0; // 0 is not shown
    Whole index = 0; // the rank
    std::vector<RewardEntry> awards;
    Whole sid = 0; // the cross-server arena's: the opponent's server

    static ArenaOpponent from(const Value& record) {
        return {record["uid"].whole(),
                record["ulv"].integer(),
                record["uname"].text(),
                record["ujob"].integer(),
                record["sex"].integer(),
                record["zhanli"].whole(),
                record["score"].whole(),
                record["index"].whole(),
                record["awards"].listOf(RewardEntry::fromPreview),
                record["sid"].whole()};
    }
};

struct ArenaStanding {
    int times = 0; // challenges left today
    Whole score = 0;
    Whole index = 0;
    Whole zhanli = 0;
    std::vector<RewardEntry> awards;
    // The cross-server arena's: honour held, and the player's server.
    Whole honor = 0;
    Whole sid = 0;

    static ArenaStanding from(const Value& record) {
        return {record["times"].integer(),
                record["score"].whole(),
                record["index"].whole(),
                record["zhanli"].whole(),
                record["awards"].listOf(RewardEntry::fromPreview),
                record["honor"].whole(),
                record["sid"].whole()};
    }
};

// By rank; of equal ranks the stronger first, then the lower id.
inline void sortOpponents(std::vector<ArenaOpponent>& opponents) {
    std::ranges::sort(opponents, [](const ArenaOpponent& one, const ArenaOpponent& other) {
        if (one.index != other.index)
            return one.index < other.index;
        if (one.zhanli != other.zhanli)
            return one.zhanli > other.zhanli;
        return one.uid < other.uid;
    });
}

} // namespace kestrel
