// How far the player has come through the tutorial, the feature prompts and the one-shot tips.
#include "model/DailyChecklist.h"
#include "server/game/Caravans.h"
#include "server/game/DailyAllowances.h"

namespace kestrel::server {
namespace {

// Most of these commands move a progress marker kept on the player, and dailyHelper computes what
// the day still allows from the VIP row and the day's counters. The tutorial step stops at its
// finished value, and the prompt counters rise by one per call. Hints live in a map by name, which
// getGuideInfo returns whole and viewGuide updates one entry at a time.
constexpr int tutorialFinished = 4;
constexpr int bossHints = 6;

Json addGuidestep(Call& call) {
    call.player.guide = std::min(call.player.guide + 1, tutorialFinished);
    return done();
}

Json exitNewPlayerGuide(Call& call) {
    call.player.guide = tutorialFinished;
    return done();
}

// The member pointer picks the counter, so one body serves the three commands registered with it
// below.
template <int Player::*index>
Json advancePrompt(Call& call) {
    ++(call.player.*index);
    return done();
}

Json getGuideInfo(Call& call) {
    return done(call.player.hints);
}

Json viewGuide(Call& call, const std::string& type) {
    const auto hint = call.player.hints.find(type);
    // Only hints already in the player's map can be viewed; an unknown type is refused and does
    // not create an entry.
    if (hint == call.player.hints.end())
        call.refuse("没有这条提示");
    // The boss hint counts its views up to bossHints, so a sixth view gives 6 and a seventh leaves
    // it there. Other hints are merely marked as seen with 1.
    hint->second = type == "boss" ? std::min(hint->second + 1, bossHints) : 1;
    return done();
}

// Use can exceed the allowance, for instance 5 used of 3, and that gives 0 and not -2.
int allowanceLeft(int allowance, int used) {
    return std::max(0, allowance - used);
}

// [1, {row: {count}}]: what the player's day has left of each row that the checklist lists.
Json dailyHelper(Call& call) {
    using namespace checklist;
    const Player& player = call.player;
    const VipRow& vip = call.vip();
    // A start time other than 0 means that the caravan has set out, which leaves no escort for the
    // day.
    const bool escorted = caravanOf(call, player.uid).startts != 0;
    const std::pair<Row, int> counts[] = {
        {quickBattles, allowanceLeft(vip.quickpve, player.today.pvequick)},
        {bossSweeps, std::max(0, player.pvb)},
        {coinPurchases, allowanceLeft(vip.buycoin, player.today.buycoin)},
        {clubWorships, worshipsLeft(call)},
        {caravanEscorts, escorted ? 0 : caravansADay},
        {caravanInterceptions, interceptionsLeft(call)},
        {eliteSweeps, eliteSweepsLeft(call)},
        {sweepPurchases, allowanceLeft(vip.buypvb, player.today.pvbbuy)},
    };
    Record rows;
    for (const auto& [row, count] : counts)
        rows.emplace_back(std::to_string(row), Record{{"count", count}});
    return done(rows);
}

} // namespace

void addGuideCommands(Commands& commands) {
    commands.add("addGuidestep", addGuidestep);
    commands.add("exitNewPlayerGuide", exitNewPlayerGuide);
    commands.add("updateGuideIndex", advancePrompt<&Player::guideIndex>);
    commands.add("updateGuideIndex2", advancePrompt<&Player::guideIndex2>);
    commands.add("updateGuideIndex3", advancePrompt<&Player::guideIndex3>);
    commands.add("getGuideInfo", getGuideInfo);
    commands.add("viewGuide", viewGuide);
    commands.add("dailyHelper", dailyHelper);
}

} // namespace kestrel::server
