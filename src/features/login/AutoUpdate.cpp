/*
 * Runs the start-up chain: server information, a possible new version of the app, then the
 * resource package. Each stage starts the next from its callback, and serverInfo_ carries the
 * parsed answer through to the login. Failures that leave no way on go through insist, whose alert
 * is kept in openPendingAlert_ and put back by a timer until it is answered.
 */
#include "features/login/AutoUpdate.h"

#include "core/Config.h"
#include "core/ErrorReporter.h"
#include "engine/Engine.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/io/DownloadDir.h"
#include "platform/Platform.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr double alertCheckInterval = 0.1;

} // namespace

void AutoUpdate::create() {
    loadLayout("res/ui/autoupdate.json");
    ui["Panel_31"].add<SkeletonAnimation>("res/effects/shouye").dock({0.5F, 0.5F});
    ui["pnl_logo"].add<SkeletonAnimation>("res/effects/logo");
    // The back key's question and a return to the foreground both displace alerts.
    every(alertCheckInterval, [this] {
        // Waits until no alert is showing, so the pending one does not push aside the question
        // that displaced it.
        if (openPendingAlert_ && !alerts().isShowing())
            openPendingAlert_();
    });
}

void AutoUpdate::doGetServerInfo() {
    ui.setText("lbl_msg", _TEXT("正在获取服务器信息..."));
    // Bad data is reported as well, but every error ends in the offer to try again.
    const auto onError = [this](CommandError error, const std::string& text) {
        if (error == CommandError::onDataError)
            errors().reportError(text);
        offerRetry();
    };
    commands().doSend(serverlistQuery(game), {},
                      guard([this](const std::string& text) { onServerInfo(text); }),
                      {.onError = guard(onError)});
}

void AutoUpdate::onServerInfo(const std::string& text) {
    const std::optional<ServerInfo> info = ServerInfo::parse(text);
    // An answer that cannot be parsed is treated like a failed request.
    if (!info)
        return offerRetry();
    // Kept in the view, because doUpdate and the login need it after this call has returned.
    serverInfo_ = *info;
    contract<Platform>().adapter().payurl = info->payurl;
    // Without a link to a new version the resource check starts at once; otherwise it waits for
    // the platform's callback.
    if (info->newVersion.url.empty())
        return doUpdate();
    contract<Platform>().startNewVersionUpdate(info->newVersion.url, info->newVersion.force,
                                               guard([this] { doUpdate(); }));
}

void AutoUpdate::doUpdate() {
    ui.setText("lbl_msg", _TEXT("正在检查资源更新..."));
    Engine& theEngine = engine();
    updater_ = std::make_unique<PackageUpdater>(
        *theEngine.http, theEngine.store,
        PackageUpdater::Settings{.packageUrl = serverInfo_.updateZip,
                                 .versionUrl = serverInfo_.updateVersion,
                                 .downloadDir = createDownloadDir(theEngine.dataDirectory)},
        PackageUpdater::Reports{.onProgress = [this](int percent) { onProgress(percent); },
                                .onSuccess = [this] { onSuccess(); },
                                .onError = [this](UpdateError error) { onError(error); }});
    // Comes before start(), so that the store already holds a version when the updater begins.
    adoptPackageVersion();
    updater_->start();
}

void AutoUpdate::adoptPackageVersion() {
    KeyValueStore& store = engine().store;
    // On the first run the store has no version and takes the game's own; from then on the stored
    // one counts.
    if (store.get(PackageUpdater::versionKey).empty())
        store.set(PackageUpdater::versionKey, Config::gameVersion);
    config().setDownloadedVersion(store.get(PackageUpdater::versionKey));
}

void AutoUpdate::onProgress(int percent) {
    ui.setText("lbl_msg", _TEXT("下载中，已完成 {1}%", percent));
    ui.bar("bar_process").setPercent(static_cast<float>(percent));
}

void AutoUpdate::onSuccess() {
    // Read again after the download, so that the configuration follows the version now in the
    // store.
    adoptPackageVersion();
    ui.setText("lbl_msg", _TEXT("下载成功，正在启动游戏"));
    updater_.reset();
    events().restartRequested();
}

void AutoUpdate::onError(UpdateError error) {
    // The updater is destroyed at the end of this statement, so its log is copied out first.
    const Json log = std::exchange(updater_, nullptr)->log();
    // Being up to date arrives as an error code too, yet it is the ordinary way to the login.
    if (error == UpdateError::noNewVersion)
        return enterLogin_(serverInfo_);

    engine().store.erase(PackageUpdater::downloadedKey);
    const int code = static_cast<int>(error);
    // Captures the game and not this view, so the callback does not depend on the view still being
    // there.
    const Callback quit = [&context = game] { context.doExitApplication(); };
    // A network error stops here: the alert is insisted on and its button ends the app. Other
    // errors show a plain alert, send the log and go on to the login.
    if (error == UpdateError::network)
        return insist(_TEXT("更新错误"), _TEXT("⊙﹏⊙发生网络错误，请在流畅的网络环境重新再试({1})", code),
                      quit);

    alerts().ok(_TEXT("更新错误"), plainMessage(_TEXT("⊙︿⊙发生错误 {1} ，请换个网络重新再试试！", code)),
                quit);
    sendErrorLog(log);
    enterLogin_(serverInfo_);
}

// Neither a loading box nor a network alert may take the place of the update's own.
void AutoUpdate::sendErrorLog(const Json& log) {
    // The empty onError swallows a failure to send, so that a lost log does not trouble the
    // player.
    commands().doSend(errorLogQuery(game), "msg=" + urlEncode(log.dump()), [](const std::string&) {},
                      {.noShowLoading = true, .onError = [](CommandError, const std::string&) {}});
}

void AutoUpdate::offerRetry() {
    // A retry that fails comes back here, so the player can try as often as he likes.
    insist(_TEXT("网络连接失败"), _TEXT("获取服务器列表失败，请在流畅的网络环境进行游戏。"),
           [this] { doGetServerInfo(); });
}

void AutoUpdate::insist(const std::string& title, const std::string& text, Callback onOk) {
    const Callback answer = guard([this, onOk = std::move(onOk)] {
        // Cleared before onOk runs, because onOk may fail at once and set a new pending alert,
        // which clearing afterwards would wipe out.
        openPendingAlert_ = nullptr;
        onOk();
    });
    // Holds copies of the texts, since the alert may be opened again long after insist has
    // returned.
    openPendingAlert_ = [this, title, text, answer] { alerts().ok(title, plainMessage(text), answer); };
    openPendingAlert_();
}

} // namespace kestrel
