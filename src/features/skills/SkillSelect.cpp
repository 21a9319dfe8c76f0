// Chooses the skill of one slot of a skill set: puts one in, replaces it or takes it out.
#include "contracts/equipment.h"
#include "contracts/skills.h"
#include "features/skills/Commands.h"
#include "features/skills/SkillRoutes.h"
#include "features/skills/Skills.h"
#include "model/Model.h"
#include "ui/SkillRows.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The remove button's row is rebuilt by what the removal sets off, so that waits for its press to end.
constexpr double removalDelay = 0.2;
// Skill numbers run in blocks of this size: job 2 asks for 20 to 29.
constexpr int skillsAJob = 10;

// Keeps the route as choice_, which names the set, the slot and the skill now in it. The skill
// list is split into the current skill at the head and the candidates below. Choosing or removing
// builds a whole new set, hands it to store and closes without waiting for the reply.
class SkillSelect final : public Dialog<route::SkillSelect> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/bag-select.json");
        ui.setText("lbl_title", _TEXT("技能详情"));
        list().setRowTemplate(loadPart("res/ui/skill_item.json"));
        closeOnClick("btn_close_1");
    }

    void onShow(const Route& route) override {
        // Comes before showSkills, which reads the current skill from choice_.
        choice_ = route;
        ui.setVisible("lbl_message", false);
        ui.setVisible("btn_ok", false);
        list().scrollToStart();
        if (route.skills)
            return showSkills(*route.skills);
        // Until the reply comes there are no candidates, but the head can already show the current
        // skill, as learnedOf makes a blank entry for it.
        showSkills({});
        // Asks for the skills of the player's own job only, and redraws once the model has taken
        // the reply.
        ask(command::GetSkill{jobSkillNumbers()}, [this](const command::GetSkill::Reply& learned) {
            if (model().hero.applyGetSkill(learned.payload))
                showSkills(*model().hero.optionSkill());
        });
    }

    ListView& list() const { return ui.list("equip_list"); }

    Json::Array jobSkillNumbers() const {
        Json::Array numbers;
        for (int index = 0; index < skillsAJob; ++index)
            numbers.emplace_back(static_cast<Whole>(user().ujob) * skillsAJob + index);
        return numbers;
    }

    void showSkills(const std::vector<LearnedSkill>& skills) {
        // A sid of 0 stands for an empty slot, which has no head and so nothing to upgrade or
        // remove.
        const int current = choice_.sid;
        showCurrent(current == 0 ? std::nullopt : std::optional(learnedOf(skills, current)));
        candidates_.clear();
        // Leaves out the skill already in the slot, and those without a table row, which
        // paintCandidate could not look up.
        for (const LearnedSkill& skill : skills)
            if (skill.skillid != current && cfg().cfg_skill.contains(skill.skillid))
                candidates_.push_back(skill.skillid);
        list().showRows(static_cast<int>(candidates_.size()),
                        [this](Node& row, int index) { paintCandidate(row, candidates_.at(index)); });
    }

    void showCurrent(const std::optional<LearnedSkill>& learned) {
        Node& head = ui["pnl_head"];
        head.removeAllChildren();
        // The head is hidden both for an empty slot and for a skill that the table lacks.
        const SkillRow* skill = learned ? cfg().cfg_skill.find(choice_.sid) : nullptr;
        head.setVisible(skill != nullptr);
        if (!skill)
            return;
        const WidgetDelegate row = head.addChild(loadPart("res/ui/skill_item.json"));
        paintSkillRow(game, row, *skill, SkillRowTitle::nameOnly);
        row.setVisible("img_cur", true);
        row.setVisible("btn_up", true);
        row.setVisible("btn_remove", true);
        // The route is built now and kept in the handler, so the upgrade dialog opens with the
        // progress known when the head was painted.
        onClick(row["btn_up"], [this, upgrade = upgradeRoute(*learned, skill->sid, kindNumber())] {
            close();
            dialogs().showDialog(upgrade);
        });
        // Copies choice_ at the press. If the dialog opens for another slot during the 0.2
        // seconds, the removal still applies to the slot that was pressed.
        onClick(row["btn_remove"],
                [this] { after(removalDelay, [this, choice = choice_] { remove(choice); }); });
    }

    void paintCandidate(const WidgetDelegate& row, int sid) {
        paintSkillRow(game, row, cfg().cfg_skill.at(sid), SkillRowTitle::nameOnly);
        row.setVisible("btn_change", true);
        onClick(row["btn_change"], [this, sid] {
            store(choice_.setKind, withSkillChosen(set(), choice_.slot, choice_.sid, sid));
            close();
        });
    }

    // Works from the choice it is given, not from choice_, which may have changed during the
    // delay.
    void remove(const Route& choice) {
        store(choice.setKind, withSlotEmptied(model().hero.skillSet(choice.setKind), choice.slot));
        close();
    }

    void store(SkillSetKind kind, const SkillSet& skills) {
        // The command's name is fixed at compile time by its kind, so the kind known at run time
        // has to be turned into a template argument here.
        switch (kind) {
        case SkillSetKind::Arena:
            return store<SkillSetKind::Arena>(skills);
        case SkillSetKind::Boss:
            return store<SkillSetKind::Boss>(skills);
        case SkillSetKind::Idle:
            return store<SkillSetKind::Idle>(skills);
        }
    }

    // The set changes at once; a refusal, a lost command or an unreadable reply puts it back.
    template <SkillSetKind Kind>
    void store(const SkillSet& skills) {
        SkillSet& set = model().hero.skillSet(Kind);
        // Puts the new set in the model and keeps the old one for the failure handler, which needs
        // its own copy because the dialog is closing.
        const SkillSet before = std::exchange(set, skills);
        ask(command::SetSkillSet<Kind>{skillSetText(skills)},
            [this](const auto& reply) {
                // The server's version replaces the one set in advance, in case the two differ.
                model().hero.skillSet(Kind) = reply.stored;
                toast(_TEXT("技能修改成功"));
                redrawScreen();
            },
            {.onFailure = [this, before] {
                // Restores the whole set as it was before this change, not just the one slot.
                model().hero.skillSet(Kind) = before;
                redrawScreen();
            }});
    }

    void redrawScreen() {
        // The equipment screen may not be open; then only the model changes.
        if (auto* screen = screens().find<EquipUI>())
            screen->refreshView2();
    }

    const SkillSet& set() const { return model().hero.skillSet(choice_.setKind); }
    // The upgrade route takes the kind as a plain int.
    int kindNumber() const { return static_cast<int>(choice_.setKind); }

    Route choice_;
    std::vector<int> candidates_;
};

} // namespace

void addSkillSelect(DialogManager& dialogs) {
    dialogs.add<SkillSelect>();
}

} // namespace kestrel
