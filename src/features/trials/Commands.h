#pragma once

#include "contracts/trials.h"
#include "ui/Ask.h"

// The commands of the mercenary trials, besides those that the mercenary screen sends too.
namespace kestrel::command {

// The day anew, after a fight: the loading box waits two seconds.
struct UDailyInfoAfterFight : UDailyInfo {
    static constexpr auto loading = Loading::afterTwoSeconds;
};

// The friends anew, from the friend list's own button.
struct DailyFriendListAgain : DailyFriendList {
    static constexpr auto loading = Loading::afterTwoSeconds;
};

// A friend's mercenary comes along to the stage.
struct FriendHelp {
    static constexpr auto name = "friendHelp";
    Whole uid = 0;
    int trial = 1;
    int stage = 0;
    Params params() const { return {uid, trial, stage}; }
    using Reply = Done;
};

// Whom the player's mercenary has helped.
struct GetHelpInfo {
    static constexpr auto name = "getHelpInfo";
    // The history dialog shows the refusal's words.
    static constexpr auto refusal = RefusalShownAs::nothing;
    struct Help {
        int stage = 0;
        std::string name; // of the helped player
        static Help from(const Value& record) { return {record["mid"].integer(), record["name"].text()}; }
    };
    using Reply = std::vector<Help>;
    static Reply read(const ReplyReader& reply) {
        return reply[2].listOf([](const ReplyReader& help) { return Help::from(help.table()); });
    }
};

} // namespace kestrel::command
