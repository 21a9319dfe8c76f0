#pragma once

#include "core/Value.h"
#include "engine/base/Lifetime.h"
#include "model/FixedTables.h"

namespace kestrel {

struct Game;

// What the account login "loginAccountZr" gives.
struct AccountLogin {
    Whole uid = 0;
    // The character's key, or the list of the account's characters on that server.
    Value key;
};

using SocialLoginHandler = std::function<void(const std::string& id, const std::string& token)>;

// The platform's operations for one kind of device. What a device lacks does nothing.
class PlatformAdapter {
public:
    explicit PlatformAdapter(Game& context) : game(context) {}
    virtual ~PlatformAdapter() = default;

    virtual void initSDK() {}
    virtual std::vector<StorePack> getChargeInfo();
    virtual std::string getPlatformName() = 0;
    virtual std::string getChannel() = 0;

    virtual void doLogin() = 0;
    virtual void doLogout() = 0;
    // Turns the platform login into the account's key on server `sid`. A missing or refused one is started
    // again; `onStopped` is called whenever `onAccount` will not be.
    void doGameLogin(std::function<void(const AccountLogin&)> onAccount, int sid, Callback onStopped);

    virtual void doPay(const std::string& orderId, const StorePack& pack) = 0;
    virtual void doExitGame() {}
    virtual void doSubmitUserInfo(bool /*justCreated*/) {}
    virtual void doShowUserCenter() {}

    virtual bool isExitNeedRelogin() { return false; }
    virtual bool isNeedShowUserCenter() { return false; }
    virtual bool isNeedSubmitUinfo() { return false; }
    virtual bool isNeedPlatformExit() { return false; }
    virtual bool isNeedShowLargePay() { return true; }

    virtual void doBindFacebookId(SocialLoginHandler onLogin);
    virtual void presentFAQS() {}
    virtual void presentConversation() {}
    virtual void rateApp() {}
    virtual void setHelpshiftLanguage(const std::string& /*language*/) {}

    bool hasLogin() const { return !login_session.empty(); }
    void setLogin(std::string id, std::string session);
    void clearLogin() { setLogin("", ""); }

    // Both are empty while there is no platform login.
    std::string login_id;
    std::string login_session;
    std::string game_login_id;
    std::string payurl;

protected:
    // Takes what it needs from an accepted account login.
    virtual void onAccountLogin(const Value& reply) { game_login_id = reply[4].text(); }

    Game& game;
};

std::unique_ptr<PlatformAdapter> makePlatformLocal(Game& game);
std::unique_ptr<PlatformAdapter> makePlatformAnzhuo(Game& game);
std::unique_ptr<PlatformAdapter> makePlatformIos(Game& game);

} // namespace kestrel
