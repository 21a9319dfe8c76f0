// The top-up events: rewards for the days with a top-up, the first top-up gift, the double rebate, and the
// bonus diamonds and festival tokens of seven tiers. What counts is what the store's payments bought this
// week.
#include "model/RechargeRules.h"
#include "server/game/EventSchedule.h"
#include "server/game/TopUps.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// The values are the events' numbers: requireOpenEvent takes them as they are, and tiersOf adds
// them to firstEventGid to find an event's rows. Reordering the names is harmless, renumbering
// them is not.
enum RechargeEvent { dayRewards = 1, firstGift = 2, doubleRebate = 3, bonusTiers = 6, tokenTiers = 13 };
// isGetFirstGift sends these numbers to the client, so they have to stay as they are.
enum class FirstGiftState { notToppedUp = 0, claimable = 1, claimed = 2 };
constexpr std::size_t namedToppers = 5;

// What the player claimed in one week of the events.
struct WeekClaims {
    static constexpr auto kind = "topUpWeekClaims";
    // The first day of the week the other fields belong to. weekClaims compares it with the
    // current week to tell stale claims from valid ones.
    Whole firstDay = 0;
    // How many day rows were claimed, from the lowest up; the same number is the index of the next
    // row to claim.
    int dayRows = 0;
    // A set, because these tiers can be claimed in any order, whereas the token tiers go one after
    // the other and need just a count.
    std::set<int> bonusTiers;
    int tokenTiers = 0;
};

void describe(Archive& field, WeekClaims& claims) {
    field("firstDay", claims.firstDay);
    field("dayRows", claims.dayRows);
    field("bonusTiers", claims.bonusTiers);
    field("tokenTiers", claims.tokenTiers);
}

// What must outlast the week: weekClaims does not touch this record, so the first gift stays
// claimed and the tokens add up from week to week.
struct Keepsakes {
    static constexpr auto kind = "topUpKeepsakes";
    bool firstGiftClaimed = false;
    Whole tokens = 0;
};

void describe(Archive& field, Keepsakes& kept) {
    field("firstGiftClaimed", kept.firstGiftClaimed);
    field("tokens", kept.tokens);
}

// The weekly reset happens here, on the first access in a new week, by replacing the whole record.
// Code that opened WeekClaims directly could see last week's claims. The result refers to the
// stored record, so changes made through it are kept.
WeekClaims& weekClaims(Call& call) {
    WeekClaims& claims = call.own<WeekClaims>();
    if (claims.firstDay != eventWeekFirstDay(call))
        claims = {.firstDay = eventWeekFirstDay(call)};
    return claims;
}

Whole toppedUpThisWeek(Call& call) {
    return diamondsToppedUpSince(call, eventWeekFirstDay(call));
}

// The rewards of the event's tiers by their `need`, from the lowest.
std::vector<std::vector<const ActivityTierRow*>> tiersOf(const Visit& visit, int event) {
    // The map does both the grouping and the sorting. Rows with needs 2, 1, 2 become two tiers:
    // first the one row for 1, then both rows for 2 in table order. The pointers lead into the
    // configuration table, which therefore has to outlive the result.
    std::map<Whole, std::vector<const ActivityTierRow*>> byNeed;
    for (const ActivityTierRow& row : visit.tables.cfg_activity_tier)
        if (row.gid == firstEventGid + event)
            byNeed[row.need].push_back(&row);
    std::vector<std::vector<const ActivityTierRow*>> tiers;
    for (auto& [need, rows] : byNeed)
        tiers.push_back(std::move(rows));
    return tiers;
}

Json rewardList(const std::vector<const ActivityTierRow*>& rows) {
    Json::Array rewards;
    for (const ActivityTierRow* row : rows)
        rewards.push_back(rewardEntry(row->itemid, row->count));
    return rewards;
}

