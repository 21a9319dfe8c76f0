/*
 * Turns a mail of the server's list into a MailRecord, reading its fields by key and its further
 * items from one text.
 */
#include "model/MailRecord.h"

#include "engine/base/Strings.h"

namespace kestrel {
namespace {

// The number is cast straight to the enum, so throneContest must remain its highest value. A
// number outside the range leaves the kind empty, and the mail is still read.
std::optional<MailKind> mailKindOf(Whole mtype) {
    constexpr Whole lastKind = static_cast<Whole>(MailKind::throneContest);
    if (mtype < 0 || mtype > lastKind)
        return std::nullopt;
    return static_cast<MailKind>(mtype);
}

} // namespace

std::vector<ItemCount> parseItemCounts(std::string_view text) {
    std::vector<ItemCount> counts;
    for (const std::string& pair : split(text, ',')) {
        if (pair.empty())
            continue;
        // A missing count reads as 0, and empty pairs are passed over: "5|3,,7" gives item 5 with
        // count 3 and item 7 with count 0.
        const std::vector<std::string> parts = split(pair, '|');
        counts.push_back({toInt(toWhole(parts.at(0))), parts.size() > 1 ? toWhole(parts[1]) : 0});
    }
    return counts;
}

MailRecord MailRecord::from(const Value& record) {
    return {.mid = record["mid"].whole(),
            .kind = mailKindOf(record["mtype"].whole()),
            .mtitle = record["mtitle"].text(),
            .mcontent = record["mcontent"].text(),
            .ts = record["ts"].whole(),
            .ucoin = record["ucoin"].whole(),
            .ug = record["ug"].whole(),
            .us = record["us"].whole(),
            .itemid = record["itemid"].integer(),
            .count = record["count"].whole(),
            .items = parseItemCounts(record["items"].text())};
}

} // namespace kestrel
