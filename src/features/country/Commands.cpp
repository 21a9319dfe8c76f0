/*
 * Turns the server's replies into the records that the country views show. Every reader picks its
 * values by position in the reply, then by field name inside a nested table, so a position here
 * has to match what the server sends. Replies that carry a membership all go through
 * readMembership. The readers touch no shared state, and their results go back to whoever asked.
 */
#include "features/country/Commands.h"

#include <charconv>

namespace kestrel::command {

// Position 2 holds the country, 3 the king's name and 4 the player's post in it.
CountryMembership readMembership(const ReplyReader& reply) {
    const ReplyReader info = reply[2];
    const ReplyReader post = reply[4];
    return {.cid = info["cid"].whole(),
            .gold = info["gold"].whole(),
            .kingName = reply[3].text(),
            .state = post["state"].integer(),
            .mark = post.lenient()["mark"].text()};
}

// The status in position 1 decides which half of the reply is filled; a view tells them apart by
// whether `membership` holds a value.
GetMyCountry::Reply GetMyCountry::read(const ReplyReader& reply) {
    if (reply[1].integer() != statusWithoutCountry)
        return {.membership = readMembership(reply)};
    Reply overview;
    // A filler for index 0, since countries count from 1: states 1, 0 give {false, true, false},
    // and crowned[1] is the first country.
    overview.crowned.push_back(false);
    for (const bool crowned :
         reply[2].listOf([](const ReplyReader& country) { return country["state"].integer() != 0; }))
        overview.crowned.push_back(crowned);
    return overview;
}

CountryInfo::Reply CountryInfo::read(const ReplyReader& reply) {
    Reply countries;
    for (const auto& [key, king] : reply[2].table().fields()) {
        Whole cid = 0;
        // The table's keys are the country ids as text: "3" gives cid 3, while a key that does not
        // start with a number is passed over.
        if (std::from_chars(key.data(), key.data() + key.size(), cid).ec != std::errc())
            continue;
        countries.push_back({.cid = cid,
                             .gold = king["gold"].whole(),
                             .kingName = king["uname"].text(),
                             .kingLevel = king["ulv"].integer()});
    }
    return countries;
}

KingInfo::Reply KingInfo::read(const ReplyReader& reply) {
    return reply[2].listOf([](const ReplyReader& entry) {
        return Reign{entry["name"].text(), entry["ts"].whole()};
    });
}

GetMoneyInfo::Reply GetMoneyInfo::read(const ReplyReader& reply) {
    const ReplyReader king = reply[3];
    // Only 1 means taken; another number leaves the salary open.
    return {.taken = reply[2].integer() == 1,
            .kingLevel = king["ulv"].integer(),
            .kingName = king["uname"].text(),
            .salary = reply[4].whole(),
            .treasury = reply[5].whole(),
            .mark = reply.lenient()[6].text()};
}

PrayKingInfo::Reply PrayKingInfo::read(const ReplyReader& reply) {
    return {.emperorName = reply[2].text(),
            .emperorLevel = reply[3].integer(),
            .worships = reply[4].whole(),
            .taken = reply[5].integer() == 1};
}

GetCountryListNew::Reply GetCountryListNew::read(const ReplyReader& reply) {
    return reply[2].listOf([](const ReplyReader& member) {
        return CountryMemberEntry{.uid = member["uid"].whole(),
                                  .uname = member["uname"].text(),
                                  .ulv = member["ulv"].integer(),
                                  .zhanli = member["zhanli"].whole(),
                                  .state = member["state"].integer(),
                                  .pvetime = member.lenient()["pvetime"].whole()};
    });
}

} // namespace kestrel::command
