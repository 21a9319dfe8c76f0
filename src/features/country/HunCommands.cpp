/*
 * Reads the server's replies about the Hun raid into typed records and turns a claimed reward into
 * ledger grants. The raid's state, in slot 1 of its reply, decides which of the later slots are
 * read and what they mean. Replies to the single commands have fixed slots instead, and
 * HunKillRow::from serves both the running raid's feed and the list of the leaders' slayers.
 */
#include "features/country/HunCommands.h"

#include <fmt/format.h>

namespace kestrel {

HunKillRow HunKillRow::from(const Value& row) {
    HunKillRow kill{.type = row["type"].integer()};
    // A missing place is skipped and leaves no gap: a row with name1 and name3 only gives two
    // names.
    for (int place = 1; place <= 3; ++place)
        if (const Value name = row.field(fmt::format("name{}", place)); name.present())
            kill.names.push_back(name.text());
    return kill;
}

HunInfo HunInfo::from(const Value& reply) {
    HunInfo info{.state = reply[1].integer()};
    // A running raid carries the kill feed in slot 2, where the other states have the countries'
    // standings, so this return must come before those are read. Points, rank and both standings
    // keep their defaults.
    if (info.state == static_cast<int>(Phase::running)) {
        info.feed = reply[2].listOf(HunKillRow::from);
        return info;
    }
    const auto standing = [](const Value& row) {
        return HunStanding{row["name"].text(), row["cid"].whole(), row["score"].whole()};
    };
    info.countries = reply[2].listOf(standing);
    info.persons = reply[3].listOf(standing);
    info.points = reply[4].whole();
    info.rank = reply[5].whole();
    // Slot 6 changes its meaning with the state: after the end it is the reward flag, otherwise
    // the seconds to the start, with the reward flag in slot 8. The state must therefore be tested
    // before slot 6 is read.
    if (info.state == static_cast<int>(Phase::ended)) {
        info.rewardWaits = reply[6].integer() != 0;
        return info;
    }
    info.secondsToStart = reply[6].whole();
    info.signedUp = reply[7].integer() == 1;
    info.rewardWaits = reply[8].integer() == 1;
    return info;
}

} // namespace kestrel

namespace kestrel::command {

Myhun::Reply Myhun::read(const ReplyReader& reply) {
    return {.points = reply[2].whole(),
            .leaderKills =
                reply[3].lenient().listOf([](const Value& kill) { return kill["type"].integer(); }),
            .hunsKilled = reply[4].whole()};
}

GetHunBossList::Reply GetHunBossList::read(const ReplyReader& reply) {
    return reply[2].lenient().listOf(HunKillRow::from);
}

GetHunAwardInfo::Reply GetHunAwardInfo::read(const ReplyReader& reply) {
    return {.rank = reply[2].whole(),
            .points = reply[3].whole(),
            .gold = reply[4].whole(),
            .rewards =
                reply[5].listOf([](const ReplyReader& entry) { return RewardEntry::from(entry.lenient()); }),
            .leaderRewards = reply[6].listOf([](const ReplyReader& entry) {
                return HunLeaderReward{entry["type"].integer(), entry["itemid"].integer(),
                                       entry["count"].whole()};
            })};
}

GetHunAward::Reply GetHunAward::read(const ReplyReader& reply) {
    // Slot 6 is the prestige here, while in the reply of GetHunAwardInfo it is the list of leader
    // rewards.
    return {.gold = reply[4].whole(),
            .rewards =
                reply[5].listOf([](const ReplyReader& entry) { return RewardEntry::from(entry.lenient()); }),
            .prestige = reply[6].whole()};
}

Ledger GetHunAward::ledger(const Reply& reply) const {
    // Gold is entered first, even when it is 0, but prestige only when there is some: 500 gold,
    // two rewards and no prestige make three grants.
    Ledger ledger{.grants = {{.itemid = ItemId::gold, .count = reply.gold}}};
    ledger.grants.insert(ledger.grants.end(), reply.rewards.begin(), reply.rewards.end());
    if (reply.prestige != 0)
        ledger.grants.push_back({.itemid = ItemId::prestige, .count = reply.prestige});
    return ledger;
}

} // namespace kestrel::command
