// The equipment shop, restocked each day and when sold out, and gold for diamonds.
#include "model/ShopGoods.h"
#include "server/game/Clubs.h"
#include "server/game/Equipment.h"
#include "server/game/GrowthTasks.h"
#include "server/game/Hero.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// Sent to the client as "v"; buyEquipZr charges by PriceRules::old, and the two have to agree for
// the shown price to be the one paid.
constexpr int oldPriceRules = 1;
constexpr int boughtStatus = 2;
constexpr int plainPlaces = 6;
constexpr int seniorPlaces = 3;
constexpr int lowestLevelSold = 10;
constexpr int lastEquipType = 8;
constexpr int gemColoursSold = 4;

// Lives for a day through ownToday. Each entry of goods is one place of the shop packed into a
// number, and refreshes counts the day's paid restocks, which set the price of the next.
struct Stock {
    static constexpr auto kind = "shop";

    std::vector<Whole> goods;
    int refreshes = 0;
};

void describe(Archive& field, Stock& stock) {
    field("goods", stock.goods);
    field("refreshes", stock.refreshes);
}

// Kept apart from Stock because it must survive the day: the spending adds up for good and sets
// the rate that lucky applies.
struct Custom {
    static constexpr auto kind = "shopCustom";

    double spending = 0;
};

void describe(Archive& field, Custom& custom) {
    field("spending", custom.spending);
}

// The shop's rate multiplies every lucky chance.
bool lucky(Call& call, double chance) {
    // The rate is a percentage: at 100 a chance stands as written, at 150 a chance of 0.04 becomes
    // 0.06.
    return call.random.chance(chance * static_cast<double>(shopRate(call.own<Custom>().spending)) / 100);
}

ShopGoods piece(Call& call, int star, bool forDiamonds) {
    // From the configured partner level on, about a quarter of the pieces are for a job drawn at
    // random instead of the player's own.
    const bool forMercenary = call.player.ulv >= call.tables.cfg_playlv.partner && call.random.chance(0.25);
    const int job = forMercenary ? call.random.between(JobId::warrior, JobId::mage) : call.player.ujob;
    // A piece lies from 4 levels below to 5 above the player, within the levels sold. At level 8
    // the draw is 4 to 13, and what falls below 10 is raised to 10.
    const int level =
        std::clamp(call.player.ulv + call.random.between(-4, 5), lowestLevelSold, ConfigData::getMaxLv());
    // Templates are looked up at orange at most. The goods keep the uncapped star, and that is how
    // buyEquipZr later knows to roll an artifact.
    const EquipRow& row = equipTemplate(call.tables, job, call.random.between(1, lastEquipType), level,
                                        std::min(star, Quality::orange));
    return {.empty = false, .forDiamonds = forDiamonds, .star = star, .ceid = row.eid};
}

ShopGoods gem(Call& call, int level) {
    const int id = ItemId::gem(call.random.between(1, gemColoursSold), level);
    return {.empty = false, .forDiamonds = true, .star = level, .isItem = true, .ceid = id};
}

ShopGoods goodsFor(Call& call, int place) {
    // Places 0 to 2 fall to the default and are the ones sold for gold; the others cost diamonds.
    // Places 6 to 8 are reached just for players with a VIP level.
    switch (place) {
    case 3:
        return gem(call, 3);
    case 4:
        return piece(call, Quality::purple, true);
    case 5:
    case 7:
        return piece(call, lucky(call, 0.04) ? ShopGoods::artifactStar : Quality::orange, true);
    case 6:
        return gem(call, 4);
    case 8:
        return piece(call, ShopGoods::artifactStar, true);
    default:
        return piece(call, Quality::purple, false);
    }
}

void restock(Call& call, Stock& stock) {
    stock.goods.clear();
    // 6 places, or 9 with a VIP level.
    for (int place = 0; place < plainPlaces + (call.player.vip > 0 ? seniorPlaces : 0); ++place) {
        ShopGoods goods = goodsFor(call, place);
        goods.place = place;
        // The rolls run in order and a later one happens only if those before it failed. At rate
        // 100 that gives 1% for 1, 0.99 x 0.08 = 7.9% for 5, and about 16.4% for 8; the remainder
        // is full price.
        goods.discount = lucky(call, 0.01)   ? 1
                         : lucky(call, 0.08) ? 5
                         : lucky(call, 0.18) ? 8
                                             : ShopGoods::fullPrice;
        // Encoded last, when place and discount are set. This number is what the client sends back
        // to buy, so all that determines the purchase has to be in it.
        stock.goods.push_back(goods.encode());
    }
}

Stock& todaysStock(Call& call) {
    Stock& stock = call.ownToday<Stock>();
    // all_of is true for an empty list, so one test covers both a new day's record and a shop
    // where every place is sold.
    if (std::ranges::all_of(stock.goods, [](Whole id) { return ShopGoods::decode(id).empty; }))
        restock(call, stock);
    return stock;
}

