#pragma once

#include "platform/Analytics.h"
#include "platform/Native.h"
#include "platform/PlatformAdapter.h"
#include "platform/PlatformSettings.h"

namespace kestrel {

struct ExitPlan;

// The one facade between the game and the device: its account, its store and its services.
class Platform {
public:
    static constexpr auto localName = "local";

    Platform(Game& game, PlatformSettings platformSettings);

    // Chooses the adapter. Until then it is the desktop's.
    PlatformAdapter& getPlatform();
    PlatformAdapter& adapter() const { return *adapter_; }
    void initSDK() { adapter_->initSDK(); }
    std::string getChannel() { return adapter_->getChannel(); }

    // The account

    void doLogin() { adapter_->doLogin(); }
    void doLogout() { adapter_->doLogout(); }
    // The first one of a run goes on to the game login by itself.
    void onLoginSuccess(const std::string& loginId);
    bool isExitNeedRelogin() { return adapter_->isExitNeedRelogin(); }
    // Before going back to the login screen: forgets the platform login where the platform wants a new one.
    void clearLoginIfExitNeedsIt();
    // The same, then logs out of the game.
    void leaveGame(const ExitPlan& plan);
    void bindFacebookId(SocialLoginHandler onLogin) { adapter_->doBindFacebookId(std::move(onLogin)); }

    // Called by the native layer, with "success|id|session" or no text.
    void LoginByString(const std::string& text);
    void switchAccount(const std::string& text = {});
    void NewSwitchAccount(const std::string& text);

    // The store

    std::vector<StorePack> getChargeInfo() { return adapter_->getChargeInfo(); }
    // From the order code to the reload of the player record. A product id of 0 is none.
    void buyItem(const StorePack& priceInfo);
    void onPaySuccess(double money);

    // Services

    // Ends the app, after a question unless `notAlert`.
    void doExitGame(bool notAlert = false);
    // Tells the platform and the analytics of the player: at each change of level, and at creation.
    void doSubmitGameInfo(bool justCreated = false);
    bool needShowUserCenter() { return adapter_->isNeedShowUserCenter(); }
    void showUserCenter() { adapter_->doShowUserCenter(); }
    void setHelpshiftLanguage(const std::string& language) { adapter_->setHelpshiftLanguage(language); }
    void presentFAQS() { adapter_->presentFAQS(); }
    void presentConversation() { adapter_->presentConversation(); }
    void rateApp();
    // Offers a new app. A forced offer may never go on.
    void startNewVersionUpdate(const std::string& url, int force, Callback goOn);
    void openUrl(const std::string& url);
    // "" on the desktop.
    std::string getClipText();
    // Without a caller in this build: the network, 0 none, 1 wifi, 2 another (1 on the desktop); the size of
    // a remote file (0 on the desktop); a form posted to a page in the browser (the url alone on iOS).
    int getNetState();
    Whole getRemoteFileSize(const std::string& url);
    void openUrlPost(const std::string& url, const std::string& params);
    static bool MoreDetail() { return false; }
    // Voice messages.
    static bool useGotye() { return false; }

    const PlatformSettings settings;
    Native native;
    TalkingData talkingData;
    DataEye dataEye;
    std::string platformName = localName;

private:
    void showLoginId(const std::string& loginId);
    void leaveLoginRoad();
    void takeSwitchedAccount(const std::string& text);

    Game& game_;
    std::unique_ptr<PlatformAdapter> adapter_;
    bool firstLogin_ = true;
};

} // namespace kestrel
