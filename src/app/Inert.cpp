// Stand-ins for the contracts that no feature provides yet. They keep the commands of the game entry going.
#include "app/Features.h"
#include "contracts/guide.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

struct Inert {
    explicit Inert(Game& context) : game(context) {}
    Game& game;
};

struct InertGuide final : GuideContract, Inert {
    using Inert::Inert;
    void showHelp(std::string_view, const View*) override { game.messages.show(_TEXT("功能暂未开放")); }
    void startTutorial(Node&) override {}
    void createPrompts(Node&) override {}
    void showDuePrompt() override {}
};

} // namespace

void installInertContracts(Game& game) {
    game.guide.provide<InertGuide>(game);
}

} // namespace kestrel