// Granted whole, as the reward list says.
Json grantAll(Call& call, const std::vector<const ActivityTierRow*>& rows) {
    // Grants and reply are built from the same rows, so the client is told of exactly what was
    // handed out.
    for (const ActivityTierRow* row : rows)
        grant(call, row->itemid, row->count);
    return rewardList(rows);
}

// Day row i rewards i days with a top-up.
Json dayRewardsRecord(Call& call) {
    Json::Array lists;
    for (const auto& rows : tiersOf(call, dayRewards))
        lists.push_back(rewardList(rows));
    // Sends the days reached and the rows claimed side by side; the client can claim as long as
    // the first is greater than the second.
    return done(eventWeekEnd(call), daysToppedUpSince(call, eventWeekFirstDay(call)),
                weekClaims(call).dayRows, lists);
}

Json act1Info(Call& call) {
    requireOpenEvent(call, dayRewards);
    return dayRewardsRecord(call);
}

// The row the client names is ignored: the next unclaimed one is granted, so rows cannot be
// skipped or claimed twice.
Json getStartChargeActReward(Call& call, int /*row*/) {
    requireOpenEvent(call, dayRewards);
    const auto tiers = tiersOf(call, dayRewards);
    int& claimed = weekClaims(call).dayRows;
    // Must come before the indexing below, which has no bounds check of its own. With no rows
    // configured, this refuses at once.
    if (claimed >= static_cast<int>(tiers.size()))
        call.refuse("奖励已全部领取");
    // With 2 rows claimed the next one needs 3 days, so 2 days are refused and 3 pass.
    if (daysToppedUpSince(call, eventWeekFirstDay(call)) <= claimed)
        call.refuse("累计充值天数不足");
    // The index is the old count and the increment follows: with 2 claimed, tiers[2] is granted
    // and the count becomes 3. The record in the reply is built afterwards and so shows the new
    // count.
    const Json rewards = grantAll(call, tiers[claimed++]);
    return done(rewards, dayRewardsRecord(call));
}

Json getStartChargeActAllRewardInfo(Call& call) {
    Json::Array lists;
    for (const auto& rows : tiersOf(call, dayRewards))
        lists.push_back(rewardList(rows));
    return done(lists);
}

// The gift is the event's lowest tier; higher ones would be ignored. Without any rows the result
// is an empty list, since front() on an empty vector is undefined.
std::vector<const ActivityTierRow*> firstGiftRows(const Visit& visit) {
    const auto tiers = tiersOf(visit, firstGift);
    return tiers.empty() ? std::vector<const ActivityTierRow*>{} : tiers.front();
}

Json act2Info(Call& call) {
    requireOpenEvent(call, firstGift);
    constexpr int unread = 0;
    return done(call.now, rewardList(firstGiftRows(call)), unread);
}

// The claimed flag is asked first, otherwise a player who has paid and claimed would be shown as
// claimable again. The test is on vippay and not on this week's top-ups, unlike the other events
// here.
FirstGiftState firstGiftState(Call& call) {
    if (call.own<Keepsakes>().firstGiftClaimed)
        return FirstGiftState::claimed;
    return call.player.vippay > 0 ? FirstGiftState::claimable : FirstGiftState::notToppedUp;
}

Json isGetFirstGift(Call& call) {
    return done(static_cast<int>(firstGiftState(call)));
}

Json getFirstGift(Call& call) {
    requireOpenEvent(call, firstGift);
    if (firstGiftState(call) == FirstGiftState::notToppedUp)
        call.refuse("您还没有充值");
    // exchange sets the flag and returns its former value, so testing and marking are one step and
    // a second request finds it already set.
    if (std::exchange(call.own<Keepsakes>().firstGiftClaimed, true))
        call.refuse("您已经领取该奖励了");
    return done(grantAll(call, firstGiftRows(call)));
}

