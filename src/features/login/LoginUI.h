#pragma once

#include "features/login/RecentServers.h"
#include "features/login/ServerInfo.h"
#include "ui/View.h"

namespace kestrel {

class SkeletonAnimation;

// The login screen: the version, the notice, the chosen server and the account.
class LoginUI final : public View {
public:
    LoginUI(Game& context, RecentServers& recent) : View(context), recent_(recent) {}

    void create() override;
    void doEnterLogin(const ServerInfo& serverInfo);

    void showLoginName(const std::string& name);
    // Hidden, they make way for word that the login is under way.
    void setButtonsVisible(bool visible);
    void lockLoginButton();
    // While character creation lies over it.
    void setCovered(bool covered) { ui.setVisible("img_back", !covered); }

private:
    void startAnimations();
    void onLoginButton();
    void chooseServer(const std::optional<ServerEntry>& server);
    void openServerPicker();
    void switchNewestAndRecent();
    void paintServerSwitch();
    void switchAccount();
    void getNews();
    void onVersionTapped();
    void switchToTestServers();

    RecentServers& recent_;
    std::vector<ServerEntry> serverList_;
    // The server to return to, while the newest has been switched to.
    std::optional<ServerEntry> selectServer_;
    std::vector<SkeletonAnimation*> animations_;
    int testClickCount_ = 0;
    bool isTestMode_ = false;
};

} // namespace kestrel
