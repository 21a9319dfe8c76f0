#pragma once

#include "features/pve/SweepReports.h"
#include "features/pve/TowerFloors.h"
#include "model/Ids.h"
#include "model/battle/BossPrices.h"
#include "ui/Ask.h"

#include <map>

// The commands of the map bosses' sweeps, the elite dungeon and the world boss.
namespace kestrel::command {

// A beaten map boss swept for its loot, at the cost of an attempt.
struct PvbQuick {
    static constexpr auto name = "pvbQuick";
    int mapId = 0;
    Params params() const { return {mapId}; }
    struct Reply {
        BossSweep sweep;
    };
    static Reply read(const ReplyReader& reply) { return {BossSweep::from(reply[2].table())}; }
};

// One more sweep attempt. Its price is asked by the map list, in words of its own; the reply is the player
// record, diamonds spent included.
struct BuyPvb {
    static constexpr auto name = "buyPvb";
    struct Reply {
        Value player;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].table()}; }
};

// Who first cleared each floor of the elite dungeon.
struct GetPvtRank {
    static constexpr auto name = "getPvtRank";
    struct Reply {
        std::map<int, std::string> firstClearers; // by floor
    };
    static Reply read(const ReplyReader& reply) {
        Reply firsts;
        const Value entries = reply[2].table();
        for (const Value& entry : entries.list())
            firsts.firstClearers[entry["tid"].integer()] = entry["uname"].text();
        return firsts;
    }
};

struct GetMyPvtInfo {
    static constexpr auto name = "getMyPvtInfo";
    struct Reply {
        TowerProgress progress;
    };
    static Reply read(const ReplyReader& reply) { return {TowerProgress::from(reply[2].table())}; }
};

// Every floor beaten so far swept at once. A refusal is the report's to tell, and a log may be missing.
struct PvtQuickAll {
    static constexpr auto name = "pvtQuickAll";
    static constexpr auto refusal = RefusalShownAs::nothing;
    struct Reply {
        std::vector<FloorSweep> floors;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].table()["log"].listOf(FloorSweep::from)}; }
};

// Today's floors opened again for a sweep more, for diamonds that rise with the resets of the day.
struct Refreshpvt {
    static constexpr auto name = "refreshpvt";
    static constexpr auto title = "精英副本扫荡";
    static constexpr auto loading = Loading::afterTwoSeconds;
    int resets = 0; // today's so far
    Price price() const { return {ItemId::diamonds, dungeonResetPrice(resets)}; }
    std::string question() const {
        return _TEXT("重置精英副本消耗{1}钻石,\n当前已重置次数{2}", dungeonResetPrice(resets), resets);
    }
};

// The world boss's damage ranking, read whole by the ranking dialog.
struct GetPvwbRand {
    static constexpr auto name = "getPvwbRand";
    using Reply = WholePayload<2>;
};

// The kills of the world boss, each to be replayed.
struct GetPvwbList {
    static constexpr auto name = "getPvwbList";
    struct Reply {
        Value kills;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].table()}; }
};

} // namespace kestrel::command
