#pragma once

#include "ui/Ask.h"

// The ranking events' records, read where their "Act{N}Info" arrives, and their daily worships.
namespace kestrel {

// A place of the mount ranking.
struct MountRankingEntry {
    Whole uid = 0;
    std::string uname;
    int ulv = 0;
    int hlv = 0; // the mount's stage
    int star = 0;

    static MountRankingEntry from(const Value& record) {
        return {record["uid"].whole(), record["uname"].text(), record["ulv"].integer(),
                record["hlv"].integer(), record["star"].integer()};
    }
};

// A place of the equipment ranking: the piece, its score and its owner.
struct EquipRankingEntry {
    Whole uid = 0;
    EquipRecord equip;
    Whole score = 0;
    int ulv = 0;
    std::string uname;

    static EquipRankingEntry from(const Value& record) {
        const Value piece = record["equip"];
        EquipRecord equip;
        equip.ceid = piece["ceid"].integer();
        equip.star = piece["star"].integer();
        equip.ismain = piece["ismain"].integer();
        equip.uplv = piece["uplv"].integer();
        equip.advp = piece["advp"].integer();
        return {record["uid"].whole(), equip, record["score"].whole(), record["ulv"].integer(),
                record["uname"].text()};
    }
};

// A place of the mercenary power ranking.
struct PowerRankingEntry {
    Whole uid = 0;
    std::string name;
    Whole zhanli = 0;  // now
    Whole pzhanli = 0; // as the event ended
    int ujob = 0;      // the mercenary's

    static PowerRankingEntry from(const Value& record) {
        return {record["uid"].whole(), record["name"].text(), record["zhanli"].whole(),
                record["pzhanli"].whole(), record["ujob"].integer()};
    }
};

// What every ranking event's record holds: the top list, the time left and whether the player has worshipped
// today, and, for the equipment, the prizes of each place.
template <class Entry>
struct RankingRecord {
    std::vector<Entry> top;
    double secondsLeft = 0;
    bool worshipped = false;
    std::vector<std::vector<RewardEntry>> prizes;

    bool isOver() const { return secondsLeft <= 0; }

    // Lenient: a missing list is an empty one, and what is not a number reads 0.
    static RankingRecord from(const Value& reply) {
        RankingRecord record{.top = reply[2].isTable() ? reply[2].listOf(Entry::from) : std::vector<Entry>{},
                             .secondsLeft = reply[3].number(),
                             .worshipped = reply[4].integer() == 1};
        if (reply[5].isTable())
            for (const Value& place : reply[5].list())
                record.prizes.push_back(place.isTable() ? place.listOf(RewardEntry::from)
                                                        : std::vector<RewardEntry>{});
        return record;
    }
};

} // namespace kestrel

namespace kestrel::command {

// What a worship brings: one item.
struct WorshipReward {
    RewardEntry reward;
    static WorshipReward read(const ReplyReader& reply) {
        return {{.itemid = reply[2].integer(), .count = reply[3].whole()}};
    }
};

// Worships a leader of the mount ranking, once a day. The heading names whom, before the reward's toast.
struct PrayHorse {
    static constexpr auto name = "prayhrose";
    Whole uid = 0;
    std::string heading;
    Params params() const { return {uid}; }
    using Reply = WorshipReward;
    Ledger ledger(const Reply& reply) const { return {.grants = {reply.reward}, .grantsHeading = heading}; }
};

// Worships the leaders of the equipment ranking, once a day, all three at once.
struct Act11Pray {
    static constexpr auto name = "Act11pray";
    using Reply = WorshipReward;
    Ledger ledger(const Reply& reply) const { return {.grants = {reply.reward}}; }
};

} // namespace kestrel::command
