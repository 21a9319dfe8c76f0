#pragma once

#include "server/frame/Call.h"

// The ranking events of mounts, mercenary power and equipment scores, over every player of the realm, the
// computer-run ones among them. A round runs each week from Monday 06:00 until Sunday 22:00 UTC; then its
// lists are final until the next round begins.
namespace kestrel::server {

struct RankingRound {
    Whole number = 0;
    Whole start = 0;
    Whole end = 0;
    bool isOver(Whole now) const { return now >= end; }
};

RankingRound rankingRoundAt(Whole now);

struct MountPlace {
    Whole uid = 0;
    int stage = 0;
    int star = 0;
};

struct PowerPlace {
    Whole uid = 0;
    Whole power = 0;
    int job = 0; // the mercenary's
};

struct EquipPlace {
    Whole uid = 0;
    EquipRecord piece;
};

struct Rankings {
    std::vector<MountPlace> mounts;
    std::vector<PowerPlace> powers;
    std::vector<EquipPlace> equips;
};

void describe(Archive& field, MountPlace& place);
void describe(Archive& field, PowerPlace& place);
void describe(Archive& field, EquipPlace& place);
void describe(Archive& field, Rankings& rankings);

// The first places, strongest first. While the round runs, as things stood up to a minute ago, with the
// caller's own places as they stand; once it is over, as they stood when it ended.
Rankings rankingsNow(Call& call);
// The power of the player's fighting mercenary, 0 without one.
Whole mercenaryPower(Visit& visit, Whole uid);

// The equipment ranking's prizes, by place from 1; mailed to the players who hold the places when the round
// ends.
std::vector<RewardEntry> equipPrizes(int place);
inline constexpr int prizedPlaces = 3;

} // namespace kestrel::server
