#pragma once

#include "contracts/shell.h"
#include "model/Records.h"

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

// The card of a worn medal.
struct PartnerPetup {
    static constexpr auto name = "PartnerPetup";
    Whole partnerid = 0;
    int slot = 0;
};

// Chooses a medal for a slot of the mercenary of that job.
struct PetbagSelect {
    static constexpr auto name = "PetbagSelect";
    int job = 0;
    int slot = 0;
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

} // namespace route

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
