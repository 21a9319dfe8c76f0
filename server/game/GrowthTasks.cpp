/*
 * Runs chains of one-off tasks and a series of bonuses for finishing them. The only thing stored
 * is the set of claimed gids; the step on show, its state and the next bonus are derived from that
 * set and the player's present condition at each call. A chain shows its first unclaimed step, so
 * claiming one reveals the next. Lists and claims go through the same helpers, which keeps what is
 * shown and what can be claimed in agreement.
 */
#include "server/game/GrowthTasks.h"

#include "model/FixedTables.h"
#include "server/game/Clubs.h"
#include "server/game/Equipment.h"
#include "server/game/Wallet.h"

#include <algorithm>
#include <functional>
#include <set>

namespace kestrel::server {

namespace {

// A gid is the kind times 1000 plus a number counted from 1: 2003 is the third step of kind 2, and
// 13001 the first bonus. A chain therefore must not use kind 13.
constexpr int gidsOfAKind = 1000;
constexpr int bonusKind = 13;
// The bonuses need 3, 6 and 9 claimed tasks. The chains hold 11 steps in all; with fewer than 9
// the last bonus would be out of reach.
constexpr int tasksForEachBonus = 3;
constexpr int bonusSteps = 3;

namespace Stat {
constexpr int locked = 0, open = 1, claimable = 2;
}

struct GrowthClaims {
    static constexpr auto kind = "growthTasks";
    std::set<int> claimed;
};

void describe(Archive& field, GrowthClaims& claims) {
    field("claimed", claims.claimed);
}

using Progress = Whole (*)(Call&);

struct Reward {
    int itemid;
    Whole count;
};

struct Step {
    std::string_view name; // a text key with the target in {1}
    Whole target;
    std::array<Reward, 2> rewards;
};

// One chain of steps; its kind is the thousands of its gids.
struct Chain {
    int kind;
    // Matters only while the target is unmet: it decides between locked and open.
    int unlockLevel;
    // Read afresh from the player each time, never stored.
    Progress progress;
    std::vector<Step> steps;
};

Whole mapsCleared(Call& call) {
    // A player on map 3 has cleared 2, which meets the first target.
    return call.player.umid - 1;
}
Whole clubJoined(Call& call) {
    return clubOf(clubsOf(call), call.player.uid) ? 1 : 0;
}
Whole diamondsBought(Call& call) {
    // Serves two chains: with a target of 1 as the first purchase, and with 1000 as a running
    // total.
    return call.player.vippay;
}
Whole mountStage(Call& call) {
    return call.player.mountStage;
}
Whole medalsOwned(Call& call) {
    return static_cast<Whole>(call.player.medals.size());
}
Whole oreDug(Call& call) {
    return owned(call.player, ItemId::ore);
}

const std::vector<Chain>& chains() {
    constexpr UnlockLevels unlocks = FixedTables::cfg_playlv;
    // Built at the first call and then shared, so references to its steps stay valid. Claims are
    // stored by position: inserting, removing or reordering steps would make old claims stand for
    // different tasks, while appending a step at a chain's end leaves them intact.
    static const std::vector<Chain> all{
        {2,
         1,
         mapsCleared,
         {{"击败{1}张地图的BOSS", 2, {{{ItemId::gold, 2000}, {ItemId::strengtheningStone, 5}}}},
          {"击败{1}张地图的BOSS", 5, {{{ItemId::gold, 8000}, {ItemId::diamonds, 20}}}},
          {"击败{1}张地图的BOSS", 10, {{{ItemId::gold, 20000}, {ItemId::diamonds, 50}}}}}},
        {3,
         1,
         shopPurchases,
         {{"在装备商店购买{1}次", 1, {{{ItemId::gold, 3000}, {ItemId::strengtheningStone, 10}}}}}},
        {4,
         unlocks.club,
         clubJoined,
         {{"加入{1}个公会", 1, {{{ItemId::diamonds, 30}, {ItemId::gold, 5000}}}}}},
        {5, 1, diamondsBought, {{"首次充值", 1, {{{ItemId::diamonds, 100}, {ItemId::mountStone, 5}}}}}},
        {6,
         1,
         diamondsBought,
         {{"累计充值{1}钻石", 1000, {{{ItemId::diamonds, 200}, {ItemId::skillBook, 5}}}}}},
        {9,
         unlocks.horse,
         mountStage,
         {{"坐骑进阶到{1}阶", 2, {{{ItemId::mountStone, 10}, {ItemId::gold, 5000}}}},
          {"坐骑进阶到{1}阶", 3, {{{ItemId::mountStone, 20}, {ItemId::diamonds, 30}}}}}},
        {10,
         unlocks.soul,
         medalsOwned,
         {{"拥有{1}枚勋章", 3, {{{ItemId::medalToken, 5}, {ItemId::gold, 8000}}}}}},
        {11,
         unlocks.mining,
         oreDug,
         {{"挖到{1}个矿石", 10, {{{ItemId::smallGemBag, 2}, {ItemId::gold, 10000}}}}}},
    };
    return all;
}

int gidOf(int kind, std::size_t step) {
    return kind * gidsOfAKind + static_cast<int>(step) + 1;
}

Json rewardList(const std::array<Reward, 2>& rewards) {
    return listOf(rewards, [](const Reward& reward) { return rewardEntry(reward.itemid, reward.count); });
}

// The first step of the chain not yet claimed, or none once all are.
std::optional<std::size_t> openStep(const GrowthClaims& claims, const Chain& chain) {
    // Steps are taken in order, even if the player already meets a later target.
    for (std::size_t step = 0; step < chain.steps.size(); ++step)
        if (!claims.claimed.contains(gidOf(chain.kind, step)))
            return step;
    return std::nullopt;
}

int statOf(Call& call, const Chain& chain, const Step& step) {
    // Progress is tested before the level, so a reached target is claimable even below the unlock
    // level. It can also be lost again: a player who leaves his club before claiming falls back to
    // open.
    if (chain.progress(call) >= step.target)
        return Stat::claimable;
    return call.player.ulv >= chain.unlockLevel ? Stat::open : Stat::locked;
}

int tasksClaimed(const GrowthClaims& claims) {
    return static_cast<int>(
        std::ranges::count_if(claims.claimed, [](int gid) { return gid / gidsOfAKind != bonusKind; }));
}

int bonusesClaimed(const GrowthClaims& claims) {
    // Whatever is not a task is a bonus, since the set holds no other gids.
    return static_cast<int>(claims.claimed.size()) - tasksClaimed(claims);
}

// The bonus for the tasks of the next few steps: a piece of gear that grows with each bonus.
struct Bonus {
    int gid;
    int needs;
};

std::optional<Bonus> nextBonus(const GrowthClaims& claims) {
    const int claimed = bonusesClaimed(claims);
    if (claimed >= bonusSteps)
        return std::nullopt;
    // With one bonus claimed, the next is gid 13002 and needs 6 tasks. Claimed tasks are not used
    // up by a bonus; the count is a running total.
    return Bonus{bonusKind * gidsOfAKind + claimed + 1, (claimed + 1) * tasksForEachBonus};
}

constexpr Whole bonusDiamonds = 50;

// A purple weapon of the hero's job, twenty levels higher with each bonus.
const EquipRow& bonusPiece(Call& call, int bonusNumber) {
    constexpr int levelStep = 20;
    // Bonuses 1, 2 and 3 ask for levels 20, 40 and 60, whatever the hero's own level.
    return equipTemplate(call.tables, call.player.ujob, EquipType::weapon, bonusNumber * levelStep,
                         Quality::purple);
}

// Takes the eid from bonusPiece, as the claim does, so the previewed weapon is the template later
// granted. For the equipment entry, count holds a record of the piece instead of a number.
Json bonusPreview(Call& call, int bonusNumber) {
    const Record preview{
        {"eid", bonusPiece(call, bonusNumber).eid}, {"pcount", Quality::purple}, {"advp", 0}, {"sock", 0}};
    return Json::Array{Record{{"itemid", ItemId::equipment}, {"count", preview}},
                       rewardEntry(ItemId::diamonds, bonusDiamonds * bonusNumber)};
}

} // namespace

Json::Array growthTaskRecords(Call& call) {
    const GrowthClaims& claims = call.own<GrowthClaims>();
    Json::Array records;
    for (const Chain& chain : chains()) {
        const std::optional<std::size_t> step = openStep(claims, chain);
        // A finished chain drops out of the list.
        if (!step)
            continue;
        const Step& shown = chain.steps[*step];
        records.push_back(Record{{"gid", gidOf(chain.kind, *step)},
                                 {"name", call.text(shown.name, shown.target)},
                                 {"pindex", chain.kind},
                                 {"stat", statOf(call, chain, shown)},
                                 {"gift", rewardList(shown.rewards)}});
    }
    if (const std::optional<Bonus> bonus = nextBonus(claims)) {
        const int number = bonus->gid % gidsOfAKind;
        records.push_back(
            Record{{"gid", bonus->gid},
                   {"name", call.text("成长奖励")},
                   {"pindex", bonusKind},
                   {"stat", tasksClaimed(claims) >= bonus->needs ? Stat::claimable : Stat::locked},
                   {"gift", bonusPreview(call, number)}});
    }
    return records;
}

Record growthTaskCounts(Call& call) {
    const GrowthClaims& claims = call.own<GrowthClaims>();
    const std::optional<Bonus> bonus = nextBonus(claims);
    // With four tasks and one bonus claimed, this gives 6 and 4. After the last bonus, all stays
    // at 9 while now can climb to 11.
    return {{"all", bonus ? bonus->needs : bonusSteps * tasksForEachBonus}, {"now", tasksClaimed(claims)}};
}

Json::Array claimGrowthTask(Call& call, int gid) {
    GrowthClaims& claims = call.own<GrowthClaims>();
    if (gid / gidsOfAKind == bonusKind) {
        const std::optional<Bonus> bonus = nextBonus(claims);
        // The gid must be that of the next bonus, which refuses repeats and skipped bonuses alike.
        // The code below relies on refuse not returning.
        if (!bonus || bonus->gid != gid || tasksClaimed(claims) < bonus->needs)
            call.refuse("未达成");
        claims.claimed.insert(gid);
        const int number = gid % gidsOfAKind;
        // Rises with the bonus number: 50, 100, then 150.
        const Whole diamonds = bonusDiamonds * number;
        grant(call, ItemId::diamonds, diamonds);
        const EquipRecord& piece = putInBag(call, makeEquipment(call, bonusPiece(call, number).eid));
        return {rewardEntry(piece), rewardEntry(ItemId::diamonds, diamonds)};
    }
    for (const Chain& chain : chains()) {
        const std::optional<std::size_t> step = openStep(claims, chain);
        // Only a chain's current step can match. Once 2001 is claimed its chain stands at 2002, so
        // a second request for 2001 matches nothing and ends in the last refusal.
        if (!step || gidOf(chain.kind, *step) != gid)
            continue;
        const Step& claimed = chain.steps[*step];
        if (statOf(call, chain, claimed) != Stat::claimable)
            call.refuse("未达成");
        claims.claimed.insert(gid);
        Json::Array granted;
        for (const Reward& reward : claimed.rewards) {
            granted.push_back(grantEntry(call, reward.itemid, reward.count));
        }
        return granted;
    }
    // Reached by unknown, already claimed and not yet shown gids; no return follows, because
    // refuse does not come back.
    call.refuse("未达成");
}

} // namespace kestrel::server
