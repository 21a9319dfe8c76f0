/*
 * Brings the player into and out of the game and owns the scene that exists in between.
 * doEnterGame does nothing while there is a scene_, the header and button methods do without one,
 * and tearDown drops it. Leaving first asks the server to log out, then clears the state of this
 * login, and last either ends the app or hands over to the platform and the login module.
 */
#include "features/shell/GameShell.h"

#include "contracts/login.h"
#include "contracts/shell.h"
#include "core/ErrorReporter.h"
#include "engine/base/Error.h"
#include "features/shell/Commands.h"
#include "features/shell/GameScene.h"
#include "model/Model.h"
#include "platform/Platform.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {

GameShell& GameShell::of(Game& game) {
    // The cast is to a reference, so a GameUI of another class throws std::bad_cast here instead
    // of giving null.
    return dynamic_cast<GameShell&>(game.contract<GameUI>());
}

GameShell::GameShell(Game& game) : game_(game) {
    game.model.events.uinfoReceived.connect(lifetime_, [this](const Value& uinfo) { onLoadUinfo(uinfo); });
    game.model.events.levelReached.connect(lifetime_, [this] { loadUinfo(); });
}

// Defined here because the header only declares GameScene, and unique_ptr needs the complete type
// to delete it.
GameShell::~GameShell() = default;

void GameShell::doEnterGame() {
    if (scene_)
        return;
    game_.sound.readSwitches();
    game_.messages.purgeMessages();
    scene_ = std::make_unique<GameScene>(game_);
}

bool GameShell::inGame() const {
    // Asks for the main page and not for scene_, which exists earlier: the loading view makes the
    // screens only in a later timer step.
    return game_.screens.find<MainUI>() != nullptr;
}

void GameShell::exitGame() {
    const std::string farewell =
        _TEXT("主人这就走了么？Rezuz会化思念为力量的，努力替主人收获更多装备等主人回来！~~");
    game_.alerts.yesno(_TEXT("重新登录"), plainMessage(farewell),
                       thisLogin_.guard([this] { game_.contract<Platform>().leaveGame({}); }));
}

// Replies come in the order of sending, so by this one every earlier reply has found its screen. The timers
// must send nothing after it, but when it fails the game goes on, and needs them back.
void GameShell::doExitGame(const ExitPlan& plan) {
    // plan is captured by copy, since the reply can come after this call has returned and the
    // caller's object is gone.
    const auto leaveNow = [this, plan] {
        tearDown();
        leave(plan);
    };
    // A server that no longer knows this login refuses every logout, so the second try leaves regardless.
    const auto onLost = [this, leaveNow] {
        if (std::exchange(logoutFailed_, true))
            leaveNow();
        else
            game_.scheduler.releaseAllGlobal();
    };
    game_.scheduler.holdAllGlobal();
    ask(game_, command::LogoutOfTheGame{}, [leaveNow](const Done&) { leaveNow(); },
        {.onRefused = [leaveNow](const Value&) { leaveNow(); }, .onLost = onLost});
}

void GameShell::tearDown() {
    thisLogin_.renew();
    game_.scheduler.unscheduleAllGlobal();
    game_.screens.logOut();
    game_.errors.attempt([this] { game_.events.loggedOut(); });
    scene_.reset();
    game_.dialogs.doCleanup();
    game_.user.binding.clear();
    game_.model.resetLogin();
    // Cleared for the next login, so that its first lost logout again keeps the game going.
    logoutFailed_ = false;
    game_.sound.stopAllGameMusic();
}

void GameShell::leave(const ExitPlan& plan) {
    if (plan.endApp) {
        game_.contract<Platform>().doExitGame(true);
        return;
    }
    game_.contract<Platform>().doLogout();
    game_.contract<LoginContract>().doExitGame(plan.account);
}

Node& GameShell::layer(Layer layer) {
    // mainBtn can answer with null, but a reference cannot stand for a missing layer, so this
    // throws.
    if (!scene_)
        throw Error("The layers exist only in the game");
    return scene_->layer(layer);
}

MainBtn* GameShell::mainBtn() {
    return scene_ ? &scene_->bottomBar : nullptr;
}

void GameShell::setMainHeaderVisible(bool visible) {
    if (scene_)
        scene_->topBar.root().setVisible(visible);
}

void GameShell::refreshMainHeader() {
    if (scene_)
        scene_->topBar.refreshUinfoDisplay();
}

} // namespace kestrel
