// The level gifts: one for each of fourteen levels, claimed in order.
#include "model/LevelMilestones.h"
#include "server/game/Equipment.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// A single counter per player holds the whole state: gifts are claimed strictly in order, so the
// number claimed also tells which gift is next. The level decides how many gifts are within reach,
// and getAct9award hands out one per call while the counter is below that. The preview and the
// claim read the same table through plainRewards and pieceOf, so a change to the table reaches
// both.
struct LevelGiftClaims {
    static constexpr auto kind = "levelGifts";
    int claimed = 0;
};

void describe(Archive& field, LevelGiftClaims& claims) {
    field("claimed", claims.claimed);
}

struct GiftContent {
    Whole gold = 0;
    Whole diamonds = 0;
    Whole stones = 0;
    // An orange piece of the hero's job at the gift's level, of this type; 0 for none.
    int pieceType = 0;
};

// Gift n at position n - 1.
constexpr std::array<GiftContent, milestones::giftCount> gifts{{
    {5000, 20, 10, 0},
    {8000, 20, 0, EquipType::weapon},
    {10000, 30, 15, 0},
    {10000, 30, 0, EquipType::clothes},
    {15000, 40, 20, 0},
    {15000, 40, 0, EquipType::helmet},
    {20000, 50, 25, 0},
    {20000, 50, 0, EquipType::weapon},
    {25000, 60, 30, 0},
    {25000, 60, 0, 0}, // with the VIP points
    {30000, 80, 35, 0},
    {30000, 80, 0, EquipType::clothes},
    {40000, 100, 40, 0},
    {50000, 150, 0, EquipType::weapon},
}};

// Call this only for a gift whose pieceType is not 0, as both callers check. The piece depends on
// the hero's current job and on the gift's level, not on the player's.
const EquipRow& pieceOf(Call& call, int gift) {
    return equipTemplate(call.tables, call.player.ujob, gifts[gift - 1].pieceType,
                         milestones::giftLevel(gift), Quality::orange);
}

// The rewards other than the piece, with zero amounts left out. Gift 2 gives 8000 gold and 20
// diamonds and no stones.
std::vector<std::pair<int, Whole>> plainRewards(int gift) {
    const GiftContent& content = gifts[gift - 1];
    std::vector<std::pair<int, Whole>> rewards;
    for (const auto& reward :
         {std::pair{ItemId::gold, content.gold}, std::pair{ItemId::diamonds, content.diamonds},
          std::pair{ItemId::strengtheningStone, content.stones}})
        if (reward.second > 0)
            rewards.push_back(reward);
    // The VIP points are not in the table, so they are added for their one gift here.
    if (gift == milestones::vipGift)
        rewards.emplace_back(ItemId::vipPoints, milestones::vipGiftPoints);
    return rewards;
}

Json::Array preview(Call& call, int gift) {
    Json::Array rewards;
    if (gifts[gift - 1].pieceType != 0) {
        // The preview describes the piece by its template's eid with no advancement and no socket;
        // no equipment is made.
        const Record piece{
            {"eid", pieceOf(call, gift).eid}, {"pcount", Quality::orange}, {"advp", 0}, {"sock", 0}};
        rewards.push_back(Record{{"itemid", ItemId::equipment}, {"count", piece}});
    }
    for (const auto& [itemid, count] : plainRewards(gift))
        rewards.push_back(rewardEntry(itemid, count));
    return rewards;
}

Json act9Info(Call& call) {
    const int claimed = call.own<LevelGiftClaims>().claimed;
    const int reachable = milestones::giftsWithin(call.player.ulv);
    // Gifts count from 1, so claimed + 1 is the next one. Once all are claimed there is none to
    // show, and the list is empty.
    return done(claimed, reachable,
                claimed < milestones::giftCount ? preview(call, claimed + 1) : Json::Array{});
}

Json getAct9award(Call& call) {
    // A reference, so that the increment below changes the stored counter.
    int& claimed = call.own<LevelGiftClaims>().claimed;
    // With 3 claimed and 5 within reach, gift 4 is handed out; with 3 claimed and 3 within reach,
    // the claim is refused.
    if (claimed >= milestones::giftsWithin(call.player.ulv))
        call.refuse("等级不足，无法领取");
    const int gift = ++claimed;
    Json::Array granted;
    // Here the piece is really made and put in the bag, and the answer shows what putInBag
    // returned.
    if (gifts[gift - 1].pieceType != 0)
        granted.push_back(rewardEntry(putInBag(call, makeEquipment(call, pieceOf(call, gift).eid))));
    for (const auto& [itemid, count] : plainRewards(gift)) {
        // VIP points go through addVipPoints and not through grant, but are listed in the answer
        // like the rest.
        if (itemid == ItemId::vipPoints)
            addVipPoints(call, count);
        else
            grant(call, itemid, count);
        granted.push_back(rewardEntry(itemid, count));
    }
    return done(granted);
}

} // namespace

void addLevelGiftCommands(Commands& commands) {
    commands.add("Act9Info", act9Info);
    commands.add("getAct9award", getAct9award);
}

} // namespace kestrel::server
