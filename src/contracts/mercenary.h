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
