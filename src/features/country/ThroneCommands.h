#pragma once

#include "contracts/country.h"
#include "ui/Ask.h"

// The commands of the throne contest.
namespace kestrel::command {

// Signs a king up, with whether a suit was activated for his fights.
struct JoinKvk {
    static constexpr auto name = "joinkvk";
    bool suitActivated = false;
    Params params() const { return {suitActivated ? 1 : 0}; }
};

// How far the running contest has gone, in seconds.
struct GetServerTime {
    static constexpr auto name = "getServerTime";
    struct Reply {
        Whole seconds = 0;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].whole()}; }
};

// The contest's recorded fights, for the replay list; a refusal shows nothing.
struct GetKvkList {
    static constexpr auto name = "getkvkList";
    static constexpr auto loading = Loading::afterTwoSeconds;
    static constexpr auto refusal = RefusalShownAs::nothing;
    struct Reply {
        Value records;
    };
    static Reply read(const ReplyReader& reply) { return {reply.lenient()[2]}; }
};

} // namespace kestrel::command
