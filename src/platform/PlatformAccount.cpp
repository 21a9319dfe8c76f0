// The facade's handling of platform logins and of account switches made in the platform's own interface.
#include "contracts/GameUI.h"
#include "contracts/TextDialogs.h"
#include "contracts/login.h"
#include "platform/Platform.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr double automaticLoginDelay = 1.5;

} // namespace

void Platform::onLoginSuccess(const std::string& loginId) {
    const bool automatic = std::exchange(firstLogin_, false);
    if (automatic)
        game_.contract<LoginContract>().hideButtons();
    game_.scheduler.performWithDelayGlobal(
        [this, loginId, automatic] {
            showLoginId(loginId);
            if (automatic)
                game_.contract<LoginContract>().doLogin();
            else
                game_.messages.show("Logged in to platform, tap to start");
        },
        automatic ? automaticLoginDelay : 0);
}

// The desktop reports every account as "local", and its dialog has shown the real name already.
void Platform::showLoginId(const std::string& loginId) {
    if (!loginId.empty() && loginId != "0" && loginId != localName)
        game_.contract<LoginContract>().showLoginName(loginId);
}

void Platform::clearLoginIfExitNeedsIt() {
    if (isExitNeedRelogin())
        adapter_->clearLogin();
}

void Platform::LoginByString(const std::string& text) {
    if (const auto login = NativeSuccess::from(text)) {
        adapter_->setLogin(login->id, login->secret);
        onLoginSuccess(login->id);
    }
}

void Platform::switchAccount(const std::string& text) {
    if (game_.contract<GameUI>().inGame()) {
        adapter_->clearLogin();
        return leaveGame({});
    }
    leaveLoginRoad();
    takeSwitchedAccount(text);
    if (text.empty())
        doLogin();
}

void Platform::NewSwitchAccount(const std::string& text) {
    if (!game_.contract<GameUI>().inGame()) {
        leaveLoginRoad();
        return takeSwitchedAccount(text);
    }
    game_.alerts.ok(_TEXT("注销游戏"), plainMessage(_TEXT("切换账号成功，将返回至登录界面")), [this, text] {
        leaveGame({});
        takeSwitchedAccount(text);
    });
}

void Platform::leaveGame(const ExitPlan& plan) {
    clearLoginIfExitNeedsIt();
    game_.contract<GameUI>().doExitGame(plan);
}

void Platform::leaveLoginRoad() {
    if (game_.user.uid != 0 && game_.user.ujob == 0) {
        game_.dialogs.closeDialog(route::InfoDialog::name);
        game_.contract<LoginContract>().exitCharacterCreation();
    } else {
        game_.dialogs.closeDialog(route::LoginAccount::name);
    }
}

void Platform::takeSwitchedAccount(const std::string& text) {
    if (!text.empty())
        return LoginByString(text);
    adapter_->clearLogin();
    game_.contract<LoginContract>().showLoginName("");
}

} // namespace kestrel
