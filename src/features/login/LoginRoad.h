#pragma once

#include "contracts/login.h"
#include "features/login/AutoUpdate.h"
#include "features/login/ChooseJobUI.h"
#include "features/login/LoginUI.h"
#include "features/login/Routes.h"

namespace kestrel {

// Leads from the update screen through the platform login, the account login, the choice of a character and
// the game login to character creation or the game.
class LoginRoad final : public LoginContract {
public:
    explicit LoginRoad(Game& game);

    void doStartAutoUpdate() override;
    void doExitGame(const Value& account) override;
    bool noOpenCDK() const override { return serverInfo_.noOpenCDK; }
    void fetchNews(std::function<void(const std::vector<NoticeRun>&)> onNews) override;

    void doLogin() override { doLogin({}); }
    void hideButtons() override;
    void showLoginName(const std::string& name) override;
    void exitCharacterCreation() override;

private:
    void enterLogin(const ServerInfo& serverInfo);
    void showLoginScreen();

    // With an account's key or list of characters, the account login is left out.
    void doLogin(const Value& account);
    void settleCharacter(const Value& key);
    void takeCharacter(const AccountCharacter& character);
    void sendGameLogin();
    void onGameLogin(const Value& uinfo, Whole welfareSeconds);
    void stop();

    void showCharacterCreation();
    void closeCharacterCreation();

    Game& game_;
    ServerInfo serverInfo_;
    RecentServers recent_;
    Whole loginUid_ = 0;
    std::shared_ptr<AutoUpdate> updateScreen_;
    std::shared_ptr<LoginUI> loginScreen_;
    std::shared_ptr<ChooseJobUI> chooseJobUi_;
    // Of one attempt to log in: a newer one, or leaving the screen, disarms its remaining steps.
    Lifetime attempt_;
};

} // namespace kestrel
