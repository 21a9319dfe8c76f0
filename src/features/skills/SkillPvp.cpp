// Orders the arena set, whose empty form means that the arena fights with the idle set.
#include "contracts/skills.h"
#include "features/skills/Commands.h"
#include "features/skills/Skills.h"
#include "model/Model.h"
#include "ui/SkillRows.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// The player level that opens each slot. Slots count from 1 and this array from 0, so slot 3 reads
// index 2 and opens at level 25.
constexpr std::array slotLevels{5, 15, 25, 35};
constexpr Rgb costColor{0, 204, 255};
// The theme's red, which reads on a row.
constexpr Rgb closedColor = Tone::bad;
// The server's word for an empty arena set.
constexpr auto noArenaSet = "0";

// Paints from the model each time and keeps no set of its own. The model changes only when a reply
// is accepted, so a new order appears once the server has answered.
class SkillPvp final : public Dialog<route::SkillPvp> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/skill_pvp.json");
        for (int slot = 1; slot <= std::ssize(slotLevels); ++slot)
            onClick(slotRow(slot)["btn_move"], [this, slot] { moveUp(slot); });
        onClick("btn_reset", [this] { reset(); });
    }

    void onShow(const Route&) override { paint(); }

    WidgetDelegate slotRow(int slot) const { return ui[fmt::format("slot_{}", slot)]; }

    // The arena set, or the idle set that stands in for an empty one.
    SkillSet shown() const {
        // The result is a copy, so moveUp can swap within it without touching either of the hero's
        // sets.
        Hero& hero = model().hero;
        const SkillSet& arena = hero.skillSet(SkillSetKind::Arena);
        return arena.empty() ? hero.skillSet(SkillSetKind::Idle) : arena;
    }

    void paint() const {
        const SkillSet skills = shown();
        for (int slot = 1; slot <= std::ssize(slotLevels); ++slot) {
            const WidgetDelegate row = slotRow(slot);
            const bool open = user().ulv >= slotLevels.at(slot - 1);
            // Null for a closed slot, for a slot past the end of the set and for a skill that the
            // table lacks. All three show no picture, name or move button.
            const SkillRow* skill =
                open && slot <= std::ssize(skills) ? cfg().cfg_skill.find(skills[slot - 1]) : nullptr;
            UICommon::loadExternalTexture(row.image("skill/item"),
                                          skill ? fmt::format("res/skill/{}.png", skill->picindex) : "");
            row.setText("lbl_name", skill ? skill->sname : "");
            // A closed slot uses the cost label for the level it needs, so the colour is set in
            // both branches; otherwise a slot that has opened would keep the closed colour.
            if (!open)
                row.setText("lbl_cost", _TEXT("人物等级{1}级开启", slotLevels.at(slot - 1)))
                    .setColor(closedColor);
            else
                row.setText("lbl_cost", skill ? _TEXT("消耗MP：{1}", skill->mp) : "").setColor(costColor);
            // Slot 1 has no slot above it to move into.
            row.setVisible("btn_move", skill && slot >= 2);
        }
    }

    void moveUp(int slot) {
        SkillSet skills = shown();
        // Keeps both indices below inside the set: slot 1 would reach index -1, and a slot past
        // the end has no skill.
        if (slot < 2 || slot > std::ssize(skills))
            return;
        // In a set of 11, 12, 13, moving slot 3 swaps indices 2 and 1 and gives 11, 13, 12.
        std::swap(skills[slot - 1], skills[slot - 2]);
        // If the arena set was empty, this sends the reordered idle set as the arena's own. The
        // idle set keeps its order.
        ask(command::ReorderArenaSet{{skillSetText(skills)}},
            [this](const command::ReorderArenaSet::Reply& reply) {
                // Takes the set from the reply rather than the one sent, so the page shows what
                // the server stored.
                model().hero.skillSet(SkillSetKind::Arena) = reply.stored;
                paint();
            },
            {.onRefused = [this](const Value&) { paint(); }});
    }

    void reset() {
        ask(command::SetSkillSet<SkillSetKind::Arena>{noArenaSet}, [this](const auto&) {
            // Once this is empty, shown falls back to the idle set, which the repaint then
            // displays.
            model().hero.skillSet(SkillSetKind::Arena).clear();
            toast(_TEXT("设置成功!"));
            paint();
        });
    }
};

} // namespace

void addSkillPvp(DialogManager& dialogs) {
    dialogs.add<SkillPvp>();
}

} // namespace kestrel
