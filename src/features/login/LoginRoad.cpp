/*
 * Drives the login as a chain of callbacks: update screen, login screen, account login, choice of
 * character, game login, then character creation or the game. The steps share loginUid_, the
 * chosen server and the user's key, which must be set before sendGameLogin. Callbacks of one
 * attempt are wrapped by attempt_.guard, and renewing attempt_ disarms those still waiting. An
 * attempt that fails goes through stop(), which does this and brings the buttons back. Screens are
 * replaced through dismiss(), since they may be calling into this class at that moment.
 */
#include "features/login/LoginRoad.h"

#include "contracts/GameUI.h"
#include "core/ErrorReporter.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "features/login/Commands.h"
#include "features/login/GameData.h"
#include "features/login/ServerInfo.h"
#include "model/Model.h"
#include "platform/Platform.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr double gameLoginDelay = 1;

// The view may be in the middle of its own callback, so it lives until the next frame.
void dismiss(Game& game, const std::shared_ptr<View>& view) {
    if (!view)
        return;
    view->retire();
    // The callback does nothing but hold the pointer, which keeps the view alive until the
    // scheduler lets go of it.
    game.scheduler.performWithDelayGlobal([view] {}, 0);
}

} // namespace

LoginRoad::LoginRoad(Game& game) : game_(game), recent_(game.engine.store) {}

void LoginRoad::doStartAutoUpdate() {
    // Disarmed first, so no step of an old attempt can reach the screens taken down below.
    attempt_.renew();
    closeCharacterCreation();
    dismiss(game_, std::exchange(loginScreen_, nullptr));
    updateScreen_ = std::make_shared<AutoUpdate>(game_, [this](const ServerInfo& info) { enterLogin(info); });
    updateScreen_->create();
    game_.stage.scene().addChild(updateScreen_->root().shared_from_this(), ZORDER::AUTO_UPDATE);
    updateScreen_->doGetServerInfo();
}

void LoginRoad::enterLogin(const ServerInfo& serverInfo) {
    // Copied before the update screen is dismissed, since the reference may point into it. Later
    // steps read the member.
    serverInfo_ = serverInfo;
    dismiss(game_, std::exchange(updateScreen_, nullptr));
    showLoginScreen();
    if (islanguageType(languageType()))
        return loginScreen_->doEnterLogin(serverInfo_);

    // The screen is built again, for its captions to be in the chosen language.
    game_.dialogs.showDialog(route::Language{.onFirstChoice = [this] {
        showLoginScreen();
        loginScreen_->doEnterLogin(serverInfo_);
    }});
}

void LoginRoad::showLoginScreen() {
    dismiss(game_, std::exchange(loginScreen_, std::make_shared<LoginUI>(game_, recent_)));
    loginScreen_->create();
    game_.stage.scene().addChild(loginScreen_->root().shared_from_this());
}

// With an account the existing login screen is used again, and doLogin ignores the call if that is
// not shown. Without one, everything starts over from the update screen.
void LoginRoad::doExitGame(const Value& account) {
    game_.messages.purgeMessages();
    game_.stage.popScene();
    if (account.present())
        doLogin(account);
    else
        game_.scheduler.performWithDelayGlobal([this] { doStartAutoUpdate(); }, 0);
}

// onNews is called only with at least one run. No chosen server, an unreadable reply or empty news
// all end silently for the caller.
void LoginRoad::fetchNews(std::function<void(const std::vector<NoticeRun>&)> onNews) {
    if (!game_.user.server)
        return;
    const auto onReply = [onNews = std::move(onNews)](const std::string& text) {
        const std::optional<ServerInfo> info = ServerInfo::parse(text);
        if (!info || info->news.empty())
            return;
        std::vector<NoticeRun> runs;
        try {
            runs = parseNoticeText(info->news);
        } catch (const std::exception& error) {
            debugLog("The server's news is unreadable: {}", error.what());
            return;
        }
        if (!runs.empty())
            onNews(runs);
    };
    game_.commands.doSend(servernewsQuery(game_, game_.user.server->index), {}, onReply);
}

void LoginRoad::hideButtons() {
    if (loginScreen_)
        loginScreen_->setButtonsVisible(false);
}

void LoginRoad::showLoginName(const std::string& name) {
    if (loginScreen_)
        loginScreen_->showLoginName(name);
}

