#pragma once

#include "engine/base/Lifetime.h"
#include "model/Records.h"

namespace kestrel {

namespace route {

// The character screen.
struct EquipUI {
    static constexpr auto name = "equipUI";
    enum class Page { equipment = 1, mount = 2 };
    Page page = Page::equipment;
};

// The overview of the hero's skills.
struct SkillNew {
    static constexpr auto name = "SkillNew";
    // Sorted by the level that unlocks them; absent, the overview asks for them.
    std::optional<std::vector<LearnedSkill>> skills = {};
    // The skill set that is on show: a SkillSetKind, or 1 for none.
    int setKind = 1;
};

// The mount's advancement.
struct PetUpgrade {
    static constexpr auto name = "PetUpgrade";
};

} // namespace route

// The gear of the hero and the mercenaries.
class EquipmentContract {
public:
    virtual ~EquipmentContract() = default;

    // Sends "getEquip"; its reply sends "getHorse" and calls back at once. A failure calls nothing.
    virtual void getEquip(Callback onLoaded) = 0;
    // Sends "getPartner" unless the mercenaries are already loaded for the player's level.
    virtual void loadPartners() = 0;
};

} // namespace kestrel
