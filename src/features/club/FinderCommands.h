#pragma once

#include "features/club/Commands.h"

// The commands of a player without a club: the membership's question, joining, applying, searching and
// founding, declared once.
namespace kestrel::command {

// As the membership asks it: status 2 answers that the player is in no club, with the clubs on offer; any
// other refusal is toasted.
struct GetMyClubOrClubs : GetMyClub {
    static constexpr int statusWithoutClub = 2;
    static bool answers(int status) { return status == statusWithoutClub; }
    struct Reply {
        bool inClub = false;
        Value myclub;
        Value sysclub;
        Value clubs; // on offer, to a player without a club
    };
    static Reply read(const ReplyReader& reply) {
        if (reply[1].integer() == statusWithoutClub)
            return {.clubs = reply[2].lenient()};
        return {.inClub = true, .myclub = reply[2].lenient(), .sysclub = reply[3].lenient()};
    }
};

// Joining a club of the finder, quick joining and founding answer the two records of the new club.
struct JoinClub {
    static constexpr auto name = "joinClub";
    Json cid; // as the finder's list named it
    Params params() const { return {cid}; }
    using Reply = GetMyClub::Reply;
    static Reply read(const ReplyReader& reply) { return GetMyClub::read(reply); }
};

struct QuickJoinClub {
    static constexpr auto name = "quickJoinClub";
    using Reply = GetMyClub::Reply;
    static Reply read(const ReplyReader& reply) { return GetMyClub::read(reply); }
};

// The founding's price is the server's: the view reloads the player record after it.
struct CreateClub {
    static constexpr auto name = "createClub";
    std::string clubName;
    Params params() const { return {clubName}; }
    using Reply = GetMyClub::Reply;
    static Reply read(const ReplyReader& reply) { return GetMyClub::read(reply); }
};

// An application to a club that admits by application; the loading box waits.
struct ApplyClub {
    using Reply = Done;
    static constexpr auto name = "applyClub";
    static constexpr auto loading = Loading::afterTwoSeconds;
    Json cid;
    Params params() const { return {cid}; }
};

// A club by its id, as typed: the finder's list of the one found.
struct FindClub {
    static constexpr auto name = "findClub";
    std::string cid;
    Params params() const { return {cid}; }
    struct Reply {
        Value clubs;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].lenient()}; }
};

} // namespace kestrel::command
