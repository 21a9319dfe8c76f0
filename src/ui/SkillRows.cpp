/*
 * Fills a skill row from its table record and the player's level. The lock picture and the cost
 * line both follow from one comparison, whose result is returned so that the caller can decide
 * which buttons to show.
 */
#include "ui/SkillRows.h"

#include "ui/Game.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

constexpr Rgb skillLockedColor{255, 0, 0};
constexpr Rgb skillCostColor{0, 204, 255};

} // namespace

bool paintSkillRow(Game& game, const WidgetDelegate& row, const SkillRow& skill, SkillRowTitle title) {
    row.nativeUI().setName(fmt::format("row_skill_{}", skill.sid));
    UICommon::loadExternalTexture(row.image("skill/item"), fmt::format("res/skill/{}.png", skill.picindex));
    row.setText("lbl_name", title == SkillRowTitle::withLevel
                                ? fmt::format("Lv.{} {}", shownSkillLevel(skill.sid), skill.sname)
                                : skill.sname);
    row.setText("lbl_tips", skill.tips);
    // A caller has to show its buttons after this call, because each painting hides them again.
    for (const char* button : {"btn_up", "btn_change", "btn_remove"})
        row.setVisible(button, false);
    row.setVisible("img_cur", false);

    // An equal level opens the skill: at level 10, slv 10 shows its cost and slv 11 the level
    // line.
    const bool open = skill.slv <= game.user.ulv;
    row.setVisible("img_lock", !open);
    // Each branch sets the colour as well as the text, so a repainted row does not keep the colour
    // of its former state.
    if (!open)
        row.setText("lbl_cost", _TEXT("人物等级{1}级开启", skill.slv)).setColor(skillLockedColor);
    else if (title == SkillRowTitle::withLevel)
        row.setText("lbl_cost", _TEXT("消耗魔法：{1}", skill.mp)).setColor(UICommon::White);
    else
        row.setText("lbl_cost", _TEXT("消耗MP：{1}", skill.mp)).setColor(skillCostColor);
    return open;
}

} // namespace kestrel
