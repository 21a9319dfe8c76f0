/*
 * Describes each caravan request as a small type: its name, what it sends, and how its reply is
 * read. The fields of a reply are taken by position, so the indices in read() must keep to the
 * order in which they arrive. Where gold, items or diamonds change hands, ledger() or price()
 * states it as data beside the request.
 */
#pragma once

#include "contracts/club.h"
#include "core/Lang.h"
#include "model/ClubLife.h"
#include "model/ClubRules.h"
#include "ui/Ask.h"

// The commands of the caravans, declared once.
namespace kestrel::command {

struct ClubCar {
    using Reply = Done;
    static constexpr auto name = "clubCar";
};

// A finished trip's reward: gold, an item, and club experience that comes as contribution too.
struct GetCarReward {
    static constexpr auto name = "getCarReward";
    struct Reply {
        Whole gold = 0;
        int itemid = 0;
        Whole count = 0;
        Whole clubexp = 0;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].whole(), reply[3].integer(), reply[4].whole(), reply[5].whole()};
    }
    // Club experience is entered here only as the player's contribution. The club's own total is
    // raised by the caller, as ClubEscort::collect() does.
    Ledger ledger(const Reply& reply) const {
        return {.grants = {{.itemid = ItemId::gold, .count = reply.gold},
                           {.itemid = reply.itemid, .count = reply.count},
                           {.itemid = ItemId::contribution, .count = reply.clubexp}}};
    }
};

// One more interception today, for diamonds.
struct BuyRobTimes {
    static constexpr auto name = "buyRobTimes";
    static constexpr auto title = "购买商队拦截次数";
    int bought = 0; // before this one
    struct Reply {
        Whole spent = 0;
        int left = 0;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].whole(), reply[3].integer()}; }
    Price price() const { return {ItemId::diamonds, Caravan::interceptionPrice}; }
    std::string question() const {
        // The bracket counts the purchase being asked about, since bought excludes it. The 10 is
        // part of the text, so a new interceptionPrice needs a new text as well.
        return _TEXT("购买商队拦截次数消耗10钻石(购买剩余次数:{1}次)", Caravan::mostBought - bought);
    }
};

struct GetRobcarHistoryList {
    static constexpr auto name = "getRobcarHistoryList";
    struct Reply {
        std::vector<CaravanRaidEntry> entries;
    };
    static Reply read(const ReplyReader& reply) {
        return {
            reply[2].listOf([](const ReplyReader& entry) { return CaravanRaidEntry::from(entry.table()); })};
    }
};

struct DelRobcarReplay {
    using Reply = Done;
    static constexpr auto name = "delRobcarReplay";
    Whole logid = 0;
    Params params() const { return {logid}; }
};

} // namespace kestrel::command
