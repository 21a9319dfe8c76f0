#include "server/game/LadderDay.h"

#include <fmt/format.h>

namespace kestrel::server {
namespace {

// Saved games from before the ladder day kept the counts and the paid day of each ladder apart, under
// these kinds. A ladder day that was never stored starts from them.
struct OldCounts {
    int challenges = 0;
    int bought = 0;
};

void describe(Archive& field, OldCounts& counts) {
    field("challenges", counts.challenges);
    field("bought", counts.bought);
}

constexpr const char* oldCountsKind(Ladder ladder) {
    switch (ladder) {
    case Ladder::mercenaryWar:
        return "petWarDay";
    case Ladder::crossServer:
        return "crossServerDay";
    case Ladder::arena:
        break;
    }
    return "arenaDay";
}

constexpr const char* oldPaidKind(Ladder ladder) {
    switch (ladder) {
    case Ladder::mercenaryWar:
        return "petWarRankReward";
    case Ladder::crossServer:
        return "crossServerHonourPaid";
    case Ladder::arena:
        break;
    }
    return "arenaRankReward";
}

template <Ladder ladder>
struct OldDay {
    static constexpr auto kind = oldCountsKind(ladder);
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
    static constexpr auto kind = oldPaidKind(ladder);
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

LadderDay fromOldDocuments(Call& call, Ladder ladder) {
    switch (ladder) {
    case Ladder::mercenaryWar:
        return fromOldDocuments<Ladder::mercenaryWar>(call);
    case Ladder::crossServer:
        return fromOldDocuments<Ladder::crossServer>(call);
    case Ladder::arena:
        break;
    }
    return fromOldDocuments<Ladder::arena>(call);
}

bool neverStored(const LadderDay& day) {
    return day.day == 0 && day.paidDay == 0;
}

} // namespace

std::string ladderName(Ladder ladder) {
    switch (ladder) {
    case Ladder::mercenaryWar:
        return "mercenaryWar";
    case Ladder::crossServer:
        return "crossServer";
    case Ladder::arena:
        break;
    }
    return "arena";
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
    if (record.day < call.day())
        record = {.day = call.day(), .paidDay = record.paidDay};
    return record;
}

bool rankRewardDue(Call& call, Ladder ladder) {
    Whole& paidDay = ladderDay(call, ladder).paidDay;
    const bool due = paidDay != 0 && paidDay < call.day();
    paidDay = call.day();
    return due;
}

} // namespace kestrel::server
