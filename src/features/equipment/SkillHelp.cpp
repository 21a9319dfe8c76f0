/*
 * Builds the skill help as one flat sequence of rich-text runs. helpSkill starts an empty page and
 * passes it to addSection twice, first for the rules of skills and then for the states; each call
 * appends a green heading and its white lines to what is already there, so the order of the calls
 * is the order of the text.
 */
#include "features/equipment/SkillHelp.h"

#include "core/Lang.h"
#include "ui/Colors.h"

namespace kestrel {
namespace {

void addSection(Runs& page, std::string_view title, std::initializer_list<std::string_view> lines) {
    page.insert(page.end(), {RTE(_TEXT(title), 30, UICommon::Green), RTE("\n")});
    for (const std::string_view line : lines)
        page.insert(page.end(), {RTE(_TEXT(line), 25, UICommon::White), RTE("\n")});
    // Every line above has ended with its own break, so this one leaves a blank line after the
    // section, the last section included.
    page.push_back(RTE("\n"));
}

} // namespace

Runs helpSkill() {
    Runs page;
    addSection(page, "技能帮助",
               {
                   "● 随着等级提升，共可学会十个技能。",
                   "● 战斗中按设定的顺序每回合释放一个技能，放完后从头开始。",
                   "● 技能消耗魔法值，魔法值不足的回合改为普通攻击。",
                   "● 技能可以吸血，也可以暴击。",
                   "● 装备的技能在战斗中获得熟练度，熟练度满后升级，威力与魔法消耗随之提高。",
                   "● 技能书可以快速增加熟练度。",
                   "● 竞技场与首领战可以另设技能，未设置时使用战斗技能。",
               });
    addSection(page, "状态介绍",
               {
                   "部分技能会使目标在若干回合内陷入以下状态：",
                   "● 眩晕：无法行动",
                   "● 沉默：无法使用技能",
                   "● 狂暴：攻击提高50%",
                   "● 中毒：每回合受到20%魔法伤害",
                   "● 破甲：物理与魔法防御降低50%",
                   "● 迟缓：闪避值降低80%",
                   "● 坚韧：基础防御提高100%",
                   "● 瘟疫：每回合受到15%魔法伤害",
                   "● 免疫：不受任何不良状态影响",
                   "● 轻盈：闪避值提高150%，暴击伤害提高",
                   "● 破魔：魔法防御降低80%",
                   "● 诅咒：暴击值降低50%",
               });
    return page;
}

} // namespace kestrel