Json act3Info(Call& call) {
    requireOpenEvent(call, doubleRebate);
    Json::Array toppers;
    for (const std::string& name : weeksTopToppers(call, namedToppers))
        toppers.push_back(Record{{"name", name}});
    // The same player gets the same code all week, and a new one when the week changes: first day
    // 20000 and player 12 give "KF20000-12".
    const std::string code = fmt::format("KF{}-{}", eventWeekFirstDay(call), call.player.uid);
    return done(code, toppedUpThisWeek(call), toppers);
}

Json act6Info(Call& call) {
    requireOpenEvent(call, bonusTiers);
    Record info{{"chargevalue", toppedUpThisWeek(call)}};
    const std::set<int>& claimed = weekClaims(call).bonusTiers;
    // One field for each tier, "charge1" onwards. A 1 means claimed; a tier that was reached but
    // not claimed is 0 as well, and the client has to compare "chargevalue" itself.
    for (int tier = 1; tier <= recharge::tierCount; ++tier)
        info.push_back({fmt::format("charge{}", tier), claimed.contains(tier) ? 1 : 0});
    return done(info, eventWeekEnd(call) - call.now);
}

Json getAct6Reward(Call& call, int tier) {
    requireOpenEvent(call, bonusTiers);
    // Bounds the client's number before it is used as an index further down.
    if (tier < 1 || tier > recharge::tierCount)
        call.refuse("没有这一档奖励");
    // tiersReached is a count of tiers: with 3 reached, tiers 1 to 3 pass this test and tier 4 is
    // refused.
    if (recharge::tiersReached(recharge::bonusThresholds, toppedUpThisWeek(call)) < tier)
        call.refuse("充值未达到这一档");
    // insert reports false when the tier was in the set already, so this line both records the
    // claim and detects a repeated one.
    if (!weekClaims(call).bonusTiers.insert(tier).second)
        call.refuse("您已经领取该奖励了");
    // Tiers count from 1 and the table from 0: tier 1 reads element 0.
    const Whole diamonds = recharge::bonusDiamonds.at(tier - 1);
    grant(call, ItemId::diamonds, diamonds);
    return done(diamonds);
}

Json act13Info(Call& call) {
    requireOpenEvent(call, tokenTiers);
    return done(weekClaims(call).tokenTiers, toppedUpThisWeek(call), eventWeekEnd(call) - call.now);
}

// Only the tier after the last one claimed.
Json getAct13Award(Call& call, int tier) {
    requireOpenEvent(call, tokenTiers);
    int& claimed = weekClaims(call).tokenTiers;
    // With 2 claimed, 3 is the one number accepted. Once the last tier is claimed, the next number
    // exceeds tierCount and is refused too.
    if (tier != claimed + 1 || tier > recharge::tierCount)
        call.refuse("没有这一档奖励");
    if (recharge::tiersReached(recharge::tokenThresholds, toppedUpThisWeek(call)) < tier)
        call.refuse("充值未达到这一档");
    ++claimed;
    const Whole tokens = recharge::tokensOfTier.at(tier - 1);
    // The tokens are added to the lasting record and not granted as an item, so the weekly reset
    // leaves them alone.
    call.own<Keepsakes>().tokens += tokens;
    return done(tokens);
}

} // namespace

void addRechargeEventCommands(Commands& commands) {
    commands.add("Act1Info", act1Info);
    commands.add("getStartChargeActReward", getStartChargeActReward);
    commands.add("getStartChargeActAllRewardInfo", getStartChargeActAllRewardInfo);
    commands.add("Act2Info", act2Info);
    commands.add("isGetFirstGift", isGetFirstGift);
    commands.add("getFirstGift", getFirstGift);
    commands.add("Act3Info", act3Info);
    commands.add("Act6Info", act6Info);
    commands.add("getAct6Reward", getAct6Reward);
    commands.add("Act13Info", act13Info);
    commands.add("getAct13Award", getAct13Award);
}

} // namespace kestrel::server
