#pragma once

#include "core/Numbers.h"
#include "engine/base/Geometry.h"

namespace kestrel {

struct Model;

struct IdleHint {
    std::string text;
    Rgb color;
    bool urgesBoss = false;
};

// Counts on each win raising the rate by the whole root of what is missing, and by at least 1.
int winsToFullRate(double winRate);

// The battle page's one line of advice: the boss, else the win rate, else the bag.
class IdleHints {
public:
    explicit IdleHints(const Model& model) : model_(model) {}

    IdleHint choose(double winRate, double piecesPerHour);

private:
    bool mayBeatBoss();

    const Model& model_;
    // Kept for while the list of mercenaries is being loaded.
    Whole partnerPower_ = 0;
};

} // namespace kestrel
