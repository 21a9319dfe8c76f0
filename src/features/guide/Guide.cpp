/*
 * Installs the guide service and the guide's dialogs. The service owns at most one tutorial and
 * one set of prompts, each put on a layer that the caller gives and both dropped at logout. The
 * prompts ask the service whether the tutorial is running before they show.
 */
#include "features/guide/Guide.h"

#include "contracts/TextDialogs.h"
#include "contracts/guide.h"
#include "features/guide/FeaturePrompts.h"
#include "features/guide/NewPlayerGuide.h"
#include "features/guide/help/HelpText.h"
#include "platform/Platform.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

class GuideService final : public GuideContract {
public:
    explicit GuideService(Game& game) : game_(game) {
        game.events.loggedOut.connect(lifetime_, [this] {
            tutorial_.reset();
            prompts_.reset();
        });
    }

    void startTutorial(Node& layer) override {
        tutorial_ = std::make_unique<NewPlayerGuide>(game_, layer);
        tutorial_->create();
        tutorial_->show();
    }

    void showHelp(HelpTopic topic, const View* parent) override {
        const HelpText help(game_.contract<Platform>().platformName);
        game_.dialogs.showSubDialog(parent, route::HelpDialog{help.page(topic)});
    }

    void createPrompts(Node& layer) override {
        // The prompts ask through the service, not a tutorial pointer, so they also see a tutorial
        // that starts or is replaced after them.
        prompts_ = std::make_unique<NewActivityGuide>(game_, layer, [this] { return tutorialRunning(); });
        prompts_->create();
    }

    void showDuePrompt() override {
        if (prompts_)
            prompts_->show();
    }

private:
    // The tutorial object is kept after its last stage, so its presence alone does not mean that
    // it runs.
    bool tutorialRunning() const { return tutorial_ && !tutorial_->hasFinish(); }

    Game& game_;
    std::unique_ptr<NewPlayerGuide> tutorial_;
    std::unique_ptr<NewActivityGuide> prompts_;
    Lifetime lifetime_;
};

} // namespace

void installGuide(Game& game) {
    game.contracts.provide<GuideContract, GuideService>(game);
    addTipDialog(game.dialogs);
    addNewGuide(game.dialogs);
    addHelper(game.dialogs);
    addHelperUp(game.dialogs);
}

} // namespace kestrel
