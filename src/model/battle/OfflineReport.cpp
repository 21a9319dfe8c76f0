/*
 * Reads the report of unattended battles and the record of a found chest, and derives the lost and
 * dropped totals from them. Counts that make no sense are brought into range on reading or by
 * saturating sums.
 */
#include "model/battle/OfflineReport.h"

#include "model/Amounts.h"

#include <numeric>

namespace kestrel {
namespace {

OfflineReport::PieceCounts readCounts(const Value& list) {
    OfflineReport::PieceCounts counts{};
    int position = 0;
    // The log's list starts at 1 and the array at 0, so quality 0 is read from position 1 and
    // quality 2 from position 3. A negative count becomes 0.
    for (Whole& count : counts)
        count = std::max<Whole>(list[++position].whole(), 0);
    return counts;
}

} // namespace

OfflineReport OfflineReport::from(const Value& log) {
    OfflineReport report{.offlinetime = log["offlinetime"].number(),
                         .mapid = log["mapid"].integer(),
                         .battletime = log["battletime"].whole(),
                         .win = log["win"].whole(),
                         .oldlv = log["oldlv"].integer(),
                         .newlv = log["newlv"].integer(),
                         .addexp = log["addexp"].whole(),
                         .addcoin = log["addcoin"].whole(),
                         .adds1 = log["adds1"].whole(),
                         .equips = log["equips"].listOf(EquipRecord::from),
                         .dropequip = readCounts(log["dropequip"]),
                         .sellequip = readCounts(log["sellequip"]),
                         .sid = log["sid"].listOf([](const Value& id) { return id.integer(); })};
    // Drops the ids that are 0, so 5, 0, 7 becomes 5, 7.
    std::erase(report.sid, 0);
    return report;
}

Whole OfflineReport::lost() const {
    return saturatingSubtract(battletime, win);
}

Whole OfflineReport::dropped() const {
    // The typed zero makes the sum run in Whole; a plain 0 would make the accumulator an int.
    return std::accumulate(dropequip.begin(), dropequip.end(), Whole{0}, saturatingAdd);
}

FoundChest FoundChest::from(const Value& record) {
    return {std::max(record["box"].integer(), 0), record["boxitem"].integer(), record["boxcount"].whole()};
}

} // namespace kestrel
