// The desktop: the account dialog stands in for a platform account, and there is no store.
#include "contracts/login.h"
#include "platform/Platform.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

class PlatformLocal final : public PlatformAdapter {
public:
    using PlatformAdapter::PlatformAdapter;

    std::string getPlatformName() override { return Platform::localName; }
    std::string getChannel() override { return "0"; }

    void doLogin() override { game.dialogs.showDialog(route::LoginAccount{}); }
    // There is no platform session to end here, so logging out leads straight back to the account
    // dialog.
    void doLogout() override { doLogin(); }

    // Both arguments are ignored: the player sees a message, and no payment result follows from
    // here.
    void doPay(const std::string&, const StorePack&) override {
        game.messages.show(_TEXT("local 类型的服务器无法支付"));
    }

    void presentFAQS() override { sayThereIsNoSupport(); }
    void presentConversation() override { sayThereIsNoSupport(); }

private:
    void sayThereIsNoSupport() { game.messages.show(_TEXT("此设备无法联系客服")); }
    // Whatever the answer holds is ignored, so each account login on the desktop ends up with the
    // same game_login_id.
    void onAccountLogin(const Value&) override { game_login_id = "localTester"; }
};

} // namespace

std::unique_ptr<PlatformAdapter> makePlatformLocal(Game& game) {
    return std::make_unique<PlatformLocal>(game);
}

} // namespace kestrel
