#include "features/guide/Guide.h"

#include "contracts/TextDialogs.h"
#include "contracts/guide.h"
#include "features/guide/NewPlayerGuide.h"
#include "features/guide/help/HelpText.h"
#include "platform/Platform.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

class GuideService final : public GuideContract {
public:
    explicit GuideService(Game& game) : game_(game) {
        game.events.loggedOut.connect(lifetime_, [this] { tutorial_.reset(); });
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

    // There are no feature prompts yet.
    void createPrompts(Node&) override {}
    void showDuePrompt() override {}

private:
    Game& game_;
    std::unique_ptr<NewPlayerGuide> tutorial_;
    Lifetime lifetime_;
};

} // namespace

void installGuide(Game& game) {
    game.contracts.provide<GuideContract, GuideService>(game);
    addTipDialog(game);
    addNewGuide(game);
}

} // namespace kestrel
