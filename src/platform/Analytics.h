#pragma once

#include "core/Numbers.h"
#include "engine/base/Json.h"

namespace kestrel {

class ErrorReporter;
class Native;

// One analytics service of the phones. Nothing depends on it: a failed call is reported and the game goes on.
class AnalyticsService {
protected:
    AnalyticsService(Native& native, ErrorReporter& errors, std::string androidClass, std::string iosClass);

    void doLogger(std::string_view methodName, const Json::Array& values, std::string_view signature);

private:
    Native& native_;
    ErrorReporter& errors_;
    std::string className_;
};

class TalkingData : AnalyticsService {
public:
    TalkingData(Native& native, ErrorReporter& errors);

    void setAccount(std::int64_t accountId);
    void setGameServer(const std::string& gameServer);
    void setLevel(int level);
    void doChargeRequest(const std::string& orderId, const std::string& productName, double money,
                         const std::string& ug, const std::string& channelId);
    // A mission is a step of the tutorial.
    void onMissBegin(const std::string& missionId);
    void onMissComplete(const std::string& missionId);

    // Without a caller in this build.
    void onChargeSuccess(const std::string& orderId);
    // Of the virtual currency.
    void onReward(Whole amount, const std::string& reason);
    void onPurchase(const std::string& item, Whole count, Whole price);
    void onUse(const std::string& item, Whole count);
    void onMissFailed(const std::string& missionId, const std::string& cause);
};

class DataEye : AnalyticsService {
public:
    DataEye(Native& native, ErrorReporter& errors);

    void login(const std::string& accountId, const std::string& gameServer);
    void setLevel(int level);

    // Without a caller in this build.
    void logout();
    // 0 not given, 1 male, 2 female.
    void setGender(int gender);
    void reportError(const std::string& title, const std::string& error);
    void setVersion(const std::string& appVersion);
    void onEvent(const std::string& eventId);
    void onEventLabel(const std::string& eventId, const std::string& label);
};

} // namespace kestrel
