#include "features/guide/NewPlayerGuide.h"

#include "contracts/battle.h"
#include "features/guide/GuideCommands.h"
#include "features/guide/PointingHand.h"
#include "model/Model.h"
#include "platform/Platform.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using enum TutorialStep::Kind;

constexpr int endedStage = -1;
constexpr double pollSeconds = 1;
constexpr double everyFrame = 0;
constexpr int lifted = 1;

} // namespace

NewPlayerGuide::NewPlayerGuide(Game& context, Node& layer)
    : View(context), layer_(layer.shared_from_this()), currentStage_(user().newPlayerGuideStage) {}

NewPlayerGuide::~NewPlayerGuide() {
    releaseTarget();
}

void NewPlayerGuide::create() {
    loadLayout("res/ui/newPlayerGuide.json");
    layer_->removeAllChildren();
    layer_->setVisible(true).addChild(root().shared_from_this());
    textBoxHome_ = ui["Image_8"].position();
    ui["Label_wait"].run(pulse());
    onClick("Button_end", [] {});
    events().buttonClicked.connect(lifetime, [this](const Node& widget) { onButtonClicked(widget); });
}

std::string NewPlayerGuide::missionId() const {
    return fmt::format("newPlayerGuide_{}_{}", currentStage_, currentStep_);
}

void NewPlayerGuide::show() {
    contract<Platform>().talkingData.onMissBegin(missionId());
    showText();
    switch (step().kind) {
    case awaitsWeapon:
        return awaitWeapon();
    case awaitsFightResult:
        return awaitFightResult();
    case inDialog:
        layer_->setOrder(ZORDER::DIALOG + 1);
        [[fallthrough]];
    case plain:
        return offerTarget();
    }
}

void NewPlayerGuide::showText() {
    const bool speaks = !step().text.empty();
    ui.richText("txt_step").setRuns({RTE(_TEXT(step().text))});
    ui.setVisible("Image_8", speaks).setPosition(textBoxHome_ + step().offset);
    ui.setVisible("pnl_shade", speaks);
}

// The player is waiting for a fight, and so should see it undimmed.
void NewPlayerGuide::showWait(const std::string& text) {
    ui.setText("Label_wait", text).setVisible(true);
    ui.setVisible("pnl_shade", false);
}

void NewPlayerGuide::awaitWeapon() {
    if (!findTarget())
        return exitWithError();
    showWait(_TEXT("请等待战斗完成..."));
    timer_.every(pollSeconds, [this] {
        if (!model().inventory.hasWeapon()) {
            // It was put on in an earlier run that never got to report this stage, and no other need drop.
            if (user().wornPiece(EquipType::weapon))
                skipStage();
            return;
        }
        ui.setVisible("Label_wait", false);
        ui.setVisible("pnl_shade", true);
        offerTarget();
    });
}

// Replies come in the order of sending, so the fight has been answered by now, unless a dialog or an alert
// is still asking about it. One that is not running was refused, or broke off.
void NewPlayerGuide::awaitFightResult() {
    showWait(_TEXT("请等待战斗完成..."));
    timer_.every(pollSeconds, [this] {
        if (findTarget()) {
            showWait(_TEXT("点击屏幕继续..."));
            offerTarget();
        } else if (!contract<BattleContract>().overlay().isRunning() && !dialogs().isShowing() &&
                   !alerts().isShowing()) {
            end();
        }
    });
}

// A widget on a closed dialog or a hidden screen could never be pressed.
Node* NewPlayerGuide::findTarget() {
    Node* widget = step().button(game, root());
    return widget && widget->parent() && widget->parent()->isShown() ? widget : nullptr;
}

void NewPlayerGuide::offerTarget() {
    releaseTarget();
    Node* widget = findTarget();
    if (!widget)
        return exitWithError();
    target_ = widget->setVisible(true).shared_from_this();
    if (step().kind != awaitsFightResult)
        showPointingHand(*target_, step().hand);
    timer_.every(everyFrame, [this] { watchTarget(); });
    watchTarget();
}

// The screens live on under the overlay: a list may replace the target's row, and a report or an alert may
// open, through which the target must not shine.
void NewPlayerGuide::watchTarget() {
    if (!target_->isShown())
        return offerTarget();
    const bool covered = alerts().isShowing() || (step().kind != inDialog && dialogs().isShowing());
    target_->setGlobalOrder(covered ? 0 : lifted);
}

void NewPlayerGuide::releaseTarget() {
    timer_.stop();
    if (const NodePtr target = std::exchange(target_, nullptr))
        removePointingHand(target->setGlobalOrder(0));
}

void NewPlayerGuide::onButtonClicked(const Node& widget) {
    if (&widget != target_.get())
        return;
    releaseTarget();
    contract<Platform>().talkingData.onMissComplete(missionId());
    ui.setVisible("Label_wait", false);
    if (step().kind == inDialog)
        layer_->setOrder(ZORDER::LAYER_NEW_PLAYER_GUIDE);
    if (!step().music.empty())
        sound().playGameMusic(step().music);

    if (++currentStep_ > std::ssize(tutorialSteps(currentStage_)))
        nextStage();
    else
        show();
}

void NewPlayerGuide::skipStage() {
    releaseTarget();
    ui.setVisible("Label_wait", false);
    nextStage();
}

void NewPlayerGuide::nextStage() {
    ++currentStage_;
    currentStep_ = 1;
    ask(command::AddGuidestep{}, [this](const Done&) { hasFinish() ? end() : show(); },
        {.onFailure = [this] { end(); }});
}

void NewPlayerGuide::exitWithError() {
    const auto apologise = [this](const Done&) {
        toast(_TEXT("很抱歉，新手引导发生了一些错误。"), UICommon::Red);
        end();
    };
    ask(command::ExitNewPlayerGuide{}, apologise, {.onFailure = [this] { end(); }});
}

void NewPlayerGuide::end() {
    releaseTarget();
    currentStage_ = endedStage;
    layer_->setOrder(ZORDER::LAYER_NEW_PLAYER_GUIDE).setVisible(false);
    retire();
}

} // namespace kestrel
