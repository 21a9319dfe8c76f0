#pragma once

#include "model/ClubLife.h"
#include "ui/Ask.h"

// The commands of team battles and the club championship, declared once.
namespace kestrel::command {

// A round's report.
struct GetGvglog {
    static constexpr auto name = "getGvglog";
    Json logid; // as the round named it
    Params params() const { return {logid}; }
    struct Reply {
        GvgBattleReport report;
    };
    static Reply read(const ReplyReader& reply) { return {GvgBattleReport::from(reply[2].table())}; }
};

// A championship match's report, which comes without the loading box.
struct GetCvclog {
    static constexpr auto name = "getCvclog";
    static constexpr auto loading = Loading::never;
    Json logid;
    Params params() const { return {logid}; }
    using Reply = GetGvglog::Reply;
    static Reply read(const ReplyReader& reply) { return GetGvglog::read(reply); }
};

} // namespace kestrel::command
