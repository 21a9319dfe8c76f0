#pragma once

#include "core/Lang.h"
#include "model/ClubLife.h"
#include "model/ClubRules.h"
#include "ui/Ask.h"

// The commands of team battles and the club championship, declared once.
namespace kestrel::command {

// Where the player stands in the next team battle. Every status is an answer: 0 while a battle is fought.
struct GetMygvg {
    static constexpr auto name = "getMygvg";
    static bool answers(int /*status*/) { return true; }
    struct Reply {
        GvgLobby lobby;
    };
    static Reply read(const ReplyReader& reply) { return {GvgLobby::from(reply.lenient())}; }
};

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

struct JoinCvc {
    using Reply = Done;
    static constexpr auto name = "joinCvc";
    Whole cid = 0;
    Params params() const { return {cid}; }
};

struct GetNowCvcList {
    static constexpr auto name = "getNowCvcList";
    Whole cid = 0;
    Params params() const { return {cid}; }
    struct Reply {
        Value list;
    };
    static Reply read(const ReplyReader& reply) {
        reply[2].listOf([](const ReplyReader& match) { return ChampionshipMatch::from(match.table()); });
        return {reply[2].lenient()};
    }
};

struct GetNextCvcList {
    static constexpr auto name = "getNextCvcList";
    Whole cid = 0;
    Params params() const { return {cid}; }
    using Reply = GetNowCvcList::Reply;
    static Reply read(const ReplyReader& reply) {
        reply[2].listOf([](const ReplyReader& entry) { return ChampionshipEntry::from(entry.table()); });
        return {reply[2].lenient()};
    }
};

// A team's members and its leader, as founding and replacing answer.
struct TeamReply {
    std::vector<GvgMember> members;
    Whole leader = 0;
    static TeamReply read(const ReplyReader& reply) {
        return {reply[2].listOf([](const ReplyReader& member) { return GvgMember::from(member.table()); }),
                reply[3]["uid"].whole()};
    }
};

struct JoinGvg {
    using Reply = Done;
    static constexpr auto name = "joinGvg";
};

struct CancelGvg {
    using Reply = Done;
    static constexpr auto name = "cancelGvg";
};

// Founding a team, whose price the lobby has asked already, after its own check of the power.
struct CreateGvg {
    static constexpr auto name = "createGvg";
    using Reply = TeamReply;
    Ledger ledger(const Reply&) const {
        return {.spends = {{.itemid = ItemId::diamonds, .count = TeamBattle::foundingPrice}}};
    }
};

struct DelGvg {
    static constexpr auto name = "delGvg";
    static constexpr auto title = "更换队员";
    Whole uid = 0;
    Params params() const { return {uid}; }
    using Reply = TeamReply;
    Price price() const { return {ItemId::diamonds, TeamBattle::replacingPrice}; }
    std::string question() const { return _TEXT("更换队员需要10钻石,是否继续?"); }
};

} // namespace kestrel::command
