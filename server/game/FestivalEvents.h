#pragma once

#include "server/frame/Call.h"

// What the draw, the wheel, the fiend and the dates keep of each player, run by run of their events.
namespace kestrel::server {

inline constexpr int luckyDrawEvent = 10;
inline constexpr int wheelEvent = 12;
inline constexpr int fiendEvent = 16;
inline constexpr int datesEvent = 17;

// Pool 1's free single draw, once a day.
struct FreeDraw {
    static constexpr auto kind = "luckyDrawFree";
    bool used = false;
};

void describe(Archive& field, FreeDraw& draw);

// The wheel's tokens fall due one a period from the opening of the event's run.
struct Wheel {
    static constexpr auto kind = "wheel";
    Whole run = 0;         // the moment the run opened
    Whole countedFrom = 0; // tokens before this moment are collected
    Whole owned = 0;
    int diamondSpins = 0;
};

void describe(Archive& field, Wheel& wheel);

// The fiend's summons, the candies of each day and the blows of the last summon, not yet fetched.
struct Fiend {
    static constexpr auto kind = "fiend";
    Whole run = 0;
    Whole summons = 0;
    Whole candies = 0;
    Whole candiesDay = -1;
    std::vector<Whole> blows;
};

void describe(Archive& field, Fiend& fiend);

// The dates: the festival coins of each day and the affection towards the veiled gift.
struct Dates {
    static constexpr auto kind = "dates";
    Whole coins = 0;
    Whole coinsDay = -1;
    Whole affection = 0;
};

void describe(Archive& field, Dates& dates);

// Each refuses while its event is closed, and starts a new run from nothing.
Wheel& wheelOf(Call& call);
Fiend& fiendOf(Call& call);
Dates& datesOf(Call& call);

struct WheelTokens {
    Whole ready = 0;
    Whole periodSeconds = 0;
};

WheelTokens tokensDue(const Call& call, const Wheel& wheel);

} // namespace kestrel::server
