/*
 * Describes each request of the countries and their court as a small struct: the name it is sent
 * under, its parameters, the type of its reply and how that is read. Some add a ledger, which
 * states what a successful call spends or grants. A view fills in the fields, passes the struct to
 * its ask call and gets the finished Reply in a callback. The longer readers are in the source
 * file, the one-line ones here.
 */
#pragma once

#include "contracts/country.h"
#include "core/Lang.h"
#include "features/country/Court.h"
#include "model/CountryRules.h"
#include "ui/Ask.h"

// The commands of the countries and their court.
namespace kestrel::command {

// Shared by the commands that end in a membership: looking it up, founding, joining and changing.
// A change to that reply's layout is made here once.
CountryMembership readMembership(const ReplyReader& reply);

// The player's country, or, for one without, which countries have a king.
struct GetMyCountry {
    static constexpr auto name = "getMyCountry";
    static constexpr int statusWithoutCountry = 2;
    // A player without a country gets status 2, which counts as an answer here; `read` branches on
    // the same constant, so the two stay in step.
    static bool answers(int status) { return status == statusWithoutCountry; }
    struct Reply {
        // Empty for a player without a country; `crowned` is filled then instead.
        std::optional<CountryMembership> membership;
        std::vector<bool> crowned; // by index from 1, while there is no membership
    };
    static Reply read(const ReplyReader& reply);
};

struct CreatCountry {
    static constexpr auto name = "creatCountry";
    int index = 0;
    Params params() const { return {countryId(index)}; }
    using Reply = CountryMembership;
    static Reply read(const ReplyReader& reply) { return readMembership(reply); }
    // The price is a constant, so the reply is not needed. Joining an existing country has no
    // ledger and books no diamonds.
    Ledger ledger(const Reply&) const {
        return {.spends = {{.itemid = ItemId::diamonds, .count = countryFoundingPrice}}};
    }
};

struct JoinCountry {
    static constexpr auto name = "joinCountry";
    int index = 0;
    Params params() const { return {countryId(index)}; }
    using Reply = CountryMembership;
    static Reply read(const ReplyReader& reply) { return readMembership(reply); }
};

// The treasuries and kings of the eight countries.
struct CountryInfo {
    static constexpr auto name = "CountryInfo";
    static constexpr auto loading = Loading::afterTwoSeconds;
    using Reply = std::vector<CountryTreasury>;
    static Reply read(const ReplyReader& reply);
};

struct ChangeCountry {
    static constexpr auto name = "changeCountry";
    // Already an id, so it is sent as it is, where founding and joining convert an index with
    // countryId first.
    Whole cid = 0;
    Params params() const { return {cid}; }
    using Reply = CountryMembership;
    static Reply read(const ReplyReader& reply) { return readMembership(reply); }
    Ledger ledger(const Reply&) const {
        return {.spends = {{.itemid = ItemId::diamonds, .count = countryChangePrice}}};
    }
};

struct KingInfo {
    static constexpr auto name = "kingInfo";
    using Reply = std::vector<Reign>;
    static Reply read(const ReplyReader& reply);
};

struct King2Info {
    static constexpr auto name = "king2Info";
    using Reply = std::vector<Reign>;
    // The reply has the layout of KingInfo's, so its reader serves both.
    static Reply read(const ReplyReader& reply) { return KingInfo::read(reply); }
};

struct GetMoneyInfo {
    static constexpr auto name = "getMoneyInfo";
    using Reply = SalaryInfo;
    static Reply read(const ReplyReader& reply);
};

struct GetEveryDayMoney {
    static constexpr auto name = "getEveryDayMoney";
    struct Reply {
        Whole gold = 0;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].whole()}; }
    // The amount booked is the one in this reply, not the salary that GetMoneyInfo showed earlier.
    Ledger ledger(const Reply& reply) const {
        return {.grants = {{.itemid = ItemId::gold, .count = reply.gold}},
                .grantsHeading = _TEXT("领取俸禄获得：")};
    }
};

// Only looks up the worship and whether it was taken; PrayKing carries it out and brings the
// experience.
struct PrayKingInfo {
    static constexpr auto name = "prayKingInfo";
    using Reply = EmperorWorship;
    static Reply read(const ReplyReader& reply);
};

struct PrayKing {
    static constexpr auto name = "prayKing";
    struct Reply {
        Whole experience = 0;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].whole()}; }
    Ledger ledger(const Reply& reply) const {
        return {.grants = {{.itemid = ItemId::experience, .count = reply.experience}},
                .grantsHeading = _TEXT("朝拜天子获得奖励：")};
    }
};

struct GetCountryListNew {
    static constexpr auto name = "getCountryListNew";
    Params params() const { return {1}; }
    using Reply = std::vector<CountryMemberEntry>;
    static Reply read(const ReplyReader& reply);
};

// Signs a general up for the challenge of his king, with whether a suit was activated for the fight.
struct JoinVsKing {
    static constexpr auto name = "joinVsKing";
    bool suitActivated = false;
    Params params() const { return {suitActivated ? 1 : 0}; }
};

} // namespace kestrel::command
