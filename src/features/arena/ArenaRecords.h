#pragma once

#include "core/Value.h"
#include "model/Records.h"

#include <algorithm>

// What "getPvp" tells of the score arena. Members have the names of the wire's fields.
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

    static ArenaOpponent from(const Value& record) {
        return {record["uid"].whole(),
                record["ulv"].integer(),
                record["uname"].text(),
                record["ujob"].integer(),
                record["sex"].integer(),
                record["zhanli"].whole(),
                record["score"].whole(),
                record["index"].whole(),
                record["awards"].listOf(RewardEntry::fromPreview)};
    }
};

struct ArenaStanding {
    int times = 0; // challenges left today
    Whole score = 0;
    Whole index = 0;
    Whole zhanli = 0;
    std::vector<RewardEntry> awards;

    static ArenaStanding from(const Value& record) {
        return {record["times"].integer(), record["score"].whole(), record["index"].whole(),
                record["zhanli"].whole(), record["awards"].listOf(RewardEntry::fromPreview)};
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
