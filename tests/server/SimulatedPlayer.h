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
    // Cheapest step first, until the stones or the gold run out.
    void strengthen();
    // A few rounds with strengthening, and then eight hours away.
    void visitAndLeave();

    int battles = 0;
    int battlesWon = 0;
    int challenges = 0;

private:
    void challengeBosses();
};

} // namespace kestrel::server
