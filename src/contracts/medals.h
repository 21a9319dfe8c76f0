#pragma once

#include "core/ReplyReader.h"
#include "model/Records.h"

#include <functional>
#include <optional>
#include <vector>

namespace kestrel {

namespace command {

// The seconds until the advanced prayer is free again.
struct GetPetHTime {
    static constexpr auto name = "getpetHtime";
    struct Reply {
        Whole secondsToFree = 0;
    };
    // A count that cannot be read leaves the prayer free.
    static Reply read(const ReplyReader& reply) { return {reply.lenient()[2].whole()}; }
};

} // namespace command

namespace route {

// The card of a worn medal, or with bagMedal of one in the bag, which stays out of the bag while it is open.
struct PartnerPetup {
    static constexpr auto name = "PartnerPetup";
    Whole partnerid = 0;
    int slot = 0;
    std::optional<MedalRecord> bagMedal = {};
    // The change button of a worn medal, after the card has closed.
    std::function<void(const MedalRecord&)> doSetPetCallback = {};
};

// The fodder of a devour, chosen among all the bag's medals, up to six.
struct FodderChoice {
    MedalRecord pet;
    std::vector<MedalRecord> chosen;
    std::function<void(std::vector<MedalRecord>)> onConfirm;
};

// Chooses a medal for a slot of the mercenary of that job, or with fodder several to be devoured.
struct PetbagSelect {
    static constexpr auto name = "PetbagSelect";
    int job = 0;
    int slot = 0;
    std::optional<FodderChoice> fodder = {};
};

// The medal prayer.
struct PartnerGetPet {
    static constexpr auto name = "PartnerGetPet";
    Whole secondsToFree = 0;
};

// Makes a medal of fragments.
struct PetHecheng {
    static constexpr auto name = "PetHecheng";
};

// The medal bag.
struct Petbag {
    static constexpr auto name = "Petbag";
};

// One medal devours up to six others. A medal of the bag is out of the bag until this closes.
struct PetTunshi {
    static constexpr auto name = "PetTunshi";
    bool fromBag = false;
    MedalRecord pet;
    std::vector<MedalRecord> pets = {};
};

} // namespace route

// How a medal that the server has just put in the bag arrives there.
struct MedalArrival {
    // A slot of this job's mercenary that the medal would improve gets a mark.
    int markJob = 0;
    // Filed instead when the fetch fails: the record that was held while it was out of the bag.
    std::optional<MedalRecord> held = {};
};

// The medal bag's operations, which work whether or not its dialog was ever opened.
class MedalBagContract {
public:
    virtual ~MedalBagContract() = default;
    // Fetches the medal's record with "getBag" and files it, then tells ModelEvents::medalsChanged. A
    // negative level does nothing.
    virtual void addPet(int plv, Whole pid, MedalArrival arrival = {}) = 0;
};

} // namespace kestrel
