/*
 * Chooses, shows and reports the prompts that invite the player to a newly opened feature.
 * create() must run first, as it builds the hidden overlay that the rest paints. show() then looks
 * up the prompt by the player's index, checks that nothing else is going on and remembers it in
 * shown_. A press on the button goes through report(), which asks the server first and opens the
 * feature after the answer.
 */
#include "features/guide/FeaturePrompts.h"

#include "contracts/battle.h"
#include "features/guide/GuideCommands.h"
#include "features/guide/PointingHand.h"
#include "features/guide/Ways.h"
#include "model/User.h"
#include "ui/Toolkit.h"

namespace kestrel {

struct NewActivityGuide::Prompt {
    int level = 0;
    // Translation keys: the feature's name, which stands out, and the invitation.
    const char* feature = "";
    const char* invitation = "";
    void (*goTo)(Game& game) = nullptr;
};

namespace {

constexpr float featureSize = 25;
constexpr Rgb featureRed{255, 0, 0};

constexpr auto& unlocks = FixedTables::cfg_playlv;

} // namespace

// By the index that the server keeps, from 1.
const NewActivityGuide::Prompt* NewActivityGuide::promptAt(int index) {
    static constexpr Prompt prompts[] = {
        {unlocks.horse, "坐骑", "系统开放了,骑上坐骑去战斗吧！", way::mountView},
        {unlocks.club, "公会", "系统开放了，一起创建一个逗比的聚集地吧！", way::shortcutTo<Shortcut::club>},
        {unlocks.partner, "佣兵", "系统开放了，与你的佣兵一起并肩作战吧！", way::mercenaries},
        {unlocks.sky, "精英副本", "邀请各路勇者前往扫荡！", way::eliteDungeon},
    };
    // Index 1 gives prompts[0] and 4 gives prompts[3]; 0 or 5 gives null, which show() takes as
    // nothing to show. The table is static, so shown_ may keep the pointer.
    return index >= 1 && index <= std::ssize(prompts) ? &prompts[index - 1] : nullptr;
}

NewActivityGuide::NewActivityGuide(Game& context, Node& layer, std::function<bool()> tutorialRunning)
    : View(context), layer_(layer.shared_from_this()), tutorialRunning_(std::move(tutorialRunning)) {}

void NewActivityGuide::create() {
    loadLayout("res/ui/newActivityGuide.json");
    layer_->removeAllChildren();
    layer_->addChild(root().shared_from_this());
    layer_->setVisible(false);
    ui["Label_wait"].run(pulse());
    showPointingHand(ui["Button_end"]);
    onClick("Button_end", [this] { report(); });
}

bool NewActivityGuide::mayShow(const Prompt& prompt) const {
    return !tutorialRunning_() && !layer_->visible() && !contract<BattleContract>().overlay().isRunning() &&
           user().ulv >= prompt.level;
}

void NewActivityGuide::show() {
    const Prompt* prompt = promptAt(user().guideIndex);
    if (!prompt || !mayShow(*prompt))
        return;
    ui.richText("txt_prompt")
        .setRuns({RTE(_TEXT(prompt->feature), featureSize, featureRed), RTE(_TEXT(prompt->invitation))});
    shown_ = prompt;
    reporting_ = false;
    layer_->setVisible(true);
}

void NewActivityGuide::report() {
    if (!shown_ || std::exchange(reporting_, true))
        return;
    // reporting_ stays true after a success until the next show(), while a failure clears it and
    // leaves the prompt up, so the button can be pressed again.
    ask(command::UpdateGuideIndex{},
        [this](const Done&) {
            layer_->setVisible(false);
            shown_->goTo(game);
        },
        {.onFailure = [this] { reporting_ = false; }});
}

} // namespace kestrel
