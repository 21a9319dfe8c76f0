#pragma once

#include "core/Command.h"
#include "core/ReplyReader.h"
#include "model/MercenaryContests.h"
#include "model/PlayerRecords.h"

#include <map>
#include <vector>

namespace kestrel {

// A friend who may bring his mercenary along to a trial's stage.
struct TrialFriendEntry {
    PlayerSummary info;
    Whole zhanli = 0; // of the friend's mercenary for this trial

    static TrialFriendEntry from(const Value& entry) {
        return {PlayerSummary::from(entry["info"]), entry["zhanli"].whole()};
    }
};

namespace command {

// Today's weekday and the attempts left at each trial.
struct UDailyInfo {
    static constexpr auto name = "udailyinfo";
    struct Reply {
        int weekday = 0;
        // By trial; the server judges a trial that the reply leaves out.
        std::map<int, int> attemptsLeft;
    };
    static Reply read(const ReplyReader& reply) {
        Reply day{.weekday = reply[2].integer()};
        for (int trial = 1; trial <= mercenary::trials; ++trial)
            if (const ReplyReader left = reply[2 + trial]; left.present())
                day.attemptsLeft[trial] = left.integer();
        return day;
    }
};

// The friends whose mercenaries may come along to a stage of the trial.
struct DailyFriendList {
    static constexpr auto name = "dailyFriendList";
    int trial = 1;
    Params params() const { return {trial}; }
    using Reply = std::vector<TrialFriendEntry>;
    static Reply read(const ReplyReader& reply) {
        return reply[2].listOf(
            [](const ReplyReader& entry) { return TrialFriendEntry::from(entry.table()); });
    }
};

} // namespace command

namespace route {

// The mercenary trials.
struct TrainPartner {
    static constexpr auto name = "TrainPartner";
    command::UDailyInfo::Reply day;
};

// The stages of one trial.
struct TrainMap {
    static constexpr auto name = "TrainMap";
    int trial = 1;
};

// Whose mercenary comes along to a trial's stage, or none.
struct TrainFriend {
    static constexpr auto name = "TrainFriend";
    std::vector<TrialFriendEntry> friends;
    int trial = 1;
    int stage = 0;
};

} // namespace route

} // namespace kestrel
