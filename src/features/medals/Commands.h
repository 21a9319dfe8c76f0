#pragma once

#include "contracts/bag.h"
#include "contracts/medals.h"
#include "model/MedalCase.h"
#include "ui/Ask.h"

// The commands of the medals.
namespace kestrel::command {

// A reply that a reader of the model takes whole.
struct MedalPayload {
    Value payload;
};

// The bag, among whose medals the one just put there is found; a refusal says nothing.
struct GetBagQuietly : GetBag {
    static constexpr auto refusal = RefusalShownAs::nothing;
};

// Puts a medal in a mercenary's slot, or takes the slot's medal off. The caller says how a refusal shows.
struct SetPetZr {
    static constexpr auto name = "setPetZr";
    static constexpr auto refusal = RefusalShownAs::nothing;
    MedalOrder order;
    Params params() const { return order.parameters(); }
    using Reply = MedalPayload;
    static Reply read(const ReplyReader& reply) {
        reply[4].table();
        return {reply.lenient()};
    }
};

// The same, where the loading box waits two seconds.
struct SetPetZrQuietly : SetPetZr {
    static constexpr auto loading = Loading::afterTwoSeconds;
};

// Locks a medal against devouring, or frees it.
struct LockPet {
    static constexpr auto name = "lockPet";
    static constexpr auto loading = Loading::afterTwoSeconds;
    Whole pid = 0;
    bool locked = false;
    Params params() const { return {pid, locked ? 1 : 0}; }
    using Reply = Done;
};

// A medal drawn by a prayer.
struct DrawnMedal {
    Whole pid = 0;
    int plv = 0;
    std::string name;
    int job = 0;

    // [.., pid, name, level, template, .., job] from the position of the pid.
    static DrawnMedal read(const ReplyReader& reply) {
        return {reply[3].whole(), reply[5].integer(), reply[4].text(), reply[8].integer()};
    }
    static DrawnMedal from(const Value& record) {
        return {record["pid"].whole(), record["plv"].integer(), record["name"].text(),
                record["job"].integer()};
    }
};

// One medal, for a token, or for diamonds when no token is left. The reply names which it took.
struct RandPet {
    static constexpr auto name = "randpet";
    struct Reply {
        Whole diamonds = 0;
        DrawnMedal medal;
        bool paidByToken = false;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].whole(), DrawnMedal::read(reply), reply[7].integer() == 1};
    }
    Ledger ledger(const Reply& prayer) const {
        if (prayer.diamonds != 0)
            return {.spends = {{.itemid = ItemId::diamonds, .count = prayer.diamonds}}};
        if (prayer.paidByToken)
            return {.spends = {{.itemid = ItemId::medalToken, .count = 1}}};
        return {};
    }
};

// One medal of the better kind, free once the wait is over, else for diamonds.
struct RandPetH {
    static constexpr auto name = "randpetH";
    struct Reply {
        Whole diamonds = 0;
        DrawnMedal medal;
        Whole secondsToFree = 0;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].whole(), DrawnMedal::read(reply), reply[7].whole()};
    }
    Ledger ledger(const Reply& prayer) const {
        return {.spends = {{.itemid = ItemId::diamonds, .count = prayer.diamonds}}};
    }
};

// Ten medals of the better kind for diamonds, and fragments besides.
struct RandPetTen {
    static constexpr auto name = "randpetTen";
    struct Reply {
        Whole diamonds = 0;
        std::vector<DrawnMedal> medals;
        std::vector<RewardEntry> grants;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].whole(),
                reply[3].listOf([](const ReplyReader& medal) { return DrawnMedal::from(medal.table()); }),
                reply[4].listOf([](const ReplyReader& grant) { return RewardEntry::from(grant.table()); })};
    }
    Ledger ledger(const Reply& prayer) const {
        return {.spends = {{.itemid = ItemId::diamonds, .count = prayer.diamonds}}, .grants = prayer.grants};
    }
};

// A medal made of fragments, with the chosen aura.
struct PetHeCheng {
    static constexpr auto name = "petHeCheng";
    int auraid = 0;
    Params params() const { return {auraid}; }
    struct Reply {
        Whole fragmentsSpent = 0;
        Whole pid = 0;
        std::string name;
        int plv = 0;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].whole(), reply[4].whole(), reply[5].text(), reply[6].integer()};
    }
    Ledger ledger(const Reply& made) const {
        return {.spends = {{.itemid = ItemId::medalFragment, .count = made.fragmentsSpent}}};
    }
};

// A medal devours others; the server may give fragments back.
struct UpPetLv {
    static constexpr auto name = "uppetLv";
    Whole pid = 0;
    std::string eaten; // the devoured medals' ids, as the wire writes them
    Params params() const { return {pid, eaten}; }
    struct Reply {
        Whole fragments = 0;
        MedalRecord pet;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].whole(), MedalRecord::from(reply[3].table())};
    }
    Ledger ledger(const Reply& result) const {
        return {.grants = {{.itemid = ItemId::medalFragment, .count = result.fragments}},
                .announceGrants = false};
    }
};

} // namespace kestrel::command
