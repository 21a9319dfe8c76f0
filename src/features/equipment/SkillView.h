#pragma once

#include "model/Hero.h"
#include "ui/Tabs.h"
#include "ui/View.h"

namespace kestrel {

// The character screen's page of the three skill sets.
class SkillView final : public View {
public:
    SkillView(Game& context, Node& page, Callback redrawScreen);

    void create() override;
    // Reads the learned skills from the server, and then has the screen redrawn.
    void reload();
    void paint();

private:
    void paintSlot(int slot);
    void editSlot(int slot);
    Node& slotCard(int slot) const;
    bool isOpen(int slot) const;
    // Null for an empty slot, and for a skill that the tables do not know.
    const SkillRow* skillIn(int slot) const;

    Callback redrawScreen_;
    SkillSetKind shownSet_ = SkillSetKind::Idle;
    Tabs tabs_;
};

} // namespace kestrel
