/*
 * Keeps one stored record for each player and ladder, with the day's counts and the last day paid.
 * ladderDay opens it, fills a new one from the older documents and starts the counts again when
 * the day has moved on. rankRewardDue works through it and marks the day as paid in the same step.
 */
#include "server/game/LadderDay.h"

#include <fmt/format.h>

#include <array>

namespace kestrel::server {
namespace {

// Saved games from before the ladder day kept the counts and the paid day of each ladder apart. A ladder day
// that was never stored starts from them.
struct OldCounts {
    int challenges = 0;
    int bought = 0;
};

void describe(Archive& field, OldCounts& counts) {
    field("challenges", counts.challenges);
    field("bought", counts.bought);
}

// In the order of Ladder: its name, and the kinds of its documents in older saved games, which a ladder
// newer than them lacks.
struct LadderKinds {
    const char* name;
    const char* oldCounts;
    const char* oldPaidDay;
};

constexpr std::array ladderKinds{LadderKinds{"arena", "arenaDay", "arenaRankReward"},
                                 LadderKinds{"mercenaryWar", "petWarDay", "petWarRankReward"},
                                 LadderKinds{"crossServer", "crossServerDay", "crossServerHonourPaid"},
                                 LadderKinds{"teamBattle", nullptr, nullptr},
                                 LadderKinds{"championship", nullptr, nullptr}};

constexpr const LadderKinds& kindsOf(Ladder ladder) {
    return ladderKinds.at(static_cast<std::size_t>(ladder));
}

// The kind and the field names must stay as the older saves have them. A ladder without old kinds
// would get a null kind here, so this is not to be instantiated for one.
template <Ladder ladder>
struct OldDay {
    static constexpr auto kind = kindsOf(ladder).oldCounts;
    Whole day = 0;
    OldCounts document;
};

template <Ladder ladder>
void describe(Archive& field, OldDay<ladder>& old) {
    field("day", old.day);
    field("document", old.document);
}

template <Ladder ladder>
struct OldPaidDay {
    static constexpr auto kind = kindsOf(ladder).oldPaidDay;
    Whole day = 0;
};

template <Ladder ladder>
void describe(Archive& field, OldPaidDay<ladder>& old) {
    field("day", old.day);
}

template <Ladder ladder>
LadderDay fromOldDocuments(Call& call) {
    const OldDay<ladder>& counts = call.own<OldDay<ladder>>();
    return {.day = counts.day,
            .challenges = counts.document.challenges,
            .bought = counts.document.bought,
            .paidDay = call.own<OldPaidDay<ladder>>().day};
}

// Turns the run-time ladder into the template argument that the kinds need. The newer ladders have
// nothing to read and start at zero.
LadderDay fromOldDocuments(Call& call, Ladder ladder) {
    switch (ladder) {
    case Ladder::arena:
        return fromOldDocuments<Ladder::arena>(call);
    case Ladder::mercenaryWar:
        return fromOldDocuments<Ladder::mercenaryWar>(call);
    case Ladder::crossServer:
        return fromOldDocuments<Ladder::crossServer>(call);
    case Ladder::teamBattle:
    case Ladder::championship:
        return {};
    }
    return {};
}

// ladderDay puts today's day on a record at its first use, so the older documents are not read
// again after that.
bool neverStored(const LadderDay& day) {
    return day.day == 0 && day.paidDay == 0;
}

} // namespace

std::string ladderName(Ladder ladder) {
    return kindsOf(ladder).name;
}

void describe(Archive& field, LadderDay& day) {
    field("day", day.day);
    field("challenges", day.challenges);
    field("bought", day.bought);
    field("paidDay", day.paidDay);
}

LadderDay& ladderDay(Call& call, Ladder ladder) {
    LadderDay& record = call.store.open<LadderDay>(fmt::format("{}:{}", ladderName(ladder), call.player.uid));
    if (neverStored(record))
        record = fromOldDocuments(call, ladder);
    // paidDay must survive the new day, since rankRewardDue compares it: a record of day 12 with 4
    // challenges becomes one of day 13 with none, its paidDay unchanged. Counts taken from older
    // documents pass through this too.
    if (record.day < call.day())
        record = {.day = call.day(), .paidDay = record.paidDay};
    return record;
}

// Asking also marks the day as paid, so a second call on the same day gives false. For a player
// new to the ladder, visits on days 10, 10 and 13 give false, false and true: a gap of several
// days is paid once.
bool rankRewardDue(Call& call, Ladder ladder) {
    Whole& paidDay = ladderDay(call, ladder).paidDay;
    const bool due = paidDay != 0 && paidDay < call.day();
    paidDay = call.day();
    return due;
}

} // namespace kestrel::server
