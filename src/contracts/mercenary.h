#pragma once

#include "contracts/shell.h"
#include "model/MedalBag.h"

namespace kestrel {

// What a medal chooser or the medal bag hands over.
using MedalHandler = std::function<void(const MedalRecord&)>;
using MedalsHandler = std::function<void(std::vector<MedalRecord>)>;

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

// The card of a medal: one that the shown mercenary wears, or one from the bag.
struct PartnerPetup {
    static constexpr auto name = "PartnerPetup";
    enum class Kind { Partner, Bag };
    Whole partnerid = 0;
    int slot = 0;
    Kind kind = Kind::Partner;
    // Of kind Bag: the medal, which stays out of the bag while its card is open.
    std::optional<MedalRecord> medal = {};
    // Of kind Partner: the change button hands the worn medal here.
    MedalHandler doSetPetCallback = {};
};

// The medals that no mercenary wears, with the fragments.
struct Petbag {
    static constexpr auto name = "Petbag";
    // Given, a tap hands the medal here and closes the bag; otherwise it opens the medal's card.
    MedalHandler onselectback = {};
};

// Chooses bag medals. Equip mode lists those of one job, each with a button that hands it over. Multi-select
// mode, whenever onConfirm is given, lists every medal with a tick box and hands over the ticked ones, at
// most maxFodder; locked medals cannot be ticked.
struct PetbagSelect {
    static constexpr auto name = "PetbagSelect";
    int job = 0;
    // On top of the list: the medal worn in the slot, or the one to be fed.
    std::optional<MedalRecord> curPet = {};
    MedalHandler onselectback = {};
    MedalsHandler onConfirm = {};
    // Ticked at the start.
    std::vector<MedalRecord> selected = {};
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

// The mercenary trials.
struct TrainPartner {
    static constexpr auto name = "TrainPartner";
    Value reply;
};

// The mercenary war.
struct Petvpet {
    static constexpr auto name = "Petvpet";
    Value reply;
};

} // namespace route

// The bag's side of every medal change: game.contract<PetbagContract>().
class PetbagContract {
public:
    virtual ~PetbagContract() = default;

    // A medal that the server has just put into the bag: "getBag" brings its record. With a job, the slot of
    // that job's mercenary that the medal beats gets a mark. A negative level does nothing.
    virtual void addPet(int plv, Whole pid, int pjob = 0) = 0;
    // A medal that was out of the bag while a dialog showed it, or that has just come off: "getBag" brings
    // the server's record, and should it fail, this one goes back.
    virtual void putBack(const MedalRecord& medal) = 0;
    // Sends "setPetZr". When it is done, the slot, the bag and the mercenary's attributes and power follow
    // the reply, the medal that came off goes back to the bag, and the mercenary screen redraws. A refusal is
    // toasted. Either way `after` learns whether it was done; a lost reply calls nothing.
    virtual void setPet(const MedalOrder& order, std::function<void(bool done)> after = {}) = 0;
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
