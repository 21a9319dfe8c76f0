#include "tests/server/SimulatedPlayer.h"

#include "model/EquipRules.h"
#include "model/ForgeRules.h"
#include "server/game/Equipment.h"
#include "server/game/Hero.h"
#include "server/game/Mercenaries.h"

namespace kestrel::server {
namespace {

// What the client's countdown adds to the time that the server allows.
constexpr double countdownSeconds = 2;

void wearIfBetter(Call& call, Whole wearer, int job, const EquipRecord& piece) {
    if (piece.isEquiped() || !piece.isJobFit(job) || !isWearableAt(piece, call.player.ulv))
        return;
    auto worn = wornBy(call.player, wearer);
    const auto score = [&worn](int slot) { return worn[slot].score; };
    const SlotPair slots = slotsOfType(piece.etype);
    const int weaker = std::ranges::min(slots.first, slots.second, {}, score);
    if (piece.score > score(weaker))
        wear(call, wearer, piece.eid, piece.etype, euserOfSlot(weaker));
}

Whole partyPower(const Player& player) {
    const int job = player.ujob % JobId::mage + 1;
    return heroPower(tables(), player) +
           (player.partnerid != 0 ? powerOf(mercenaryPanel(tables(), player, job)) : 0);
}

} // namespace

void SimulatedPlayer::playOneRound() {
    const Value record = ask("pve", ConfigData::getMaxLv())[2];
    if (record["type"].text() == "pve") {
        ++battles;
        battlesWon += record["log"][1].integer() == 1 ? 1 : 0;
    }
    clock.advance(record["battletime"].number() + countdownSeconds);
    wearTheBest();
    challengeBosses();
}

double SimulatedPlayer::playUntilLevel(int level) {
    while (player().ulv < level && clock.steady() < secondsPerDay)
        playOneRound();
    return clock.steady() / 60;
}

void SimulatedPlayer::wearTheBest() {
    server.act(account, [](Call& call) {
        Player& player = call.player;
        const int job = player.ujob % JobId::mage + 1;
        player.partnerid = player.mercenaries.empty() ? 0 : mercenaryId(job);
        for (const auto& [eid, piece] : player.equips) {
            wearIfBetter(call, theHero, player.ujob, piece);
            if (player.partnerid != 0)
                wearIfBetter(call, player.partnerid, job, piece);
        }
    });
    const Player dressed = player();
    for (const auto& [eid, piece] : dressed.equips)
        if (!piece.isEquiped())
            ask("sellEquip", eid);
}

void SimulatedPlayer::strengthen() {
    const auto cost = [](const auto& entry) {
        const auto step = nextStrengthening(tables(), entry.second);
        return step ? step->stones : std::numeric_limits<Whole>::max();
    };
    for (bool paid = true; paid;) {
        const Player now = player();
        paid = ask("upEquip", std::ranges::min_element(now.equips, {}, cost)->first).succeeded();
    }
}

void SimulatedPlayer::visitAndLeave() {
    for (int round = 0; round < 5; ++round) {
        playOneRound();
        strengthen();
    }
    clock.advance(8 * secondsPerHour);
}

void SimulatedPlayer::challengeBosses() {
    for (Player now = player(); now.pvb > 0; now = player()) {
        const BossRow* boss = tables().cfg_boss.find(now.umid);
        if (!boss || partyPower(now) < boss->zhanli)
            return;
        ++challenges;
        if (fight("pvb", now.umid).resultData.result != BattleResult::win)
            return;
    }
}

} // namespace kestrel::server
