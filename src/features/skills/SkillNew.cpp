// The overview of the hero's skills: what each does, what it costs, and the way to its upgrade.
#include "contracts/skills.h"
#include "features/skills/Commands.h"
#include "features/skills/SkillRoutes.h"
#include "features/skills/Skills.h"
#include "model/Model.h"
#include "ui/Game.h"
#include "ui/SkillRows.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

class SkillNew final : public Dialog<route::SkillNew> {
    using Dialog::Dialog;

    void create() override { loadLayout("res/ui/skill_new.json"); }

    void onShow(const Route& route) override {
        setKind_ = route.setKind;
        // A route that brings its own list is shown as it stands, with no request to the server.
        if (route.skills)
            return showSkills(*route.skills);
        // Clears the rows of an earlier showing while the request is under way; lbl_empty is
        // visible until skills arrive.
        showSkills({});
        ask(command::GetSkill{}, [this](const command::GetSkill::Reply& learned) {
            // The stored list is read only after the payload has been applied; otherwise the
            // dialog stays empty.
            if (model().hero.applyGetSkill(learned.payload))
                showSkills(*model().hero.optionSkill());
        });
    }

    // Taken by value, since the list is filtered here and then moved into skills_, leaving the
    // caller's own untouched.
    void showSkills(std::vector<LearnedSkill> skills) {
        // Drops skills that the table does not know, because paintRow looks up each row with at
        // and has no branch for a missing one.
        std::erase_if(skills,
                      [this](const LearnedSkill& skill) { return !cfg().cfg_skill.contains(skill.skillid); });
        // The row painter reads skills_ by index, so the new list has to be in place before
        // showRows.
        skills_ = std::move(skills);
        ui.list("list").showRows(static_cast<int>(skills_.size()),
                                 [this](Node& row, int index) { paintRow(row, skills_.at(index)); });
        ui.setVisible("lbl_empty", skills_.empty());
    }

    void paintRow(const WidgetDelegate& row, const LearnedSkill& learned) {
        const SkillRow& skill = cfg().cfg_skill.at(learned.skillid);
        const bool open = paintSkillRow(game, row, skill, SkillRowTitle::withLevel);
        row.setVisible("btn_up", open);
        // Holds its own copy of the entry, so a press does not depend on skills_ still having the
        // same order. setKind_ is read at the press.
        onClick(row["btn_up"], [this, learned] {
            close();
            dialogs().showDialog(upgradeRoute(learned, learned.skillid, setKind_));
        });
    }

    // Not used for the list itself, only passed on to the upgrade route.
    int setKind_ = 1;
    std::vector<LearnedSkill> skills_;
};

} // namespace

void addSkillNew(DialogManager& dialogs) {
    dialogs.add<SkillNew>();
}

void installSkills(Game& game) {
    addSkillNew(game.dialogs);
    addSkillSelect(game.dialogs);
    addSkillUpgrade(game.dialogs);
    addSkillPvp(game.dialogs);
}

} // namespace kestrel
