#pragma once

#include "contracts/GuideIconHost.h"
#include "core/Value.h"
#include "engine/base/Lifetime.h"
#include "model/Records.h"

#include <functional>
#include <optional>
#include <vector>

namespace kestrel {

namespace route {

struct PartnerUI {
    static constexpr auto name = "partnerUI";
    // Reloads the list whatever the level.
    bool showEquipment = false;
};

// The attribute sheet of the mercenary on show.
struct PartnerDetail {
    static constexpr auto name = "PartnerDetail";
};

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
    // Of "getpetHtime".
    Value reply;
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

// The mercenary trials.
struct TrainPartner {
    static constexpr auto name = "TrainPartner";
    // Of "udailyinfo".
    Value reply;
};

// The stages of one trial.
struct TrainMap {
    static constexpr auto name = "TrainMap";
    int trial = 1;
};

// Whose mercenary comes along to a trial's stage, or none.
struct TrainFriend {
    static constexpr auto name = "TrainFriend";
    // Of "dailyFriendList".
    Value reply;
    int trial = 1;
    int stage = 0;
};

// The mercenary war.
struct Petvpet {
    static constexpr auto name = "Petvpet";
    // Of "getPetWars".
    Value reply;
};

// A war line-up: the player's own, which he may reorder, or an opponent's that he scouted.
struct PetOrder {
    static constexpr auto name = "PetOrder";
    // Of "LookMyPet" or "changePet" for the own, of "LookOtherPet" for a scouted one.
    Value reply;
    bool isChange = false;
};

// A mercenary's six skills, their locks and their refresh.
struct PartnerSkill {
    static constexpr auto name = "PartnerSkill";
    int job = 0;
};

// Locks or frees the skill of one slot of the skills dialog, which hears of the change.
struct PartnerSkillLock {
    static constexpr auto name = "PartnerSkillLock";
    int skillId = 0;
    bool locked = false;
    int slot = 0;
    std::function<void(int slot, bool locked)> onChange;
};

// The skills that a refresh may bring a mercenary of that job.
struct PartnerSkillList {
    static constexpr auto name = "PartnerSkillList";
    int job = 0;
};

// Trains the specialisation of the mercenary on show.
struct PartnerSelectTrain {
    static constexpr auto name = "PartnerSelectTrain";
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

// The mercenary screen: game.screens.find<PartnerUI>(). Its mark is "uppartner".
class PartnerUI : public GuideIconHost {
public:
    // A change of the shown mercenary's power since the last redraw is toasted.
    virtual void refreshView() = 0;
    // Puts the mercenary of that job on show, with its marks.
    virtual void bagSelect(int job) = 0;

    virtual bool checkGuideIcon(std::string_view mark) = 0;
    virtual void removeGuideIcon(std::string_view mark) = 0;
};

} // namespace kestrel
