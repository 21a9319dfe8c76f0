/*
 * Counts medal prayers for each weekly round, resetting the player's stored stages lazily when a
 * look finds another round's number on them.
 */
#include "server/game/ProgressEvents.h"

#include "server/game/RankingEvents.h"

namespace kestrel::server {

void describe(Archive& field, PrayerStages& stages) {
    field("round", stages.round);
    field("prayers", stages.prayers);
    field("claimed", stages.claimed);
}

PrayerStages& prayerStagesOf(Call& call) {
    PrayerStages& stages = call.own<PrayerStages>();
    if (const Whole round = rankingRoundAt(call.now).number; stages.round != round)
        stages = {.round = round};
    return stages;
}

void countMedalPrayer(Call& call) {
    // From Sunday 22:00 to Monday 06:00 a prayer adds nothing.
    if (!rankingRoundAt(call.now).isOver(call.now))
        ++prayerStagesOf(call).prayers;
}

} // namespace kestrel::server
