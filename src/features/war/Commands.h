#pragma once

#include "contracts/war.h"
#include "core/Lang.h"
#include "model/MercenaryContests.h"
#include "ui/Ask.h"

// The commands of the mercenary war.
namespace kestrel::command {

// A reply whose second element a dialog of the war reads, from the whole payload that its route carries.
using WarListing = WholePayload<2>;

struct GetPetWarsRank {
    static constexpr auto name = "getPetWarsRank";
    using Reply = WarListing;
};

struct GetPetHistoryList {
    static constexpr auto name = "getPetHistoryList";
    using Reply = WarListing;
};

// A line-up's record, which the line-up dialog reads.
struct LineUp {
    Value record;
    static LineUp read(const ReplyReader& reply) { return {reply[2].table()}; }
};

// The own line-up.
struct LookMyPet {
    static constexpr auto name = "LookMyPet";
    using Reply = LineUp;
};

// Moves the mercenary of a place one up (button 1) or down (button 2), and answers the new line-up.
struct ChangePet {
    static constexpr auto name = "changePet";
    int button = 1;
    Params params() const { return {button}; }
    using Reply = LineUp;
};

// One more challenge today, for diamonds.
struct BuyPetTimes {
    static constexpr auto name = "buyPetTimes";
    static constexpr auto title = "购买佣兵大战次数";
    struct Reply {
        int times = 0;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2]["times"].integer()}; }
    Price price() const { return {ItemId::diamonds, mercenary::challengePrice}; }
    std::string question() const { return _TEXT("购买一次佣兵大战次数将花费20钻石"); }
};

// An opponent's line-up, for diamonds.
struct LookOtherPet {
    static constexpr auto name = "LookOtherPet";
    static constexpr auto title = "侦查对手佣兵";
    Whole uid = 0;
    Params params() const { return {uid}; }
    using Reply = LineUp;
    Price price() const { return {ItemId::diamonds, mercenary::scoutPrice}; }
    std::string question() const { return _TEXT("侦查一次对手佣兵需花费10钻石"); }
};

} // namespace kestrel::command
