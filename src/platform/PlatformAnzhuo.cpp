// Android: each call takes its own callback, which is answered with a text.
#include "model/User.h"
#include "platform/PhoneAdapter.h"
#include "platform/Platform.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

void setIfPresent(Json& record, std::string_view key, const std::string& text) {
    if (!text.empty())
        record.set(key, text);
}

class PlatformAnzhuo final : public PhoneAdapter {
public:
    using PhoneAdapter::PhoneAdapter;

    std::string getChannel() override { return askOnce("PlatformGetChannel", "()S").text(); }

    void doLogin() override {
        ask("PlatformLogin", [this](const Value& answer) {
            if (const auto login = NativeSuccess::from(answer.text()))
                onLoggedIn(login->id, login->secret);
            else if (answer.text().substr(0, answer.text().find('|')) != "cancel")
                doLogin();
        });
    }

    void doLogout() override {
        clearLogin();
        ask("PlatformLogout", [this](const Value&) { doLogin(); });
    }

    void doPay(const std::string& orderId, const StorePack& pack) override {
        pay_money = pack.price;
        const auto onResult = [this](const Value& answer) { onPayResult(answer.text()); };
        call("PlatformPay", {{"", orderInfo(orderId, pack).dump()}, nativeCallback("", onResult)}, "(SI)V");
    }

    void doExitGame() override {
        ask("PlatformExitGame", [this](const Value& answer) {
            if (answer.text().empty())
                return game.doExitApplication();
            game.alerts.yesno("Note", plainMessage("Are you sure you want to end the game?"),
                              [this] { game.doExitApplication(); });
        });
    }

    void doBindFacebookId(SocialLoginHandler onLogin) override {
        ask("PlatformFacebookLogin", [onLogin](const Value& answer) {
            if (const auto login = NativeSuccess::from(answer.text()))
                onLogin(login->id, login->secret);
        });
    }

    void presentFAQS() override { presentSupport("presentFAQS"); }
    void presentConversation() override { presentSupport("presentConversation"); }
    void rateApp() override { callSupport("rateApp", {}, "()V"); }
    void setHelpshiftLanguage(const std::string& language) override {
        callSupport("setLanguage", {{"", language}}, "(S)V");
    }

private:
    void ask(std::string_view method, NativeCallback onAnswer) {
        call(method, {nativeCallback("", std::move(onAnswer))}, "(I)V");
    }

    // A store channel renews its login through the game server.
    void onAccountLogin(const Value& reply) override {
        PhoneAdapter::onAccountLogin(reply);
        if (const Value renewed = reply[5]; renewed[2].present())
            setLogin(renewed[1].text(), renewed[2].text());
    }

    Json orderInfo(const std::string& orderId, const StorePack& pack) const {
        Json order = describePlayer();
        if (pack.productId != 0)
            order.set("product_id", pack.productId);
        order.set("product_name", pack.name);
        order.set("order_id", orderId);
        order.set("order_money", pack.price);
        order.set("user_ug", game.user.ug);
        setIfPresent(order, "pay_url", payurl);
        setIfPresent(order, "login_id", login_id);
        return order;
    }

    Json userInfo(bool justCreated) const override {
        Json info = PhoneAdapter::userInfo(justCreated);
        setIfPresent(info, "login_id", login_id);
        if (justCreated)
            info.set("is_create", 1);
        return info;
    }

    void callSupport(std::string_view method, NativeArguments arguments, std::string_view signature) {
        game.contract<Platform>().native.callNativeFunc("HelpshiftHelper", method, std::move(arguments),
                                                        signature);
    }

    void presentSupport(std::string_view method) {
        const User& user = game.user;
        const int server = user.server.value().index;
        const Json info =
            Json::Object{{"uid", user.uid}, {"vip", user.vip}, {"server", server}, {"level", user.ulv}};
        callSupport(method,
                    {{"", user.uid}, {"", server}, {"", user.vip}, {"", user.uname}, {"", info.dump()}},
                    "(SSSSS)V");
    }
};

} // namespace

std::unique_ptr<PlatformAdapter> makePlatformAnzhuo(Game& game) {
    return std::make_unique<PlatformAnzhuo>(game);
}

} // namespace kestrel
