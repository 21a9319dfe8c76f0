/*
 * Builds the sections of the main help, whose wording differs between the two editions. Small
 * functions return the lines of a section, picking them by the gangtai flag where the editions
 * part, and addMainTopic files them in the order in which the page shows them.
 */
#include "features/guide/help/HelpText.h"

namespace kestrel {
namespace {

using Lines = std::vector<HelpLine>;

// Shared by both editions, so it takes no flag.
Lines levelling() {
    return {
        "● 打怪和升级全部自动进行，关闭游戏也不会停止，离线收益会在下次登录时发放。",
        "● 离线战斗最多持续24小时。",
        "● 背包满后，新掉落的装备会被自动卖出；在战斗设置中开启自动卖出，可以避免背包被装满。",
        "● 挑战并击败地图BOSS即可开启下一张地图，在那里挂机能获得更多经验、金币和更好的装备。",
    };
}

Lines classes(bool gangtai) {
    if (gangtai)
        return {"● 战士：使用剑与盾，主属性为力量。", "● 猎人：使用弓与箭袋，主属性为敏捷。",
                "● 法师：使用法杖与法典，主属性为智力。"};
    return {"● 共有三种职业：勇士持剑，领袖执枪，魔法师握杖。"};
}

// One line either way: a single plain phrase, or seven phrases that each bear the colour of the
// quality they name. Only the introduction has no colour and takes that of the page.
HelpLine qualities(bool gangtai) {
    if (!gangtai)
        return "● 品质由低到高为：白色（普通）、绿色（优秀）、蓝色（精良）、紫色（史诗）、橙色（传说）、闪光（神器）。";
    constexpr Rgb white{96, 96, 96};
    constexpr Rgb green{71, 179, 56};
    constexpr Rgb blue{0, 125, 247};
    constexpr Rgb purple{184, 0, 239};
    constexpr Rgb orange{227, 144, 60};
    return Prose{"● 品质由低到高为：",     {"白色（普通）、", white},  {"绿色（优秀）、", green},
                 {"蓝色（精良）、", blue}, {"紫色（史诗）、", purple}, {"橙色（传说）、", orange},
                 {"闪光（神器）", orange}};
}

// The editions differ in the number of kinds, 10 against 8, and in the colouring of the qualities;
// the other lines are common to both.
Lines equipment(bool gangtai) {
    return {
        gangtai ? "● 角色有10个装备栏，可以穿戴10类装备。" : "● 角色有10个装备栏，可以穿戴8类装备。",
        qualities(gangtai),
        "● 副属性共有八种：物理伤害、魔法伤害、物理防御、魔法防御、生命值、魔法值、暴击值、闪避值。",
        "    副属性的条数由品质决定，数值由装备等级决定。",
        "● 神器还额外拥有一条强大的神器属性。",
        "● 强化：提高装备的基础属性。",
        "● 洗练：改变副属性的种类。",
        "● 神器传承：把神器属性转移到另一件装备上。",
        "● 神器吞噬：消耗其他神器，提升神器属性。",
        "● 熔炉：把不需要的装备重铸为更高品质，或化为熔炼值。",
    };
}

// The numbers are plain text, so a change to the shop's rules has to be made here by hand, in both
// lists.
Lines shop(bool gangtai) {
    if (gangtai)
        return {
            "● 商城出售装备和道具，可以用金币或钻石购买。",
            "● 提升VIP等级，会多出一排精品商品。",
            "● 全部买完后会换上一批新货，品质还可能更好。",
            "● 商城有时会出售神器碎片，10个碎片可以合成一件神器。",
        };
    return {
        "● 商城出售装备和道具，可以用金币或钻石购买。",
        "● 每页有6件商品，全部买完后会换上一批新货。",
        "● 刷新和购买都会增加商店幸运值，幸运值越高，装备的等级和品质越高。",
        "● 出售的装备最多比角色高10级。",
    };
}

} // namespace

void HelpText::addMainTopic() {
    constexpr HelpTopic topic = HelpTopic::helpMain;
    add(topic, "升级打怪", levelling());
    add(topic, "职业介绍", classes(gangtai_));
    add(topic, "装备系统介绍", equipment(gangtai_));
    add(topic, "技能介绍", {"● 随着等级提升，角色会学会新的技能，并在战斗中使用。"});
    // Just the title depends on the edition here.
    add(topic, gangtai_ ? "雇佣兵介绍" : "佣兵介绍",
        {"● 15级起，可以带一名佣兵并肩作战，佣兵的等级跟随角色。"});
    add(topic, "商城介绍", shop(gangtai_));
}

} // namespace kestrel
