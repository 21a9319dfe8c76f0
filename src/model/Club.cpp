/*
 * Reads the club records out of wire values and reckons a club's level and progress. The readers
 * copy fields by name; numbered fields go into arrays that start at 0. clubProgress sets the
 * cumulative experience against cfg_club_lv, whose entry for a level is the total at which that
 * level is complete, and moves on by at most one level.
 */
#include "model/Club.h"

#include "core/Value.h"
#include "model/FixedTables.h"

#include <fmt/format.h>

namespace kestrel {

// An absent prayleft becomes -1, because 0 or more would read as a worship that is running.
ClubRecord ClubRecord::from(const Value& record) {
    return {.cid = record["cid"].whole(),
            .cname = record["cname"].text(),
            .clv = record["clv"].integer(),
            .exp = record["exp"].whole(),
            .count = record["count"].integer(),
            .maxcount = record["maxcount"].integer(),
            .note = record["note"].text(),
            .zhanli = record["zhanli"].whole(),
            .allow = record["allow"].integer(),
            .prayleft = record["prayleft"].present() ? record["prayleft"].whole() : -1,
            .bosshp = record["bosshp"].whole(),
            .shoplv = record["shoplv"].integer()};
}

ClubMembership ClubMembership::from(const Value& record) {
    ClubMembership membership{.cid = record["cid"].whole(),
                              .state = record["state"].integer(),
                              .score = record["score"].whole(),
                              .totalscore = record["totalscore"].whole()};
    // Slot n is stored at n - 1, so cskill1 lands at [0] and cskill8 at [7]; the shop goods below
    // follow the same rule.
    for (int slot = 1; slot <= clubSkillSlots; ++slot)
        membership.cskill.at(slot - 1) = record.field(fmt::format("cskill{}", slot)).integer();
    for (int good = 1; good <= clubShopGoods; ++good)
        membership.citem.at(good - 1) = record.field(fmt::format("citem{}", good)).integer();
    return membership;
}

ClubListEntry ClubListEntry::from(const Value& entry) {
    const Value cid = entry["cid"];
    // Keeps the id in the form in which it arrived, so that it can be sent back unchanged.
    return {.cid = cid.isText() ? Json(cid.text()) : Json(cid.whole()),
            .cname = entry["cname"].text(),
            .clv = entry["clv"].integer(),
            .count = entry["count"].integer(),
            .maxcount = entry["maxcount"].integer(),
            .zhanli = entry["zhanli"].whole(),
            .allow = entry["allow"].integer()};
}

// Entries that are no tables are skipped, so the result may be shorter than the list and its
// places need not match.
std::vector<ClubListEntry> ClubListEntry::listFrom(const Value& list) {
    std::vector<ClubListEntry> entries;
    for (const Value& entry : list.list())
        if (entry.isTable())
            entries.push_back(from(entry));
    return entries;
}

namespace {

// A level outside the table counts as completed at 0, which spares the callers a bounds check.
Whole completedAt(int level) {
    const auto& table = FixedTables::cfg_club_lv;
    return level >= 0 && level < static_cast<int>(table.size()) ? table.at(static_cast<std::size_t>(level))
                                                                : 0;
}

Whole neededFor(int level) {
    return completedAt(level) - completedAt(level - 1);
}

} // namespace

ClubProgress clubProgress(int clv, Whole exp) {
    // Clamped first, so that a level below 1 or above the top never reaches the table lookups.
    ClubProgress progress{.level = std::clamp(clv, 1, topClubLevel)};
    // At the top both amounts stay 0, whatever the experience.
    if (progress.isTop())
        return progress;
    // Experience short of the level's start, as no honest server sends, shows as none.
    const Whole start = completedAt(progress.level - 1);
    progress.current = std::max(exp, start) - start;
    progress.needed = neededFor(progress.level);
    // Suppose levels 2 and 3 are complete at 100 and 250. Level 3 with 180 shows 80 of 150; with
    // 260 it has 160 of 150, so it shows level 4 with 10. Experience enough for yet another level
    // stays in current, which may then exceed needed.
    if (progress.current >= progress.needed) {
        progress.current -= progress.needed;
        ++progress.level;
        // The raise may reach the top level, where needed has to be 0; current keeps the
        // remainder.
        progress.needed = progress.isTop() ? 0 : neededFor(progress.level);
    }
    return progress;
}

} // namespace kestrel
