#pragma once

#include "ui/Ask.h"

// The progress events' records, read where their "Act{N}Info" arrives, and their claims and releases.
namespace kestrel {

// The prayer stages: how far the player has come, how many he has claimed, and each stage's rewards.
struct PrayerStagesRecord {
    static constexpr int stageCount = 6;
    double secondsLeft = 0;
    int reached = 0;
    int claimed = 0;
    // Always six; a stage that the reply leaves out has none.
    std::vector<std::vector<RewardEntry>> rewards;

    static PrayerStagesRecord from(const Value& reply) {
        PrayerStagesRecord record{
            .secondsLeft = reply[2].number(), .reached = reply[3].integer(), .claimed = reply[4].integer()};
        const std::vector<Value> stages = reply[5].isTable() ? reply[5].list() : std::vector<Value>{};
        for (int stage = 0; stage < stageCount; ++stage) {
            const bool given = stage < static_cast<int>(stages.size()) && stages[stage].isTable();
            record.rewards.push_back(given ? stages[stage].listOf(RewardEntry::from)
                                           : std::vector<RewardEntry>{});
        }
        return record;
    }
};

// One of the three who released the most magpies.
struct MagpieReleaser {
    int ujob = 0;
    int sex = 0;
    int ulv = 0;
    std::string uname;
    Whole act14fly = 0;

    static MagpieReleaser from(const Value& record) {
        return {record["ujob"].integer(), record["sex"].integer(), record["ulv"].integer(),
                record["uname"].text(), record["act14fly"].whole()};
    }
};

struct MagpieRecord {
    int step = 0;     // stage rewards claimed
    int gift = 0;     // stages the server has reached
    Whole allfly = 0; // released on the whole server
    Whole xique = 0;  // the player's magpies
    Whole fly = 0;    // released by the player
    double time = 0;  // left in the round
    Whole cost = 0;   // minutes until the next magpie comes
    std::vector<MagpieReleaser> top;

    static MagpieRecord from(const Value& reply) {
        const Value own = reply[2];
        return {.step = own["step"].integer(),
                .gift = own["gift"].integer(),
                .allfly = own["allfly"].whole(),
                .xique = own["xique"].whole(),
                .fly = own["fly"].whole(),
                .time = own["time"].number(),
                .cost = own["cost"].whole(),
                .top = reply[3].isTable() ? reply[3].listOf(MagpieReleaser::from)
                                          : std::vector<MagpieReleaser>{}};
    }
};

} // namespace kestrel

namespace kestrel::command {

// The next prayer stage's rewards; the server picks the stage.
struct GetAct4Reward {
    static constexpr auto name = "getAct4Reward";
    struct Reply {
        std::vector<RewardEntry> rewards;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].lenient().listOf(RewardEntry::from)}; }
    Ledger ledger(const Reply& reply) const { return {.grants = reply.rewards}; }
};

// Releases one magpie: the server's new count and the stages it has reached.
struct Act14Fly {
    static constexpr auto name = "Act14Fly";
    struct Reply {
        Whole allfly = 0;
        int gift = 0;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2]["allfly"].whole(), reply[2]["gift"].integer()};
    }
};

// The next magpie stage's reward.
struct GetAct14Award {
    static constexpr auto name = "getAct14award";
    struct Reply {
        RewardEntry reward;
    };
    static Reply read(const ReplyReader& reply) { return {RewardEntry::from(reply[2].table())}; }
    Ledger ledger(const Reply& reply) const { return {.grants = {reply.reward}}; }
};

} // namespace kestrel::command
