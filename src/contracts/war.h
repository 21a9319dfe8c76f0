#pragma once

#include "core/ReplyReader.h"
#include "model/PlayerRecords.h"
#include "model/Records.h"

#include <vector>

namespace kestrel {

// What the mercenary war's listing tells. Members have the names of the wire's fields.
struct PetWarOpponent {
    PlayerSummary player;
    Whole index = 0; // the rank
    Whole petzhanli = 0;
    std::vector<RewardEntry> awards;

    static PetWarOpponent from(const Value& record) {
        return {PlayerSummary::from(record), record["index"].whole(), record["petzhanli"].whole(),
                record["awards"].listOf(RewardEntry::fromPreview)};
    }
};

struct PetWarStanding {
    int times = 0; // challenges left today
    Whole index = 0;
    std::vector<RewardEntry> awards;

    static PetWarStanding from(const Value& record) {
        return {record["times"].integer(), record["index"].whole(),
                record["awards"].listOf(RewardEntry::fromPreview)};
    }
};

namespace command {

// The opponents on offer and the own standing.
struct GetPetWars {
    static constexpr auto name = "getPetWars";
    struct Reply {
        std::vector<PetWarOpponent> opponents;
        PetWarStanding standing;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].listOf([](const ReplyReader& row) { return PetWarOpponent::from(row.table()); }),
                PetWarStanding::from(reply[3].table())};
    }
};

} // namespace command

namespace route {

// The mercenary war.
struct Petvpet {
    static constexpr auto name = "Petvpet";
    command::GetPetWars::Reply listing;
};

// A war line-up: the player's own, which he may reorder, or an opponent's that he scouted.
struct PetOrder {
    static constexpr auto name = "PetOrder";
    // The record of "LookMyPet" or "changePet" for the own, of "LookOtherPet" for a scouted one.
    Value lineUp;
    bool isChange = false;
};

} // namespace route

} // namespace kestrel