void LoginRoad::doLogin(const Value& account) {
    // Nothing starts without a visible login screen or while character creation is open.
    if (!loginScreen_ || !loginScreen_->isShown() || chooseJobUi_)
        return;
    if (!game_.user.server) {
        game_.messages.show(_TEXT("请选择服务器"));
        return stop();
    }
    recent_.moveToFront(*game_.user.server);
    // Without a platform login this attempt ends here with the buttons back; going on takes
    // another doLogin.
    if (!game_.contract<Platform>().adapter().hasLogin()) {
        stop();
        return game_.contract<Platform>().doLogin();
    }

    loginScreen_->lockLoginButton();
    loginScreen_->setButtonsVisible(false);
    // Must come before the guards below are made, since renewing after them would disarm this
    // attempt's own callbacks.
    attempt_.renew();
    const auto onAccount = [this](const AccountLogin& login) {
        // Kept aside because settleCharacter receives only the key. If that key is a list,
        // takeCharacter replaces the uid with the picked character's.
        loginUid_ = login.uid;
        settleCharacter(login.key);
    };
    if (account.present())
        game_.scheduler.performWithDelayGlobal(attempt_.guard([this, account] { settleCharacter(account); }),
                                               0);
    else
        game_.contract<Platform>().adapter().doGameLogin(attempt_.guard(onAccount), game_.user.server->index,
                                                         attempt_.guard([this] { stop(); }));
    // The next step is already under way or scheduled here. If the tables cannot be loaded, stop()
    // disarms it, so no login goes on without them.
    if (!game_.errors.attempt([this] { loadCfgData(game_.cfg, game_.engine.files); }))
        stop();
}

// A key that is no table is the session key itself. A table lists characters: none ends the
// attempt, one is taken without asking, and more open the dialog.
void LoginRoad::settleCharacter(const Value& key) {
    if (!key.isTable()) {
        game_.user.uidkey = key.text();
        return sendGameLogin();
    }
    const std::vector<AccountCharacter> characters = key.listOf(AccountCharacter::from);
    if (characters.empty()) {
        game_.messages.show(_TEXT("该账号在此服务器没有角色"));
        stop();
    } else if (characters.size() == 1) {
        takeCharacter(characters.front());
    } else {
        game_.dialogs.showDialog(route::ChoseAccounts{
            characters, attempt_.guard([this](const AccountCharacter& picked) { takeCharacter(picked); })});
    }
}

void LoginRoad::takeCharacter(const AccountCharacter& character) {
    loginUid_ = character.uid;
    game_.user.binding = character.binding;
    game_.user.uidkey = character.key;
    sendGameLogin();
}

void LoginRoad::sendGameLogin() {
    Platform& platform = game_.contract<Platform>();
    game_.user.uid = loginUid_;
    platform.talkingData.setAccount(loginUid_);
    // value() throws without a server; doLogin has checked that there is one.
    platform.dataEye.login(platform.adapter().game_login_id, game_.user.server.value().name);

    const auto send = [this] {
        ask(game_, command::Login{}, attempt_.guard([this](const command::Login::Reply& reply) {
            onGameLogin(reply.uinfo, reply.welfareSeconds);
        }),
            {.onFailure = attempt_.guard([this] { stop(); })});
    };
    // The delayed sending and the reply are guarded separately, so an attempt stopped during the
    // delay sends nothing, and one stopped later ignores the answer.
    game_.scheduler.performWithDelayGlobal(attempt_.guard(send), gameLoginDelay);
}

void LoginRoad::onGameLogin(const Value& uinfo, Whole welfareSeconds) {
    // The attempt is over, so its remaining callbacks are disarmed before the game takes over.
    stop();
    game_.contract<GameUI>().onLoadUinfo(uinfo);
    game_.user.newPlayerWelfare = welfareSeconds;
    game_.user.mapid = uinfo["nowmid"].integer();
    // Read only after onLoadUinfo has had the record. A job of 0 leads to character creation.
    if (game_.user.ujob == 0)
        showCharacterCreation();
    else
        game_.contract<GameUI>().doEnterGame();
}

// However an attempt ends, the screen is left ready for another.
void LoginRoad::stop() {
    attempt_.renew();
    if (loginScreen_)
        loginScreen_->setButtonsVisible(true);
}

void LoginRoad::showCharacterCreation() {
    // This runs inside the creation view's own callback. It may close that view and still go on,
    // because dismiss() keeps it alive until the next frame.
    chooseJobUi_ = std::make_shared<ChooseJobUI>(game_, [this] {
        closeCharacterCreation();
        game_.contract<Platform>().doSubmitGameInfo(true);
        game_.contract<GameUI>().doEnterGame();
    });
    chooseJobUi_->create();
    // Needs the login screen, without which doLogin starts no attempt.
    loginScreen_->root().addChild(chooseJobUi_->root().shared_from_this());
    loginScreen_->setCovered(true);
}

// Also called with no creation open: dismiss() skips a null view.
void LoginRoad::closeCharacterCreation() {
    dismiss(game_, std::exchange(chooseJobUi_, nullptr));
    if (loginScreen_)
        loginScreen_->setCovered(false);
}

void LoginRoad::exitCharacterCreation() {
    stop();
    game_.contract<Platform>().clearLoginIfExitNeedsIt();
    const auto leave = [this] {
        game_.dialogs.doCleanup();
        closeCharacterCreation();
        game_.model.resetLogin();
    };
    // Answer and refusal both run leave, so the creation closes either way.
    ask(game_, command::LogoutFromCreation{}, [leave](const Done&) { leave(); },
        {.onRefused = [leave](const Value&) { leave(); }});
}

} // namespace kestrel