Json getShopnew(Call& call) {
    const Stock& stock = todaysStock(call);
    return done(Record{{"reset", stock.refreshes},
                       {"ts", call.now},
                       {"n", toWhole(call.own<Custom>().spending)},
                       {"v", oldPriceRules},
                       {"goods", commaList(stock.goods)},
                       {"buys", ""}});
}

Json resetShop(Call& call) {
    Stock& stock = todaysStock(call);
    // The count rises before the price is looked up, so the day's first reset costs resetUg(1).
    charge(call, ItemId::diamonds, resetUg(++stock.refreshes));
    restock(call, stock);
    return getShopnew(call);
}

Json buyEquipZr(Call& call, Whole goodsId) {
    std::vector<Whole>& offered = todaysStock(call).goods;
    // The id comes from the client and is decoded whether or not it is on offer. Nothing may be
    // charged or granted on its word until it is found in today's stock and has a price.
    const auto cell = std::ranges::find(offered, goodsId);
    const ShopGoods goods = ShopGoods::decode(goodsId);
    const auto price = goods.price(call.tables, PriceRules::old, call.player.ulv);
    if (cell == offered.end() || !price)
        call.refuse("该商品已售出");
    // The sold place is overwritten with a blank and not removed: the other places keep their
    // positions, and todaysStock can see when all are sold.
    charge(call, goods.forDiamonds ? ItemId::diamonds : ItemId::gold, *price);
    *cell = ShopGoods{.place = goods.place}.encode();

    Json receipt;
    int pieceLevel = 0;
    if (goods.isItem) {
        receipt = grantEntry(call, goods.ceid, goods.num);
    } else {
        EquipRecord bought = makeEquipment(call, goods.ceid);
        // The artifact is rolled before the piece goes into the bag, so that the stored piece has
        // the result.
        if (goods.star == ShopGoods::artifactStar)
            rollArtifact(call, bought);
        pieceLevel = bought.lv;
        receipt = rewardEntry(putInBagIfRoom(call, bought));
    }
    receipt.set("price", *price);
    receipt.set("buytype", goods.forDiamonds ? ItemId::diamonds : ItemId::gold);
    // Added after the sale, so a purchase influences later stock and not the goods already on
    // offer. For an item the piece level stays 0.
    call.own<Custom>().spending +=
        shopSpending(*price, goods.forDiamonds, goods.isItem ? goods.ceid : ItemId::equipment, pieceLevel);
    return list(boughtStatus, receipt, *cell);
}

const BuyCoinRow* nextGoldPurchase(const Call& call) {
    const int bought = call.player.today.buycoin;
    // Null means the day's allowance is used up: with an allowance of 3, purchases 0, 1 and 2 get
    // a tier and the next does not. Callers have to test for it.
    return bought < call.vip().buycoin ? goldPurchaseTier(call.tables, bought) : nullptr;
}

Whole buyGoldOnce(Call& call) {
    // The tier is taken before the count rises, so price and amount belong to the same purchase.
    const BuyCoinRow* tier = nextGoldPurchase(call);
    if (!tier)
        call.refuse("今日购买次数已用完");
    charge(call, ItemId::diamonds, tier->price);
    ++call.player.today.buycoin;
    const Whole gold =
        goldPurchaseAmount(*tier, call.player.ulv, clubSkillBonusOf(call, goldPurchaseClubSkill));
    grant(call, ItemId::gold, gold);
    return gold;
}

Json buyCoin(Call& call) {
    const Whole gold = buyGoldOnce(call);
    return done(gold, playerRecord(call));
}

// As many as are left and the player can pay for.
Json buyCoinAll(Call& call) {
    // The first purchase is made outside the loop, so a player with none left gets a refusal and
    // not a reply of 0 gold.
    Whole gold = buyGoldOnce(call);
    // Asked anew each time, since every purchase raises the day's count, which may move the tier
    // and its price, and lowers the diamonds left.
    while (nextGoldPurchase(call) && nextGoldPurchase(call)->price <= call.player.ug)
        gold += buyGoldOnce(call);
    return done(gold, playerRecord(call));
}

} // namespace

// A yes or no as 1 or 0, not a number of purchases: it turns 1 with the first spending and stays
// there.
Whole shopPurchases(Call& call) {
    return call.own<Custom>().spending > 0 ? 1 : 0;
}

void addShopCommands(Commands& commands) {
    commands.add("getShopnew", getShopnew);
    commands.add("resetShop", resetShop);
    commands.add("buyEquipZr", buyEquipZr);
    commands.add("buyCoin", buyCoin);
    commands.add("buyCoinAll", buyCoinAll);
}

} // namespace kestrel::server
