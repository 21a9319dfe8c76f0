#pragma once

#include "tests/server/TestRealm.h"

namespace kestrel::server {

// Plays as an attentive player does who never pays: idles on the newest map, wears the best of what
// drops, sells the rest, and challenges the boss when the power hint says so.
class SimulatedPlayer : public TestRealm {
public:
    using TestRealm::TestRealm;

    // One battle or report, and all that follows it up to the next request.
    void playOneRound();
    // Gives the minutes played so far.
    double playUntilLevel(int level);
    void wearTheBest();
    // Spends every stone, cheapest step first.
    void strengthen();

    int battles = 0;
    int battlesWon = 0;
    int challenges = 0;

private:
    void challengeBosses();
};

} // namespace kestrel::server
