// Gift codes: each redeemed once by a player, some spent for everyone or past their day. The code is a secret
// parameter, which the command log masks.
#include "server/game/Wallet.h"

#include <algorithm>
#include <set>

namespace kestrel::server {
namespace {

// 2026-01-01 00:00 UTC.
constexpr Whole newYear2026 = 1'767'225'600;

struct RewardPair {
    int itemid = 0; // 0 for none
    Whole count = 0;
};

// The table below fills these fields by position, so their order matters. Fields left out of a row
// mean no reward, not spent and no expiry.
struct GiftCode {
    std::string_view code;
    Whole coin = 0;
    Whole ug = 0;
    Whole s1 = 0;
    std::array<RewardPair, 2> items{};
    bool spent = false;
    // Unix time; 0 for never.
    Whole expires = 0;
};

constexpr GiftCode giftCodes[] = {
    {"KESTREL2026", 5000, 100, 20, {{{ItemId::mountStone, 5}, {ItemId::skillBook, 3}}}},
    {"NEWHERO", 10000, 0, 0, {{{ItemId::smallGemBag, 2}}}},
    {"DIAMONDRAIN", 0, 200, 0},
    {"F&F+\"25%\"", 2500, 25, 0},
    {"FIRST100", 20000, 500, 0, {}, true},
    {"SPRING2025", 8000, 50, 0, {}, false, newYear2026 - 280 * secondsPerDay},
};

// The closed test's codes, for diamonds and a VIP level.
struct TestCode {
    std::string_view code;
    Whole diamonds;
    int vip;
};

constexpr TestCode testCodes[] = {{"BETAHERO", 500, 3}};

// Both commands record their codes in this one set, so a text counts as used whichever of them
// took it.
struct RedeemedCodes {
    static constexpr auto kind = "giftCodes";
    std::set<std::string> redeemed;
};

void describe(Archive& field, RedeemedCodes& codes) {
    field("redeemed", codes.redeemed);
}

// The fields coin, ug and s1 are paid out as gold, diamonds and strengthening stones. Amounts of
// zero are skipped, as are item pairs whose itemid is 0.
void grantAll(Call& call, const GiftCode& gift) {
    for (const auto& [itemid, count] :
         {std::pair{ItemId::gold, gift.coin}, std::pair{ItemId::diamonds, gift.ug},
          std::pair{ItemId::strengtheningStone, gift.s1}})
        if (count > 0)
            grant(call, itemid, count);
    for (const RewardPair& item : gift.items)
        if (item.itemid != 0)
            grant(call, item.itemid, item.count);
}

// "14|5,15|3", or nothing.
std::string itemsText(const GiftCode& gift) {
    std::string text;
    // The comma goes in front of a pair once the text has content, so a skipped pair leaves no
    // stray separator.
    for (const RewardPair& item : gift.items)
        if (item.itemid != 0)
            text += fmt::format("{}{}|{}", text.empty() ? "" : ",", item.itemid, item.count);
    return text;
}

// The insert both tests and marks: it reports false when the code was already in the set, and then
// the command is refused.
void redeemOnce(Call& call, const std::string& code) {
    if (!call.own<RedeemedCodes>().redeemed.insert(code).second)
        call.refuse("您已经领取过该兑换码");
}

Json getCdKeyGift(Call& call, const std::string& /*platform*/, const Secret& code) {
    // The whole text has to match, including upper and lower case.
    const auto* gift = std::ranges::find(giftCodes, code.text, &GiftCode::code);
    if (gift == std::end(giftCodes))
        call.refuse("兑换码无效");
    if (gift->spent)
        call.refuse("该兑换码已被领完");
    // The code is refused from the very second of expires onwards.
    if (gift->expires != 0 && call.now >= gift->expires)
        call.refuse("该兑换码已过期");
    // The code is marked only after the checks above, so a refusal there does not use it up, and
    // before the grant, so a repeat is refused with nothing paid.
    redeemOnce(call, code.text);
    grantAll(call, *gift);
    // These three are reported even when they are 0, whereas "items" is added only when the gift
    // has some.
    Record granted{{"coin", gift->coin}, {"ug", gift->ug}, {"s1", gift->s1}};
    if (const std::string items = itemsText(*gift); !items.empty())
        granted.push_back({"items", items});
    return done(granted);
}

Json changeCDKEY(Call& call, const Secret& code) {
    const auto* test = std::ranges::find(testCodes, code.text, &TestCode::code);
    if (test == std::end(testCodes))
        call.refuse("兑换码无效");
    redeemOnce(call, code.text);
    grant(call, ItemId::diamonds, test->diamonds);
    // The code raises the VIP level but does not lower it: with a code worth 3, a player at 1 goes
    // to 3 and one at 5 stays at 5.
    call.player.vip = std::max(call.player.vip, test->vip);
    return done(test->diamonds, call.player.vip);
}

} // namespace

void addGiftCodeCommands(Commands& commands) {
    commands.add("getCdKeyGift", getCdKeyGift);
    commands.add("changeCDKEY", changeCDKEY);
}

} // namespace kestrel::server
