#pragma once

#include "model/MercenaryGrowth.h"
#include "model/Records.h"
#include "ui/Ask.h"

// The commands of the mercenary screen.
namespace kestrel::command {

// The shown mercenary fights beside the hero, or rests.
struct SetPartner {
    static constexpr auto name = "setPartner";
    Whole partnerid = 0;
    bool fights = false;
    Params params() const { return {partnerid, fights ? 1 : 0}; }
    using Reply = Done;
};

// New skills for the mercenary's free slots, the locked ones kept.
struct GetPartnerSkill {
    static constexpr auto name = "getPartnerskill";
    Whole partnerid = 0;
    SkillLocks locks{};
    Params params() const { return {partnerid, Json::Array(locks.begin(), locks.end())}; }
    struct Reply {
        std::string skills; // the ids, as the wire writes them
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].text()}; }
};

// The five specialisation values, which a reply writes as a text or as a list.
inline Specialization readSpecialization(const ReplyReader& values) {
    if (values.lenient().isText())
        return PartnerRecord::parseSpecialization(values.text());
    Specialization read{};
    for (std::size_t value = 0; value < read.size(); ++value)
        read[value] = values.table()[static_cast<int>(value) + 1].number();
    return read;
}

// The values in force.
struct GetOldZhuanjing {
    static constexpr auto name = "getoldzhuanjing";
    Whole partnerid = 0;
    Params params() const { return {partnerid}; }
    using Reply = Specialization;
    static Reply read(const ReplyReader& reply) { return readSpecialization(reply[2]); }
};

// Trains the values that are not locked, for gold and, for each lock, diamonds.
struct SkillZhuanjing {
    static constexpr auto name = "skillzhuanjing";
    Whole partnerid = 0;
    std::array<bool, specializations> locked{};
    Whole gold = 0;
    Whole diamonds = 0;
    Params params() const {
        Params params{partnerid};
        for (const bool keeps : locked)
            params.emplace_back(keeps ? 0 : 1);
        params.emplace_back(0);
        return params;
    }
    using Reply = Specialization;
    static Reply read(const ReplyReader& reply) { return readSpecialization(reply[2]); }
    // The server has charged already.
    Ledger ledger(const Reply&) const {
        return {.spends = {{.itemid = ItemId::gold, .count = gold},
                           {.itemid = ItemId::diamonds, .count = diamonds}}};
    }
};

// Keeps the trained values.
struct ComfirmZhuanjing {
    static constexpr auto name = "comfirmzhuanjing";
    static constexpr auto loading = Loading::afterTwoSeconds;
    Whole partnerid = 0;
    Params params() const { return {partnerid}; }
    using Reply = Done;
};

} // namespace kestrel::command
