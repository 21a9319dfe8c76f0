#pragma once

#include "contracts/GuideIconHost.h"
#include "engine/base/Lifetime.h"
#include "model/Hero.h"

namespace kestrel {

class Node;

// A piece in the bag that beats the one worn in a slot of the hero or a mercenary.
struct BetterPiece {
    int wearer = 0; // heroWearer, or a mercenary's job
    int slot = 0;
    Whole eid = 0;
};

namespace route {

// The character screen.
struct EquipUI {
    static constexpr auto name = "equipUI";
    enum class Page { equipment = 1, mount = 2 };
    Page page = Page::equipment;
};

// Asks about each better piece that a smelting gave, the hero's first. What is left unanswered becomes a
// mark.
struct NewEquipWarm {
    static constexpr auto name = "NewEquipWarm";
    std::vector<BetterPiece> pieces;
    // Redraws the screen behind it.
    Callback onClose = {};
};

// Opened by UICommon::tryActiveSuit. Closing it calls neither handler.
struct EquipSuitActivate {
    static constexpr auto name = "EquipSuitActivate";
    Callback onActivate;
    Callback onFight;
    int level = 0;
    std::string suitName;
};

} // namespace route

// The character screen: game.screens.find<EquipUI>(). Its marks are "horse", "horseUp" and "riding".
class EquipUI : public GuideIconHost {
public:
    virtual Node& getWeaponSlotButton() = 0;

    // Slots, attributes, power and name. A change of power since the last redraw is toasted.
    virtual void refreshUI() = 0;
    // After a change of the mount: the whole screen, optionally with the power read again first.
    virtual void refreshView(bool rereadPower) = 0;
    // After a change of a skill or a set: the whole screen, with the set that is on show.
    virtual void refreshView2() = 0;
    // Enters the skill view, which reads the learned skills again.
    virtual void callBackSkillView() = 0;

    virtual bool checkGuideIcon(std::string_view mark) = 0;
    virtual void removeGuideIcon(std::string_view mark) = 0;
};

// The gear of the hero and the mercenaries.
class EquipmentContract {
public:
    virtual ~EquipmentContract() = default;

    // Sends "getEquip"; its reply sends "getHorse" and calls back at once. A failure calls nothing.
    virtual void getEquip(Callback onLoaded) = 0;
    // Sends "getPartner" unless the mercenaries are already loaded for the player's level. With
    // `showEquipment` it is always sent, and its reply marks a slot for each piece in the bag.
    virtual void loadPartners(bool showEquipment = false) = 0;

    // Once found ended, the mount ranking is not asked about again.
    bool mountRankingIsOver = false;
};

} // namespace kestrel
