#pragma once

#include "platform/Native.h"
#include "platform/PlatformAdapter.h"

#include <map>

namespace kestrel {

// What both phones do alike, through the native class MyPlatform.
class PhoneAdapter : public PlatformAdapter {
public:
    using PlatformAdapter::PlatformAdapter;

    std::string getPlatformName() override { return askOnce("PlatformGetName", "()S").text(); }
    void doSubmitUserInfo(bool justCreated) override;
    void doShowUserCenter() override;

    bool isExitNeedRelogin() override { return flag("PlatformIsNeedExitReLogin"); }
    bool isNeedShowUserCenter() override { return flag("PlatformIsNeedShowUserCenter"); }
    bool isNeedSubmitUinfo() override { return flag("PlatformIsNeedSubmitUinfo"); }
    bool isNeedPlatformExit() override { return flag("PlatformIsNeedPlatformExit"); }
    bool isNeedShowLargePay() override { return flag("PlatformIsNeedShowLargePay"); }

protected:
    Value call(std::string_view method, NativeArguments arguments = {}, std::string_view signature = "()V");
    const Value& askOnce(const std::string& method, std::string_view signature);

    // The player and his server, as both a payment and a submission name them.
    Json describePlayer() const;
    virtual Json userInfo(bool justCreated) const;
    void onLoggedIn(const std::string& id, const std::string& session);
    void onPayResult(std::string_view result);

    // The price of the payment opened last.
    double pay_money = 0;

private:
    bool flag(const std::string& method) { return askOnce(method, "()I").number() > 0; }

    std::map<std::string, Value> answers_;
};

} // namespace kestrel
