/*
 * Computes prices, caps and rewards of the club from plain numbers; only the skill bonus looks
 * into the game data. The functions keep no state, so the client and the practice server get the
 * same answer for the same input.
 */
#include "model/ClubRules.h"

#include "model/ConfigData.h"
#include "model/Ids.h"

#include <algorithm>
#include <array>

namespace kestrel {

WorshipCap worshipCap(int vip) {
    // Tested from the highest level down, since VIP 5 would also pass the test for 2.
    if (vip >= 5)
        return {10, ""};
    if (vip >= 2)
        return {6, "(VIP5额外4次)"};
    return {2, "(VIP2额外4次)"};
}

Whole worshipPrice(int worshippedToday) {
    return worshippedToday < Worship::freeEachDay ? 0 : Worship::price;
}

CaravanReward caravanReward(int playerLevel, Whole expadd) {
    // The whole division drops parts of a percent: 1250 gives 12, a raise of 1.12, and level 10
    // then earns 22400 gold.
    const double raise = 1 + static_cast<double>(expadd / 100) / 100;
    return {.gold = raise * playerLevel * static_cast<double>(Caravan::goldPerLevel),
            .prestige = raise * static_cast<double>(Caravan::prestigeEach),
            .clubExp = raise * static_cast<double>(Caravan::clubExpEach)};
}

std::optional<int> nextClubSkill(int slot, int sid) {
    // The slot counts only here: slot 3 starts at 301, and later steps just add 1 until 305.
    if (sid == 0)
        return slot * 100 + 1;
    if (clubSkillLevel(sid) >= ClubSkills::topLevel)
        return std::nullopt;
    return sid + 1;
}

int clubSkillBonus(const ConfigData& cfg, int sid) {
    return sid == 0 ? 0 : cfg.cfg_club_skill.orBlank(sid).svalue;
}

// Counts that a server sends stop here: the price stops rising past this many exchanges, which no week's
// contribution reaches, and no level takes off more than the whole price.
constexpr Whole mostPricedExchanges = 1'000'000;
constexpr Whole freeShopLevel = 20;

Whole clubShopPrice(int exchangedThisWeek, int shopLevel) {
    const Whole n = std::clamp<Whole>(exchangedThisWeek, 0, mostPricedExchanges);
    // After 2 exchanges the base is 50 * 2 * 3 + 500 = 800; shop level 3 makes it 680.
    const Whole base = 50 * n * (n + 1) + 500;
    if (shopLevel <= 0)
        return base;
    return base * (100 - 5 * std::min<Whole>(shopLevel, freeShopLevel)) / 100;
}

std::optional<DonationTier> donationTier(int tier) {
    static constexpr std::array tiers{
        DonationTier{ItemId::gold, 20'000, 10, 30, 0, 0},
        DonationTier{ItemId::diamonds, 40, 40, 100, 20, 2},
        DonationTier{ItemId::diamonds, 200, 200, 500, 100, 5},
    };
    // Tier 0 must stop here, as the cast below would turn -1 into a huge index.
    if (tier < 1 || tier > static_cast<int>(tiers.size()))
        return std::nullopt;
    return tiers.at(static_cast<std::size_t>(tier - 1));
}

} // namespace kestrel
