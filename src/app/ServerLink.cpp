/*
 * Tells the transport who is sending, shows its notices and update demands, and passes reported
 * errors on to the server and, for a crash, to the screen. The player, server and platform are
 * read from Game at each call, so a change of server needs no update here.
 */
#include "app/ServerLink.h"

#include "core/ErrorReporter.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Stage.h"
#include "platform/Platform.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The answer statuses that raise an alert: 2 only informs, 3 also exits the application from its
// alert, and any other, such as 1, shows nothing.
enum class ReportAnswer { notice = 2, fatal = 3 };

} // namespace

ServerLink::ServerLink(Game& game) : game_(game) {
    game.errors.reported.connect(lifetime_, [this](const std::string& report, bool doCrash) {
        sendReport(report);
        if (doCrash)
            showCrashScreen(report);
    });
}

CommandHost::Sender ServerLink::sender() const {
    const User& user = game_.user;
    return {user.server ? user.server->url : "", user.uid, user.uidkey,
            game_.contract<Platform>().platformName};
}

Callback ServerLink::openLoadingBox() {
    // The box opens now, as the capture is initialised; the returned callback closes that same box
    // later.
    return [&alerts = game_.alerts, box = game_.alerts.loading()] { alerts.closeAlert(box); };
}

void ServerLink::showNotice(const std::string& title, const std::string& text) {
    game_.alerts.ok(title, plainMessage(text));
}

void ServerLink::showUpdateDemand(const std::string& text, std::optional<std::string> updatePage) {
    if (updatePage)
        game_.alerts.yesno(_TEXT("游戏更新"), plainMessage(text),
                           [this, updatePage] { game_.contract<Platform>().openUrl(*updatePage); });
    else
        game_.alerts.ok(_TEXT("游戏更新"), plainMessage(text), exitApplication());
}

Callback ServerLink::exitApplication() const {
    return [&game = game_] { game.doExitApplication(); };
}

void ServerLink::sendReport(const std::string& report) {
    // Without a user.server the URL is empty and there is nowhere to send to. A crash still gets
    // its screen, since that is a separate step of the handler.
    if (sender().serverUrl.empty())
        return;
    const auto onAnswer = [this](const Value& answer) {
        const auto kind = static_cast<ReportAnswer>(answer.status());
        if (kind == ReportAnswer::notice || kind == ReportAnswer::fatal)
            game_.alerts.ok(_TEXT("错误提示"), plainMessage(answer.message()),
                            kind == ReportAnswer::fatal ? exitApplication() : nullptr);
    };
    // Reporting never reports about itself.
    game_.commands.sendCommand("logreport", {report}, onAnswer,
                               {.onError = [](CommandError, const std::string&) {}});
}

void ServerLink::showCrashScreen(const std::string& report) {
    constexpr std::size_t longestShown = 1500;
    Node& scene = game_.stage.scene();
    // A second crash replaces the screen of the first instead of stacking on it.
    scene.removeChildByTag(ZORDER::CRASH);
    const WidgetDelegate ui =
        scene.addChild(game_.layouts.load("res/ui/game-crash.json"), ZORDER::CRASH, ZORDER::CRASH);
    // A report of 4000 bytes is cut to its first 1500; one of 300 is shown whole.
    ui.setText("lbl_error", report.substr(0, longestShown));
    ui_add_click_listener(game_, ui["btn_restart"], exitApplication());
}

} // namespace kestrel
