#pragma once

#include "server/frame/Call.h"

// What the progress events count of the player's own play: the medal prayers of the week's round.
namespace kestrel::server {

struct PrayerStages {
    static constexpr auto kind = "prayerStages";
    Whole round = -1;
    int prayers = 0;
    int claimed = 0;
};

void describe(Archive& field, PrayerStages& stages);

// The player's, as of the present round of the ranking events, which it shares.
PrayerStages& prayerStagesOf(Call& call);
// Every medal prayed for counts, while the round runs.
void countMedalPrayer(Call& call);

} // namespace kestrel::server
