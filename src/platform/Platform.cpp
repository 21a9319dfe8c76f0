#include "platform/Platform.h"

#include "core/Config.h"
#include "engine/Engine.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr auto utilities = "AppUtils";
// "1" once the player has answered the rating prompt.
constexpr auto ratedKey = "feed";

} // namespace

Platform::Platform(Game& game, PlatformSettings platformSettings)
    : settings(std::move(platformSettings)), native(settings.bridge, game.errors),
      talkingData(native, game.errors), dataEye(native, game.errors), game_(game),
      adapter_(makePlatformLocal(game)) {}

PlatformAdapter& Platform::getPlatform() {
    if (native.target() == TargetPlatform::android)
        adapter_ = makePlatformAnzhuo(game_);
    else if (native.target() == TargetPlatform::ios)
        adapter_ = makePlatformIos(game_);
    adapter_->initSDK();

    platformName = adapter_->getPlatformName();
    if (platformName == localName) {
        native.dropCallbacks();
        adapter_ = makePlatformLocal(game_);
        game_.config.isTest = true;
    }
    return *adapter_;
}

void Platform::doExitGame(bool notAlert) {
    if (adapter_->isNeedPlatformExit())
        adapter_->doExitGame();
    else if (notAlert)
        game_.doExitApplication();
    else
        game_.alerts.yesno(_TEXT("提示"), plainMessage(_TEXT("确定结束游戏吗？")),
                           [this] { game_.doExitApplication(); });
}

void Platform::doSubmitGameInfo(bool justCreated) {
    const User& user = game_.user;
    adapter_->doSubmitUserInfo(justCreated);
    talkingData.setLevel(user.ulv);
    talkingData.setGameServer(user.server ? user.server->name : "");
    dataEye.setLevel(user.ulv);
}

void Platform::rateApp() {
    KeyValueStore& store = game_.engine.store;
    if (Value(store.get(ratedKey)).number() == 1)
        return;

    NativeArguments prompt{
        {"title", _TEXT("你真厉害")},
        {"content", _TEXT("如果玩地开心，请给我们一点鼓励，如果不开心，请告诉我们为什么，谢谢您。")},
        {"postive_btn", _TEXT("以后再说")},
        {"nagative_btn", _TEXT("去评论")},
        {"neutral_btn", ""}};
    const auto onAnswer = [&store](const Value& answer) {
        store.set(ratedKey, answer.whole() == 0 ? "0" : "1");
    };
    if (native.target() == TargetPlatform::android)
        prompt.insert(prompt.begin(), nativeCallback("", onAnswer));
    native.callNativeFunc(utilities, "rateApp", std::move(prompt), "(ISSSSS)V");
}

void Platform::startNewVersionUpdate(const std::string& url, int force, Callback goOn) {
    if (native.target() == TargetPlatform::desktop)
        return goOn();
    native.callNativeFunc(
        native.target() == TargetPlatform::android ? "AppUpdate" : utilities, "callUpdate",
        {{"url", url}, {"force", force}, nativeCallback("callback", [goOn](const Value&) { goOn(); })},
        "(SII)V");
}

void Platform::openUrl(const std::string& url) {
    native.callNativeFunc(utilities, "openUrl", {{"url", url}}, "(S)V");
}

std::string Platform::getClipText() {
    return native.callNativeFunc(utilities, "getClipText", {}, "()S").text();
}

int Platform::getNetState() {
    constexpr int wifi = 1;
    if (native.target() == TargetPlatform::desktop)
        return wifi;
    return native.callNativeFunc(utilities, "getNetState", {}, "()I").integer();
}

Whole Platform::getRemoteFileSize(const std::string& url) {
    return native.callNativeFunc(utilities, "getRemoteFileSize", {{"url", url}}, "(S)I").whole();
}

void Platform::openUrlPost(const std::string& url, const std::string& params) {
    NativeArguments arguments{{"url", url}};
    if (native.target() != TargetPlatform::ios)
        arguments.push_back({"params", params});
    native.callNativeFunc(utilities, "openUrlPost", std::move(arguments), "(SS)V");
}

} // namespace kestrel
