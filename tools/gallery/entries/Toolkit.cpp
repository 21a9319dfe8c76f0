/*
 * Registers gallery views of the shared interface parts: the theme sample, the crash report, the
 * alerts and the passing messages. The scripts call the game's managers directly with fixed texts,
 * so no feature has to fail or finish to bring them up. The theme sample is loaded from launch,
 * without a login.
 */
#include "ui/Toolkit.h"
#include "core/ErrorReporter.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Stage.h"
#include "tools/gallery/Entries.h"
#include "ui/Game.h"

namespace kestrel {
namespace {

// Long enough to show how an alert lays out its text.
Runs longMessage() {
    return plainMessage(_TEXT("网络错误，请在流畅的网络环境进行游戏"));
}

void showThemeSample(Driver& player) {
    Game& game = player.game();
    // Put into the scene by hand at the depth of dialogs, as the sample has no route to open it
    // by.
    game.stage.scene().addChild(game.layouts.load("res/ui/theme-sample.json"), ZORDER::DIALOG);
}

void showMessages(Driver& player) {
    MessageManager& messages = player.game().messages;
    // A broadcast and two plain messages are raised in a row with no wait between, so the view
    // shows how they share the screen.
    messages.showSystemBroadcast(
        {RTE(_TEXT("游戏更新") + ": ", 25, UICommon::Gold), RTE(_TEXT("功能暂未开放"), 25, UICommon::White)});
    messages.show(_TEXT("功能暂未开放"));
    messages.show(_TEXT("网络错误，请在流畅的网络环境进行游戏"), UICommon::Orange);
}

// Over the shop, whose top bar holds the counters.
void showBannerOverCounters(Driver& player) {
    // The shop must open first, as its bar is what the banner is shown against.
    player.tap("img_shop");
    player.game().messages.showSystemBroadcast(plainMessage(_TEXT("功能暂未开放")));
}

void showCrash(Driver& player) {
    player.game().errors.reportError("There is no widget \"btn_missing\" in \"res/ui/bag.json\"", true);
    // The error was reported on purpose, so it is taken off the driver's list and does not count
    // against the entry.
    player.errors().clear();
}

} // namespace

void addToolkitEntries(Gallery& gallery) {
    gallery.addFromLaunch("Theme", showThemeSample);
    gallery.add("Crash", showCrash);
    gallery.add("Alert-ok",
                [](Driver& player) { player.game().alerts.ok(_TEXT("网络错误"), longMessage()); });
    gallery.add("Alert-yesno",
                [](Driver& player) { player.game().alerts.yesno(_TEXT("游戏更新"), longMessage(), {}); });
    // The arguments are matched by position, and the empty braces stand for defaults; here only
    // the title, the message and one label, 关闭, are given.
    gallery.add("Alert-yesnook", [](Driver& player) {
        player.game().alerts.yesnook(_TEXT("游戏更新"), longMessage(), {}, {}, {}, {}, _TEXT("关闭"), {});
    });
    gallery.add("Alert-message", [](Driver& player) { player.game().alerts.message(true, longMessage()); });
    gallery.add("Alert-loading", [](Driver& player) {
        player.game().alerts.loading();
        // Gives the loading alert time to be seen before the script ends.
        player.wait(1.2);
    });
    gallery.add("Messages", showMessages);
    gallery.add("Messages-banner", showBannerOverCounters);
    gallery.add("Messages-item", [](Driver& player) { player.game().messages.showImage(304); });
}

} // namespace kestrel
