#pragma once

#include "core/Numbers.h"

#include <optional>

// The club's rules that the client shows and the practice server applies: worship, caravans, club skills,
// the club shop, donations and team battles.
namespace kestrel {

struct ConfigData;

// Bonuses and discounts are in parts of this.
inline constexpr Whole bonusUnit = 10'000;
constexpr Whole withBonus(Whole base, int bonus) {
    return base * (bonusUnit + bonus) / bonusUnit;
}

// Worship of the club statue.
namespace Worship {
inline constexpr int freeEachDay = 2;
inline constexpr Whole price = 5; // diamonds, from the third of a day
inline constexpr Whole clubExpEach = 10;
} // namespace Worship

// The day's worships for a VIP level; the hint names what a higher level would give.
struct WorshipCap {
    int worships = 0;
    const char* hint = ""; // a key, "" for none
};
WorshipCap worshipCap(int vip);
// 0 while free.
Whole worshipPrice(int worshippedToday);

// Caravans: five trips of two hours, one after the other.
namespace Caravan {
inline constexpr int trips = 5;
inline constexpr Whole tripSeconds = 2 * 60 * 60;
inline constexpr int openingClubLevel = 2;
inline constexpr Whole goldPerLevel = 2000;
inline constexpr Whole prestigeEach = 10;
inline constexpr Whole clubExpEach = 10;
// Extra interceptions.
inline constexpr int buyingVip = 5;
inline constexpr int mostBought = 10;
inline constexpr Whole interceptionPrice = 10; // diamonds
} // namespace Caravan

// What one trip brings, raised by the caravan's bonus in 1/100 percent.
struct CaravanReward {
    double gold = 0;
    double prestige = 0;
    double clubExp = 0;
};
CaravanReward caravanReward(int playerLevel, Whole expadd);

// Club skills: slot * 100 + level; 0 is nothing learned.
namespace ClubSkills {
inline constexpr int topLevel = 5;
} // namespace ClubSkills
constexpr int clubSkillLevel(int sid) {
    return sid % 100;
}
// The skill that learning in the slot gives next; nothing at the top level.
std::optional<int> nextClubSkill(int slot, int sid);
// The bonus of a learned skill in 1/10000; 0 for none or one that the tables lack.
int clubSkillBonus(const ConfigData& cfg, int sid);

// The club shop: the n-th exchange of a good in a week, and each shop level 5 percent off.
Whole clubShopPrice(int exchangedThisWeek, int shopLevel);

// Donations, by tier from 1.
struct DonationTier {
    int itemId = 0; // what is given: gold or diamonds
    Whole cost = 0;
    Whole funds = 0;
    Whole contribution = 0;
    Whole prestige = 0;
    int lowestVip = 0;
};
std::optional<DonationTier> donationTier(int tier);

// Team battles of five.
namespace TeamBattle {
inline constexpr Whole lowestPower = 1200;
inline constexpr Whole foundingPrice = 50;  // diamonds
inline constexpr Whole replacingPrice = 10; // diamonds
inline constexpr int teamSize = 5;
} // namespace TeamBattle

} // namespace kestrel
