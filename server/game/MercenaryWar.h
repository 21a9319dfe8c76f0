#pragma once

#include "model/MercenaryContests.h"
#include "server/fight/Fight.h"
#include "server/frame/Call.h"

// The mercenary war's ladder and its battles: the three mercenaries of each player fight in the order he
// sets, and now and then a computer-run player near a player's rank challenges him.
namespace kestrel::server::war {

struct WarLadder {
    static constexpr auto kind = "petWarLadder";
    std::vector<Whole> uids; // the first is rank 1

    Whole rankOf(Whole uid) const {
        const auto found = std::ranges::find(uids, uid);
        return found == uids.end() ? 0 : found - uids.begin() + 1;
    }
    Whole at(Whole rank) const { return uids.at(static_cast<std::size_t>(rank - 1)); }
    Whole size() const { return std::ssize(uids); }
};

// The jobs of the mercenaries, from the first to fight to the last.
struct LineUp {
    static constexpr auto kind = "petWarLineUp";
    std::vector<int> jobs{JobId::all.begin(), JobId::all.end()};
};

void describe(Archive& field, WarLadder& ladder);
void describe(Archive& field, LineUp& lineUp);

const WarRewardRow& rewardOf(const Visit& visit, Whole rank);
// The daily reward of a rank, as a reward list.
Json awardsOf(const Visit& visit, Whole rank);
// The jobs of the player's mercenaries, in his order.
std::vector<int> lineUpOf(Visit& visit, const Player& player);
Whole mercenariesPower(Visit& visit, const Player& player);
// The computer-run players with mercenaries, the strongest first, from the first time that it is opened.
WarLadder& warLadder(Visit& visit);

struct Battle {
    std::vector<FightOutcome> stages;
    bool challengerWon = false;
    bool challengerAbove = false;
};

// Each of the defender's mercenaries is a stage, in his order; the challenger wins by winning every stage,
// and a winner from below takes the loser's rank.
Battle fightOnLadder(Visit& visit, const Player& challenger, const Player& defender);
// Into the defender's log, for its replay.
void keepDefence(Visit& visit, const Player& challenger, const Player& defender, const Battle& battle,
                 Whole at);
// The computer-run players' challenges that have come due since the player's last visit; the first visit
// finds none yet.
void receiveChallenges(Call& call);

} // namespace kestrel::server::war
