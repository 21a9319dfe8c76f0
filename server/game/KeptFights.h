#pragma once

#include "server/frame/Call.h"
#include "server/frame/Reply.h"

// A fight's battle record, kept under its log id for its replay. Each event keeps its own kind of them:
//
//     struct HunReplay : KeptFight {
//         static constexpr auto kind = "hunReplay";
//     };
namespace kestrel::server {

struct KeptFight {
    Json record;
};

void describe(Archive& field, KeptFight& fight);

// The answer to a replay's command: the record kept, or the refusal of one that never was.
template <class Kept>
Json keptReplay(Call& call, Whole logid) {
    const Json& record = call.store.open<Kept>(logid).record;
    if (record.isNull())
        call.refuse("没有这场战斗的记录");
    return done(record);
}

} // namespace kestrel::server
