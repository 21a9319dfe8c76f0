#pragma once

#include "engine/io/PackageUpdater.h"
#include "features/login/ServerInfo.h"
#include "ui/View.h"

namespace kestrel {

// The first screen: fetches the server information and brings the resources up to date. It ends in the
// login, in a restart after a new package, or in an alert that ends the app.
class AutoUpdate final : public View {
public:
    using OnReady = std::function<void(const ServerInfo&)>;

    AutoUpdate(Game& context, OnReady enterLogin) : View(context), enterLogin_(std::move(enterLogin)) {}

    void create() override;
    void doGetServerInfo();

private:
    void onServerInfo(const std::string& text);
    void doUpdate();
    void adoptPackageVersion();
    void onProgress(int percent);
    void onSuccess();
    void onError(UpdateError error);
    void sendErrorLog(const Json& log);
    void offerRetry();
    void insist(const std::string& title, const std::string& text, Callback onOk);

    OnReady enterLogin_;
    ServerInfo serverInfo_;
    std::unique_ptr<PackageUpdater> updater_;
    // Opens the alert that is the only way on, while there is one.
    Callback openPendingAlert_;
};

} // namespace kestrel
