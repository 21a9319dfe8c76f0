#pragma once

#include "core/Value.h"

namespace kestrel {

namespace route {

// The mercenary trials.
struct TrainPartner {
    static constexpr auto name = "TrainPartner";
    // Of "udailyinfo".
    Value reply;
};

// The stages of one trial.
struct TrainMap {
    static constexpr auto name = "TrainMap";
    int trial = 1;
};

// Whose mercenary comes along to a trial's stage, or none.
struct TrainFriend {
    static constexpr auto name = "TrainFriend";
    // Of "dailyFriendList".
    Value reply;
    int trial = 1;
    int stage = 0;
};

} // namespace route

} // namespace kestrel
