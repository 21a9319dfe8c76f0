/*
 * Drives a whole client through its launch-time update against a local server that can go down,
 * offer a package or send odd information. The fixture owns one Driver, and its helpers arrange
 * the server before a launch. Some tests answer the failure alert to start the update, while
 * others relaunch straight into it. Results are read from the login page, the server's query log
 * and the engine's store.
 */
#include "core/Config.h"
#include "engine/io/PackageUpdater.h"
#include "features/login/ServerInfo.h"
#include "tests/engine/io/PackZip.h"
#include "tests/journeys/Journey.h"

namespace kestrel {
namespace {

constexpr auto replacedPicture = "res/ui/login/notice.png";
constexpr auto retryTitle = "No Connection";

class Update : public testing::Test {
protected:
    // Leaves the client at the failure alert, whose OK starts the update.
    void launchWithoutNetwork() {
        // The server must be down during the relaunch for the alert to appear, and up again before
        // its OK is tapped. The log is cleared last, so later query checks count only what follows
        // the alert.
        player.server().goDown();
        player.relaunch();
        player.server().comeBack();
        player.server().clearLog();
    }

    std::string package() {
        // The archive puts the coin picture under the notice picture's path. The tests watch
        // btn_new's width to see whether the packaged picture is in use.
        return packZip({{replacedPicture, player.engine().files.read("res/ui/theme/coin.png")}});
    }

    void change(const std::string& key, const Json& value) {
        player.server().editServerInformation([&](Json& information) { information.set(key, value); });
    }

    Driver player;
};

TEST_F(Update, APackageIsInstalledAndTheGameRestartsWithIt) {
    const float widthBefore = player.widget("btn_new").width();
    launchWithoutNetwork();
    player.server().offerPackage("1.2.3", package());
    const Lifetime watching;
    std::string lastWords;
    float progress = 0;
    // The message and the bar are read inside the signal, because the restart brings up the login
    // page and they could not be checked afterwards.
    player.game().events.restartRequested.connect(watching, [&] {
        lastWords = player.text("lbl_msg");
        progress = WidgetDelegate(player.widget("pnl_update")).bar("bar_process").percent();
    });

    player.tap("btn_close");
    player.waitFor("pnl_login");

    EXPECT_THAT(lastWords, HasSubstr("Download complete"));
    EXPECT_EQ(progress, 100);
    // One query belongs to the attempt before the restart and one to the launch after it.
    EXPECT_THAT(player.server().queries(), ElementsAre("serverlist", "serverlist"));
    EXPECT_EQ(player.text("lbl_ver"), "Ver. 1.2.3");
    EXPECT_NE(player.widget("btn_new").width(), widthBefore);
    // The running version moves to 1.2.3, while the version installed with the app stays 1.2.0.
    EXPECT_THAT(serverlistQuery(player.game()),
                testing::EndsWith("_dev.php?func=serverlist&platform=local&channel=0&ver=1.2.3"
                                  "&installedVersion=1.2.0"));
    player.login();
}

TEST_F(Update, ACorruptPackageLeavesTheOldStateWholeBehindItsAlert) {
    const float widthBefore = player.widget("btn_new").width();
    const std::string zip = package();
    // Half of the archive arrives, so the download itself succeeds and the failure comes from the
    // contents.
    player.server().offerPackage("1.2.3", zip.substr(0, zip.size() / 2));
    player.server().clearLog();
    player.relaunch();
    player.waitFor("pnl_login");

    EXPECT_TRUE(player.sees("The update failed with error 4"));
    EXPECT_THAT(player.server().queries(), ElementsAre("serverlist", "errorLog"));
    EXPECT_EQ(player.text("lbl_ver"), "Ver. 1.2.0");
    EXPECT_EQ(player.widget("btn_new").width(), widthBefore);
    EXPECT_EQ(player.engine().store.get(PackageUpdater::versionKey), "1.2.0");
    EXPECT_EQ(player.engine().store.get(PackageUpdater::downloadedKey), "");
    player.tap("btn_close");
    EXPECT_TRUE(player.engine().quitRequested());
}

TEST_F(Update, TheFailureAlertComesBackUntilItIsAnswered) {
    launchWithoutNetwork();
    player.foreground();
    EXPECT_TRUE(player.sees(retryTitle));

    player.back();
    EXPECT_TRUE(player.sees("Quit the game?"));
    player.tap("btn_cancel");
    EXPECT_TRUE(player.sees(retryTitle));

    // An array in place of the information object counts as a failed attempt: the one query is
    // made and the same alert returns.
    player.server().editServerInformation([](Json& information) { information = Json::Array{1}; });
    player.tap("btn_close");
    EXPECT_TRUE(player.sees(retryTitle));
    EXPECT_THAT(player.server().queries(), SizeIs(1));
}

TEST_F(Update, AnUnreachablePackageEndsTheAppButAMissingAddressIsNoNewVersion) {
    // Only the version address is set here, and the launch reaches the login page without an
    // alert. Once updateZip is added below, the same launch stops at an alert.
    change("updateVersion", "http://127.0.0.1:1/version");
    player.relaunch();
    player.waitFor("pnl_login");
    EXPECT_FALSE(player.game().alerts.isShowing());

    change("updateZip", "http://127.0.0.1:1/package.zip");
    player.relaunch();
    player.foreground();
    EXPECT_TRUE(player.sees("could not be downloaded"));
    EXPECT_FALSE(player.isShown("pnl_login"));
    player.tap("btn_close");
    EXPECT_TRUE(player.engine().quitRequested());
}

} // namespace
} // namespace kestrel
