/*
 * Forwards game events to two analytics libraries through native calls. TalkingData and DataEye
 * only choose a method name, the values and a signature; the shared doLogger numbers the values
 * and makes the call on the class chosen at construction. None of the methods returns a result, so
 * callers cannot tell from here whether an event was delivered.
 */
#include "platform/Analytics.h"

#include "core/ErrorReporter.h"
#include "platform/Native.h"

namespace kestrel {
namespace {

// A signature has one letter per argument, in the order of the values. Signatures used in several
// places are named here, the others are written at their call.
constexpr auto defaultTypeString = "(S)V";
constexpr auto defaultTypeInt = "(I)V";
constexpr auto defaultType2String = "(SS)V";

} // namespace

AnalyticsService::AnalyticsService(Native& native, ErrorReporter& errors, std::string androidClass,
                                   std::string iosClass)
    : native_(native), errors_(errors),
      className_(std::move(native.target() == TargetPlatform::android ? androidClass : iosClass)) {}

// The signature is passed on unchecked, so each caller must keep its letters in step with the
// number and order of the values.
void AnalyticsService::doLogger(std::string_view methodName, const Json::Array& values,
                                std::string_view signature) {
    NativeArguments arguments;
    // Arguments are named by position, counted from 1: the size is read before the push, so the
    // first of two values is "1" and the second "2".
    for (const Json& value : values)
        arguments.push_back({std::to_string(arguments.size() + 1), value});
    // The lambda refers to the locals and parameters of this call, so it must run before doLogger
    // returns.
    errors_.attempt([&] { native_.callNativeFunc(className_, methodName, arguments, signature); });
}

TalkingData::TalkingData(Native& native, ErrorReporter& errors)
    : AnalyticsService(native, errors, "TalkingData", "TalkingDataLog") {}

void TalkingData::setAccount(std::int64_t accountId) {
    doLogger("setAccount", {accountId}, defaultTypeString);
}

void TalkingData::setGameServer(const std::string& gameServer) {
    doLogger("setGameServer", {gameServer}, defaultTypeString);
}

void TalkingData::setLevel(int level) {
    doLogger("setLevel", {level}, defaultTypeInt);
}

void TalkingData::doChargeRequest(const std::string& orderId, const std::string& productName, double money,
                                  const std::string& ug, const std::string& channelId) {
    doLogger("doChargeRequest", {orderId, productName, money, ug, channelId}, "(SSIIS)V");
}

void TalkingData::onMissBegin(const std::string& missionId) {
    // The native name is spelled out in full and differs from the C++ one, as it does for the
    // other two mission events. Renaming the C++ method must leave this string alone.
    doLogger("onMissionBegin", {missionId}, defaultTypeString);
}

void TalkingData::onMissComplete(const std::string& missionId) {
    doLogger("onMissionComplete", {missionId}, defaultTypeString);
}

void TalkingData::onChargeSuccess(const std::string& orderId) {
    // Only the order id is sent, so it has to be the same id that doChargeRequest was given with
    // the product and the price.
    doLogger("onChargeSuccess", {orderId}, defaultTypeString);
}

void TalkingData::onReward(Whole amount, const std::string& reason) {
    // The number comes first here, unlike in onPurchase and onUse, and the signature follows that
    // order.
    doLogger("onReward", {amount, reason}, "(IS)V");
}

void TalkingData::onPurchase(const std::string& item, Whole count, Whole price) {
    doLogger("onPurchase", {item, count, price}, "(SII)V");
}

void TalkingData::onUse(const std::string& item, Whole count) {
    doLogger("onUse", {item, count}, "(SI)V");
}

void TalkingData::onMissFailed(const std::string& missionId, const std::string& cause) {
    doLogger("onMissionFailed", {missionId, cause}, defaultType2String);
}

DataEye::DataEye(Native& native, ErrorReporter& errors)
    : AnalyticsService(native, errors, "DataEye", "DataEyeLog") {}

void DataEye::login(const std::string& accountId, const std::string& gameServer) {
    doLogger("login", {accountId, gameServer}, defaultType2String);
}

void DataEye::setLevel(int level) {
    doLogger("setLevel", {level}, defaultTypeInt);
}

void DataEye::logout() {
    // Without values the loop in doLogger adds nothing, and the empty parentheses match the empty
    // argument list.
    doLogger("logout", {}, "()V");
}

void DataEye::setGender(int gender) {
    doLogger("setGender", {gender}, defaultTypeInt);
}

void DataEye::reportError(const std::string& title, const std::string& error) {
    doLogger("reportError", {title, error}, defaultType2String);
}

void DataEye::setVersion(const std::string& appVersion) {
    doLogger("setVersion", {appVersion}, defaultTypeString);
}

void DataEye::onEvent(const std::string& eventId) {
    doLogger("onEvent", {eventId}, defaultTypeString);
}

void DataEye::onEventLabel(const std::string& eventId, const std::string& label) {
    // Uses the same native name as the method without a label; the number of arguments and the
    // signature tell the two apart.
    doLogger("onEvent", {eventId, label}, defaultType2String);
}

} // namespace kestrel
