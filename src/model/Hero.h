#pragma once

#include "model/Partners.h"
#include "model/SkillSets.h"

namespace kestrel {

enum class SkillSetKind { Idle = 2, Arena = 3, Boss = 4 };

// The player level that opens each skill slot.
inline constexpr std::array skillSlotLevels{1, 5, 10, 15, 20, 25};

constexpr int shownSkillLevel(int sid) {
    return sid % 100 % 11;
}

// A piece that waits to be shown off in the next chat message.
struct EquipChatLink {
    Whole eid = 0;
    std::string text;
    int star = 0;
};

// The hero's attributes, power, skills and mount.
class Hero {
public:
    Hero(User& user, const Partners& partners, const ModelEvents& events)
        : user_(user), partners_(partners), events_(events) {}

    void resetLogin();

    // Each takes the whole reply of the command it is named after.
    void applyGetEquip(const Value& reply);
    bool applyGetHorse(const Value& reply);
    // Mounts or dismounts, as an accepted "setHorse" says, and tells the player.
    void ride(bool rides);
    bool applyGetZhanli(const Value& reply);
    bool applyGetSkill(const Value& reply);

    PropTable getPanelPropsOfUser() const;
    // The mount's attributes with the hero's boosts.
    PropTable getMountProps() const;
    // Null while the mount is not loaded or has no row.
    const MountRow* mountRow() const { return user_.cfg.cfg_horse.find(user_.userHorse.key()); }
    // For each redraw: toasts and returns how the power changed since the last one.
    Whole notePower();

    SkillSet& skillSet(SkillSetKind kind);
    int getSkillNum() const;
    // Sorted by the level that unlocks them; none before the first "getskill".
    const std::optional<std::vector<LearnedSkill>>& optionSkill() const { return learned_; }
    // Brings the learned list and the three sets to a skill's new level.
    void followSkillLevel(const LearnedSkill& skill);
    void levelUpSkill(int number, int level, Whole proficiency);

    std::optional<EquipChatLink> chatLink;

private:
    User& user_;
    const Partners& partners_;
    const ModelEvents& events_;
    std::optional<std::vector<LearnedSkill>> learned_;
    Whole beforZhanli_ = 0;
};

} // namespace kestrel
