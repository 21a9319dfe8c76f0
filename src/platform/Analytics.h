#pragma once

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
};

class DataEye : AnalyticsService {
public:
    DataEye(Native& native, ErrorReporter& errors);

    void login(const std::string& accountId, const std::string& gameServer);
    void setLevel(int level);
};

} // namespace kestrel
