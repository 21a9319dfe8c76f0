/*
 * Turns server replies into typed values for the gift code and the honour exchange, and says what
 * a redeemed gift credits. Both readers take their table from reply[2], where lists arrive as
 * separated text and are split here.
 */
#include "features/growth/GrowthCommands.h"

#include "engine/base/Strings.h"

namespace kestrel::command {
namespace {

// Ids joined by ","; a part that is no id, or 0, is left out.
std::vector<Whole> idsOf(std::string_view text) {
    std::vector<Whole> ids;
    for (const std::string& part : split(text, ','))
        if (const std::optional<Whole> id = parseDigits(part); id && *id != 0)
            ids.push_back(*id);
    return ids;
}

} // namespace

// A part that does not read as an id and a count is left out.
GetCdKeyGift::Reply GetCdKeyGift::read(const ReplyReader& reply) {
    const Value& gift = reply[2].table();
    Reply read{gift["coin"].whole(), gift["ug"].whole(), gift["s1"].whole(), {}};
    for (const std::string& part : split(gift["items"].text(), ',')) {
        // "101|5,102,103|0" gives item 101 with count 5 and item 103 with count 0: "102" has one
        // part, while a count of 0 is kept.
        const std::vector<std::string> idAndCount = split(part, '|');
        if (idAndCount.size() != 2)
            continue;
        const std::optional<Whole> id = parseDigits(idAndCount[0]);
        const std::optional<Whole> count = parseDigits(idAndCount[1]);
        if (id && count && *id > 0)
            read.items.push_back({.itemid = toInt(*id), .count = *count});
    }
    return read;
}

Ledger GetCdKeyGift::ledger(const Reply& reply) const {
    Ledger ledger{.announceGrants = false};
    // An amount of 0 makes no grant; the items follow the currencies in the order they were read.
    for (const RewardEntry& amount : {RewardEntry{.itemid = ItemId::gold, .count = reply.coin},
                                      RewardEntry{.itemid = ItemId::diamonds, .count = reply.ug},
                                      RewardEntry{.itemid = ItemId::strengtheningStone, .count = reply.s1}})
        if (amount.count > 0)
            ledger.grants.push_back(amount);
    ledger.grants.insert(ledger.grants.end(), reply.items.begin(), reply.items.end());
    return ledger;
}

// Shared by the opening request and the refresh, so both hand the dialog the same state.
HonourOfferState HonourOfferState::from(const ReplyReader& reply) {
    const Value& offer = reply[2].table();
    return {idsOf(offer["goods"].text()), idsOf(offer["buys"].text()), offer["reset"].integer()};
}

} // namespace kestrel::command
