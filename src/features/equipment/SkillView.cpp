/*
 * Shows one skill set at a time as a row of slot cards and leads from a card to the dialog that
 * fills it. The chosen tab sets shownSet_, which the painting and the dialogs read. A change of
 * tab or a reply from the server calls redrawScreen_ and does not paint here.
 */
#include "features/equipment/SkillView.h"

#include "contracts/equipment.h"
#include "contracts/guide.h"
#include "contracts/skills.h"
#include "model/Model.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

constexpr int slotCount = skillSlotLevels.size();
// In the order of the tabs, since the tab's index picks the entry.
constexpr std::array setKinds{SkillSetKind::Idle, SkillSetKind::Arena, SkillSetKind::Boss};

} // namespace

SkillView::SkillView(Game& context, Node& page, Callback redrawScreen)
    : View(context), redrawScreen_(std::move(redrawScreen)) {
    ui = page;
}

void SkillView::create() {
    tabs_.wire(game, ui["tabs_skills"], {}, [this](int index) {
        shownSet_ = setKinds.at(index);
        redrawScreen_();
    });
    for (int slot = 1; slot <= slotCount; ++slot)
        onClick(slotCard(slot), [this, slot] { editSlot(slot); });
    onClick("btn_skill_1", [this] {
        dialogs().showDialog(route::SkillNew{model().hero.optionSkill(), static_cast<int>(shownSet_)});
    });
    onClick("btn_help", [this] { contract<GuideContract>().showHelp(HelpTopic::helpSkill); });
}

void SkillView::reload() {
    const auto apply = [this](const Value& reply) {
        // The reply is stored before the redraw, which would otherwise read the old skills.
        model().hero.applyGetSkill(reply);
        redrawScreen_();
    };
    if (model().hero.optionSkill())
        sendCommandAlert("getskill", {}, apply);
    else
        sendCommand("getskill", {}, apply);
}

void SkillView::paint() {
    for (int slot = 1; slot <= slotCount; ++slot)
        paintSlot(slot);
}

void SkillView::paintSlot(int slot) {
    // Only an open slot takes touches, so a closed one does not lead to editSlot.
    const WidgetDelegate card = slotCard(slot).setTouchable(isOpen(slot));
    // A closed slot is drawn as empty even if the set holds a skill for it; closed, empty and
    // unknown all get the picture 0.png.
    const SkillRow* skill = isOpen(slot) ? skillIn(slot) : nullptr;
    UICommon::loadExternalTexture(card.image("item"), skill ? fmt::format("res/skill/{}.png", skill->picindex)
                                                            : "res/equip/0.png");
    card.setText("lbl_skill",
                 skill ? fmt::format("Lv.{} {}", shownSkillLevel(skill->sid), skill->sname) : "");
    card.setText("lbl_info", _TEXT("{1}级开启", skillSlotLevels.at(slot - 1))).setVisible(!isOpen(slot));
    card.setVisible("img_closed", !isOpen(slot));
    card.setVisible("img_add", isOpen(slot) && !skill);
}

void SkillView::editSlot(int slot) {
    const SkillRow* skill = skillIn(slot);
    // The last value is the skill now in the slot, with 0 for none.
    dialogs().showDialog(
        route::SkillSelect{shownSet_, slot, model().hero.optionSkill(), skill ? skill->sid : 0});
}

Node& SkillView::slotCard(int slot) const {
    return ui[fmt::format("skill_{}", slot)];
}

bool SkillView::isOpen(int slot) const {
    return slot <= model().hero.getSkillNum();
}

const SkillRow* SkillView::skillIn(int slot) const {
    const SkillSet& skills = model().hero.skillSet(shownSet_);
    // Slots count from 1 and the set from 0. With three skills in the set, slot 3 reads entry 2
    // and slot 4 gives null.
    return slot <= std::ssize(skills) ? cfg().cfg_skill.find(skills[slot - 1]) : nullptr;
}

} // namespace kestrel
