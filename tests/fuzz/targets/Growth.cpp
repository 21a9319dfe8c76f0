// What the server tells of growth, the guides and the shops: the replies of their commands, the hints' steps,
// and the id lists of the shop and of the honour exchange.
#include "contracts/growth.h"
#include "contracts/arena.h"
#include "contracts/shop.h"
#include "features/growth/GrowthCommands.h"
#include "features/guide/GuideCommands.h"
#include "features/shop/Commands.h"
#include "features/shop/ShopRecord.h"
#include "model/Gifts.h"
#include "model/HintGuides.h"
#include "tests/fuzz/targets/Player.h"

namespace kestrel::fuzz {
namespace {

// The names under which the steps are looked up. They match the keys of the growth seed that
// begins with "boss".
constexpr std::array hintTypes{"boss", "partner", "delequipnew", "club", "skill"};

// Loads the steps from the reply, then follows each type of hint until it is no longer due.
void followHints(const Value& stepByType) {
    HintGuides hints;
    hints.load(stepByType);
    // The count bounds the walk: a type is shown at most GUIDE_BOSS_MAX_STEP + 1 times, so the
    // loop ends even if a hint stays due. Each round plans the present step before it advances,
    // and isDue is asked again after that.
    for (const char* type : hintTypes)
        for (int shown = 0; shown <= GUIDE_BOSS_MAX_STEP && hints.isDue(type, level); ++shown) {
            hints.plan(type, level);
            hints.advance(type);
        }
}

void readGrowthReply(std::string_view input) {
    answerEach<command::GetAct9Award, command::GetCdKeyGift, command::ChangeCDKEY, command::GetHonorShop,
               command::ResetHonorShop, command::BuyHonorShop, command::LevelGiftsInfo, command::DailyHelper,
               command::BuyCoin, command::BuyCoinAll, command::GetMcardInfo, command::GetShopnew>(input);

    const Value payload = Value::parse(input);
    // Elements count from 1, so the steps are the second element of the reply and the task counts
    // the fifth, which is {"all":9,"now":"3"} in the sixth seed.
    followHints(payload[2]);
    GrowthTaskCounts::from(payload[5]);
}

// A plain search from the front, so the ids need no order and may repeat.
bool holds(const std::vector<Whole>& ids, Whole id) {
    return std::ranges::find(ids, id) != ids.end();
}

// The shop as its screen shows it: the goods for sale with their prices, then each bought in turn.
void readShop(std::string_view input) {
    const Value payload = Value::parse(input);
    ShopRecord shop = ShopRecord::from(payload[2]);
    shopRate(shop.n);
    // Asks about the reset to come, not the last one made: a reset of 2 in the reply asks for the
    // third.
    resetUg(shop.reset + 1);
    // Taken once, before anything is bought. Marking goods as bought in the loop below therefore
    // does not change the list that it walks.
    const std::vector<Whole> forSale = shop.forSale();
    // Both halves matter. In the first seed 3012101 is among the goods and also among the buys, so
    // it must not be for sale.
    require("what is for sale is offered and not bought", [&] {
        return std::ranges::all_of(
            forSale, [&](Whole id) { return holds(shop.goods, id) && !shop.buys.contains(id); });
    });
    for (const Whole goodsId : forSale) {
        const ShopGoods goods = ShopGoods::decode(goodsId);
        // Goods without a price count as 0, so the spending still has a number to work on. Goods
        // that are no item are counted under ItemId::equipment instead of their ceid.
        shop.n += shopSpending(goods.price(tables(), shop.rules, level).value_or(0), goods.forDiamonds,
                               goods.isItem ? goods.ceid : ItemId::equipment, level);
        // A third element in the reply is passed along with each purchase, 1101425 in the second
        // seed. Without one, markBought is given nothing, which differs from being given 0.
        shop.markBought(goodsId, payload[3].present() ? std::optional(payload[3].whole()) : std::nullopt);
    }
    // Asked a second time because n has grown with each purchase.
    shopRate(shop.n);
}

// The honour exchange as its dialog shows it: the goods not yet bought, each with its item and price.
void readHonourOffer(std::string_view input) {
    // Declared outside the try so that the checks after it are not covered by the catch. Only a
    // ReplyError while reading counts as a refusal and ends the function quietly.
    command::HonourOfferState offer;
    try {
        offer = command::GetHonorShop::read(ReplyReader(command::GetHonorShop::name, Value::parse(input)));
    } catch (const ReplyError&) {
        return;
    }
    // Zero, negative numbers, empty places and letters may all stand in the text, as in "0,x,,-4",
    // and none of them may end up in either list as an id that is not above 0.
    for (const std::vector<Whole>* ids : {&offer.goods, &offer.buys})
        require("an id list holds only ids",
                [&] { return std::ranges::all_of(*ids, [](Whole id) { return id > 0; }); });
    // Bought goods are passed over. In the first seed 1400200 is on both lists, so only 800100 and
    // 2900300 are looked up.
    for (const Whole goodsId : offer.goods)
        if (!holds(offer.buys, goodsId))
            honour::goodOf(honour::itemOf(goodsId));
    honour::refreshPrice(offer.reset + 1);
}

} // namespace

// The items of the second seed try the pairs' edges: a count that is a letter, a missing id, and a
// third part where two belong.
Target growthReplyTarget() {
    return {
        {R"([1, [{"itemid":8,"count":3}, {"itemid":29,"count":"100"}], 5, 2])",
         R"([1, {"coin":500,"ug":"20","s1":3,"items":"8|3,14|x,|2,9|1|1,100|5"}])",
         R"([1, {"goods":"800100,1400200,0,x,","buys":"800100","reset":"2"}])",
         R"([1, {"itemid":8,"count":1,"buyeid":800100}, 30])",
         R"([1, 3, 5, [{"itemid":8,"count":3}, {"itemid":1,"count":{"eid":11012,"pcount":2}}]])",
         R"([1, {"1":{"count":2},"12":{"count":"3"},"x":{"count":1},"99":{"count":4}}, 0, 0, {"all":9,"now":"3"}])",
         R"([1, [{"count":1}, {"count":"2"}, {}]])",
         R"([1, {"boss":2,"partner":0,"delequipnew":"0","club":1,"skill":0}])",
         R"([1, 20000, {"uid":4,"ug":30,"ucoin":9000,"buycoin":2}])", R"([1, 12, "0"])"},
        readGrowthReply};
}

// The third seed names its one bought id twice and leaves out the reset, n and v.
Target shopTarget() {
    return {
        {R"([1, {"reset":2,"n":"300","v":1,"goods":"1101215,3012101,2,x,,-5,80001013","buys":"3012101"}])",
         R"([1, {"reset":0,"n":0,"v":2,"goods":"1101125,1101225,1101325","buys":""}, 1101425])",
         R"([1, {"goods":"110129","buys":"110129,110129"}])"},
        readShop};
}

// The third seed gives the goods as a bare number instead of a text, and has neither buys nor
// reset.
Target honourTarget() {
    return {{R"([1, {"goods":"800100,1400200,2900300,0,x,,-4","buys":"1400200","reset":3}])",
             R"([1, {"goods":"","buys":"","reset":"0"}])", R"([1, {"goods":800100}])"},
            readHonourOffer};
}

} // namespace kestrel::fuzz
