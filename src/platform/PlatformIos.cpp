// iPhone and iPad: three callbacks are registered at the start, and answered with named values.
#include "model/User.h"
#include "platform/PhoneAdapter.h"
#include "platform/Platform.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Requests go to the native side by name through call(). The answers to login and payment come
// back through the callbacks that initSDK() registers.
class PlatformIos final : public PhoneAdapter {
public:
    using PhoneAdapter::PhoneAdapter;

    void initSDK() override {
        // The callbacks capture `this`, so the adapter has to live for as long as the native side
        // may call them.
        call("PlatformInitSDK",
             {nativeCallback("login", [this](const Value& answer) { onLogin(answer); }),
              nativeCallback("logout", [this](const Value&) { game.contract<Platform>().switchAccount(); }),
              nativeCallback("payend", [this](const Value& answer) { onPayEnd(answer); })});
    }

    std::vector<StorePack> getChargeInfo() override {
        // The name "appstore" selects its own price table, and any other name gets the common one.
        return getPlatformName() == "appstore" ? game.cfg.cfg_ug_price_appstore() : game.cfg.cfg_ug_price();
    }

    std::string getChannel() override { return call("PlatformGetChannel").text(); }
    void doLogin() override { call("PlatformLogin"); }
    void doLogout() override { call("PlatformLogout"); }
    void doExitGame() override { call("PlatformExitGame"); }

    void doPay(const std::string& orderId, const StorePack& pack) override {
        // The price is recorded before the native call, because the answer handled in onPayEnd()
        // passes on a result text and no amount.
        pay_money = pack.price;
        NativeArguments order{{"order_id", orderId},
                              {"amount", pack.price},
                              {"product_name", pack.name},
                              {"server_id", game.user.server.value().index},
                              {"uid", std::to_string(game.user.uid)}};
        // A productId of 0 means that the pack has none, so the key is left out rather than sent
        // as 0.
        if (pack.productId != 0)
            order.push_back({"product_id", pack.productId});
        call("PlatformPay", std::move(order));
    }

private:
    // A failed login carries its reason in place of the session.
    void onLogin(const Value& answer) {
        // The old alert goes first, so that one opened by the steps below stays on screen.
        game.alerts.closeAlert();
        if (answer["code"].whole() == 0)
            return onLoggedIn(answer["userId"].text(), answer["sessionId"].text());
        game.messages.show(answer["sessionId"].text());
        // A failure asks for the login again at once, so the player stays in this loop until a
        // code of 0 arrives.
        doLogin();
    }

    void onPayEnd(const Value& answer) {
        game.alerts.closeAlert();
        onPayResult(answer["result"].text());
    }
};

} // namespace

std::unique_ptr<PlatformAdapter> makePlatformIos(Game& game) {
    return std::make_unique<PlatformIos>(game);
}

} // namespace kestrel
