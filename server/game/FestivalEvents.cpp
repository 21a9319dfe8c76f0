/*
 * Hands out a player's wheel, fiend and dates records, brought up to date as they are asked for.
 * The wheel and the fiend start over when their stored opening moment differs from the present
 * run's. Candies and coins are added on the first call of a day.
 */
#include "server/game/FestivalEvents.h"

#include "model/DrawRules.h"
#include "model/FestivalRules.h"
#include "server/game/EventCalendar.h"

namespace kestrel::server {
namespace {

// The moment the event's present run opened; refuses while it is closed.
Whole runOpened(const Call& call, int event) {
    const ActivityRow& row = openEvent(call, event);
    // For an event with a closed day each week, this moment is the same throughout a run and so
    // identifies it.
    return call.now - secondsSinceOpened(call, row);
}

} // namespace

void describe(Archive& field, FreeDraw& draw) {
    field("used", draw.used);
}

void describe(Archive& field, Wheel& wheel) {
    field("run", wheel.run);
    field("countedFrom", wheel.countedFrom);
    field("owned", wheel.owned);
    field("diamondSpins", wheel.diamondSpins);
}

void describe(Archive& field, Fiend& fiend) {
    field("run", fiend.run);
    field("summons", fiend.summons);
    field("candies", fiend.candies);
    field("candiesDay", fiend.candiesDay);
    field("blows", fiend.blows);
}

void describe(Archive& field, Dates& dates) {
    field("coins", dates.coins);
    field("coinsDay", dates.coinsDay);
    field("affection", dates.affection);
}

Wheel& wheelOf(Call& call) {
    const Whole opened = runOpened(call, wheelEvent);
    Wheel& wheel = call.own<Wheel>();
    if (wheel.run != opened)
        wheel = {.run = opened, .countedFrom = opened};
    return wheel;
}

WheelTokens tokensDue(const Call& call, const Wheel& wheel) {
    const Whole since = std::max<Whole>(call.now - wheel.countedFrom, 0);
    // After two and a half periods, ready is 2 and periodSeconds is half a period.
    return {since / draws::tokenPeriodSeconds, since % draws::tokenPeriodSeconds};
}

Fiend& fiendOf(Call& call) {
    const Whole opened = runOpened(call, fiendEvent);
    Fiend& fiend = call.own<Fiend>();
    if (fiend.run != opened)
        fiend = {.run = opened};
    // A fresh record has candiesDay -1, so a new run gets candies in this same call. Days that
    // pass without a call are not made up.
    if (fiend.candiesDay < call.day()) {
        fiend.candies += festival::candiesEachDay;
        fiend.candiesDay = call.day();
    }
    return fiend;
}

Dates& datesOf(Call& call) {
    // Called only for its refusal; no run is compared here, so coins and affection carry over.
    openEvent(call, datesEvent);
    Dates& dates = call.own<Dates>();
    if (dates.coinsDay < call.day()) {
        dates.coins += festival::coinsEachDay;
        dates.coinsDay = call.day();
    }
    return dates;
}

} // namespace kestrel::server
