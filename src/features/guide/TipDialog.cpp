// The one-shot tips. When one is due is the business of model/HintGuides.h and the shell.
#include "contracts/guide.h"
#include "features/guide/Guide.h"
#include "features/guide/Prose.h"
#include "model/User.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr float textSize = 30;

// A Phrase keeps a view of its key and not a copy, so key must outlive it; the literals used here
// last as long as the program.
Phrase red(const char* key) {
    return {key, UICommon::Red};
}

// The names are compared one by one, and a type that is not in the table gets the general title.
std::string_view titleOf(std::string_view type) {
    constexpr std::pair<std::string_view, std::string_view> titles[] = {
        {"boss", "您被BOSS击败了"}, {"battle", "挂机介绍"},  {"map", "切换地图介绍"},
        {"skill", "技能介绍"},      {"partner", "佣兵介绍"}, {"delequipnew", "熔炼介绍"},
    };
    for (const auto& [name, title] : titles)
        if (name == type)
            return title;
    return "更多帮助";
}

Prose generalTip() {
    return {"更多内容可点击主页上的帮助按钮查看"};
}

// The array has room for GUIDE_BOSS_MAX_STEP tips, and step counts from 0: step 0 speaks of the
// quick upgrade, step 1 of the mount. Adding a tip beyond that constant does not compile.
Prose bossTip(int step) {
    const Prose tips[GUIDE_BOSS_MAX_STEP] = {
        {"BOSS太强了？点击战斗页面的", red("快速升级"), "按钮，立刻获得两小时的战斗收益，再来挑战吧！"},
        {"别灰心！在角色页面", red("进阶坐骑"), "，就能", red("提升"), "它的", red("战斗力"),
         "，然后再来一次吧！"},
        {"装备跟不上了？回到", red("主页"), "逛一逛", red("商城"), "吧，那里有许多", red("更好的装备"),
         "在等着你。"},
        {"点击任意已穿戴装备的强化按钮，可以提高它的主属性。挑战和扫荡BOSS都能获得强化石，卖出或熔炼装备时还会全部返还，放心强化吧！"},
        {red("低等级神器"), "的神器属性，可以原封不动地", red("传承"), "给一件", red("高等级普通装备"),
         "。打开任意神器，点击", red("神器传承"), "就可以了。"},
        {"每一件", red("神器"), "都可以", red("吞噬"), "其他神器，从而", red("提高"), "自己的",
         red("神器属性"), "。打开任意神器，点击", red("神器吞噬"), "就可以了。"},
    };
    // The range is checked before indexing, so a negative step or one past the last tip yields the
    // general tip.
    return step >= 0 && step < GUIDE_BOSS_MAX_STEP ? tips[step] : generalTip();
}

Prose tipOf(std::string_view type, const HintGuides& progress) {
    // Without a recorded step, the fallback is one past the last index, which bossTip answers with
    // the general tip.
    if (type == "boss")
        return bossTip(progress.step(type).value_or(GUIDE_BOSS_MAX_STEP));
    if (type == "skill")
        return {"点击技能页面的", red("更换技能"),
                "可以装备已学会的技能。技能按顺序释放，每轮之后进行两次普通攻击，直到魔法值耗尽。"};
    if (type == "partner")
        return {"有佣兵愿意追随你了！点击", red("出战"), "按钮，佣兵就会与你", red("并肩战斗"),
                "，一同闯荡。"};
    if (type == "delequipnew")
        return {"背包满了？熔炉可以把", red("不要的装备"), "熔炼成",
                red("更高品质的装备"),  "，或者化为",      red("熔炼值"),
                "。攒够之后点击",       red("打造"),       "，就能得到高品质装备，甚至神器！"};
    // A type without a text of its own ends here, while titleOf may still give it a title.
    return generalTip();
}

// create loads the bare layout; title and message both depend on the route's type, so they are
// filled in by onShow.
class TipDialog final : public Dialog<route::Guide> {
    using Dialog::Dialog;

    void create() override { loadLayout("res/ui/guide.json"); }

    void onShow(const Route& tip) override {
        Runs text;
        appendProse(text, tipOf(tip.type, user().guide), textSize, UICommon::White);
        ui.setText("lbl_title", _TEXT(titleOf(tip.type)));
        // The runs are replaced as a whole, so nothing of an earlier tip stays in the message.
        ui.richText("txt_message").setRuns(std::move(text));
    }
};

} // namespace

// TipDialog is local to this file, so registering it here is how other code gets to show it, by
// way of route::Guide.
void addTipDialog(DialogManager& dialogs) {
    dialogs.add<TipDialog>();
}

} // namespace kestrel
