#include "platform/PhoneAdapter.h"

#include "model/User.h"
#include "platform/Platform.h"
#include "ui/Game.h"

namespace kestrel {

Value PhoneAdapter::call(std::string_view method, NativeArguments arguments, std::string_view signature) {
    return game.contract<Platform>().native.callNativeFunc("MyPlatform", method, std::move(arguments),
                                                           signature);
}

const Value& PhoneAdapter::askOnce(const std::string& method, std::string_view signature) {
    if (!answers_.contains(method))
        answers_.emplace(method, call(method, {}, signature));
    return answers_.at(method);
}

void PhoneAdapter::doSubmitUserInfo(bool justCreated) {
    if (isNeedSubmitUinfo())
        call("PlatformSubmitUinfo", {{"info", userInfo(justCreated).dump()}}, "(S)V");
}

void PhoneAdapter::doShowUserCenter() {
    if (isNeedShowUserCenter())
        call("PlatformShowUserCenter");
}

Json PhoneAdapter::describePlayer() const {
    const User& user = game.user;
    const ServerEntry& server = user.server.value();
    return Json::Object{{"user_id", user.uid},
                        {"user_ulv", user.ulv},
                        {"user_vip", user.vip},
                        {"server_id", server.index},
                        {"server_name", server.name}};
}

Json PhoneAdapter::userInfo(bool) const {
    Json info = describePlayer();
    info.set("user_name", game.user.uname);
    return info;
}

void PhoneAdapter::onLoggedIn(const std::string& id, const std::string& session) {
    setLogin(id, session);
    game.contract<Platform>().onLoginSuccess(id);
}

void PhoneAdapter::onPayResult(std::string_view result) {
    if (NativeSuccess::from(result))
        game.contract<Platform>().onPaySuccess(pay_money);
}

} // namespace kestrel
