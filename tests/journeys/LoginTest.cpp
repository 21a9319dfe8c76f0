/*
 * Plays the way from the first launch to the town through a Driver, which taps widgets by name and
 * lets the test read texts, toasts, errors and the commands the practice server received. A test
 * arranges server replies or stored settings first, then acts, then checks what the player sees
 * and what was sent. A relaunch keeps the settings store, so a second run shows what the first one
 * remembered. Canned replies must be queued before the tap that asks for them. Two tests leave the
 * screens out and use the game data loader and RecentServers directly.
 */
#include "contracts/login.h"
#include "contracts/TextDialogs.h"
#include "core/ErrorReporter.h"
#include "engine/io/DownloadDir.h"
#include "features/login/GameData.h"
#include "features/login/RecentServers.h"
#include "model/User.h"
#include "tests/journeys/Journey.h"
#include "ui/Game.h"

namespace kestrel {
namespace {

// Leaves the login screen bare, with the automatic login to come.
void signIn(Driver& player, const std::string& name = "Ash", const std::string& password = "practice") {
    player.fillIn("txt_username", name);
    player.fillIn("txt_password", password);
    player.tap("btn_login");
    player.game().dialogs.closeDialog(route::InfoDialog::name);
}

// Newest first, all of them the practice server.
void listServers(Driver& player, int count) {
    player.server().editServerInformation([count](Json& information) {
        // A copy of the first real entry, so each server made from it keeps the remaining fields
        // and differs in index and name alone.
        Json entry = information.at("serverlist").at(0);
        Json::Array servers;
        // Counts down to put the highest index first: a count of 11 gives S11, S10 and so on to
        // S1.
        for (int index = count; index > 0; --index) {
            entry.set("index", std::to_string(index));
            entry.set("name", fmt::format("S{}", index));
            servers.push_back(entry);
        }
        information.set("serverlist", servers);
    });
    // The game has already started with the old list, so it must start again to show the edited
    // one.
    player.relaunch();
}

// Shows the dialog directly instead of walking through the menus, then lets the screen settle
// before the caller taps in it.
void openSocialDialog(Driver& player) {
    player.game().dialogs.showDialog(route::Facebookbind{});
    player.settle();
}

TEST(Login, AFirstStartLeadsThroughLanguageAccountAndCreationToTheMainPage) {
    // An empty language means that none has been chosen yet, so the language choice comes before
    // the account.
    Driver player({.language = "", .skipsTutorial = false});
    EXPECT_EQ(player.text("lbl_serverName"), "");
    player.tap("btn_language2");
    EXPECT_EQ(player.text("login_button"), "進入遊戲");
    EXPECT_TRUE(player.sees("Welcome to Kestrelfall"));

    // Nothing has been typed yet, and a login with empty fields must not reach the server.
    player.tap("btn_login");
    EXPECT_THAT(player.commands(), IsEmpty());
    signIn(player, "Mira");
    EXPECT_FALSE(player.isShown("pnl_allbtn"));
    player.waitFor("btn_start");
    player.tap("btn_05");
    player.tap("btn_start");
    player.waitFor("pnl_main");

    // The password appears masked in the recorded command. The last number is the index of the
    // server, here the first one.
    EXPECT_THAT(player.sent("loginAccountZr"), ElementsAre(R"(["local","Mira","***",1])"));
    EXPECT_THAT(player.sent("setUinfoZr"), ElementsAre("[3,2]"));
    std::vector<std::string> names = player.commandNames();
    // Cuts the list to the opening sequence, whose order is what matters here. Were fewer commands
    // sent, resize would pad with empty strings and the comparison would fail.
    names.resize(11);
    EXPECT_THAT(names,
                ElementsAre("loginAccount", "loginAccountZr", "login", "setUinfoZr", "checkTzinf", "getBag",
                            "changeLanguage", "getGuideInfo", "getEquip", "getHorse", "getPartner"));
    EXPECT_EQ(player.game().user.ujob, JobId::mage);
    EXPECT_EQ(player.game().user.usex, Sex::female);
    EXPECT_EQ(player.engine().store.get("language"), "zh_TW");
}

TEST(Login, ASavedAccountLogsInByItselfAndItsPasswordLeavesTheSettings) {
    Driver player;
    player.login();
    const Whole uid = player.game().user.uid;
    EXPECT_EQ(player.engine().credentials->get("login_password"), "practice");
    // The password belongs in the credentials, so the settings file on disk must not contain it.
    EXPECT_THAT(readFile(player.engine().dataDirectory / "settings.json"), Not(HasSubstr("practice")));

    // Puts the password where the settings would hold it. The relaunched game must still log in
    // with it and then empty the entry, which the last check reads back.
    player.engine().store.set("login_password", "practice");
    player.relaunch();
    player.wait(2);
    EXPECT_EQ(player.text("lbl_loginname"), "Ash");
    player.waitFor("pnl_main");
    EXPECT_EQ(player.game().user.uid, uid);
    EXPECT_EQ(player.engine().store.get("login_password"), "");
}

// The waits that remain: 1.5 seconds before the account login, 1 before the game login, and the half second
// of the full loading bar.
TEST(Login, FromTheTapToTheTownThePlayerSeesThatTheLoginGoesOn) {
    // The sum of the waits named above: 1.5 + 1 + 0.5 = 3 seconds.
    constexpr double keptWaits = 3;
    Driver player;
    player.login();
    player.relaunch();
    ASSERT_TRUE(player.sees("Welcome to Kestrelfall"));
    // Types without tapping a field first, so the password field must already have the focus and
    // the name must be filled in.
    player.type("practice");
    const double tapped = player.clock().steady();
    // The touches are sent by hand and the loop below advances frame by frame, so the screen is
    // checked from the first moment after the tap.
    const Point button = player.widget("btn_login").worldBounds().center();
    player.touch(TouchPhase::began, button);
    player.touch(TouchPhase::ended, button);

    Game& game = player.game();
    // The loading screen is recognised by its drawing order among the children of the scene, not
    // by a name.
    const auto loading = [&] {
        return std::ranges::any_of(game.stage.scene().children(),
                                   [](const NodePtr& view) { return view->order() == ZORDER::LOADING; });
    };
    // What counts as a sign depends on the stage. While the account dialog is open, its button
    // must say so and refuse taps; after that the entering label must be visible with no dialog
    // over it, or the loading screen must have come.
    const auto tellsItGoesOn = [&] {
        if (game.dialogs.isShowing(route::LoginAccount::name))
            return player.text("btn_login") == "Logging in..." && !player.canTap("btn_login");
        return (player.isShown("lbl_entering") && !game.dialogs.isShowing()) || loading();
    };
    while (!loading()) {
        // A single frame without a sign ends the test, and the message gives the seconds since the
        // tap.
        ASSERT_TRUE(tellsItGoesOn()) << "at " << player.clock().steady() - tapped;
        player.frame();
    }
    while (loading())
        player.frame();
    EXPECT_TRUE(player.isShown("pnl_bar/btn_battle"));
    // Measured on the game's clock. The 0.2 seconds of tolerance leave no room for a further wait
    // of half a second.
    EXPECT_NEAR(player.clock().steady() - tapped, keptWaits, 0.2);
}

TEST(Login, WithoutAKeyringTheReturningPlayerOnlyTypesThePasswordAndEnter) {
    Driver player;
    player.login();
    const Whole uid = player.game().user.uid;
    player.relaunch();
    player.type("practice");
    player.engine().stage.pressKey(Key::enter);
    player.waitFor("pnl_main");
    EXPECT_EQ(player.game().user.uid, uid);
}

TEST(GameData, ADeveloperCanLoadAWorkingCopyAndExportIt) {
    SearchPath files(installedPackage());
    const TemporaryFolder work;
    files.addSearchPath(work.path(), true);
    // Starts from the installed lists, so that the other tables stay complete while cfg_item
    // shrinks to one item.
    Json lists = Json::parse(files.read(ConfigData::dataFileName()));
    lists.set("cfg_item", Json::Array{Json::Object{{"itemid", "3"}, {"name", "Pebble"}}});
    writeFile(work.path() / (ConfigData::dataFileName() + ".json"), lists.dump());

    ConfigData cfg;
    // Reads the working copy with the .json ending and also writes an export with the .new ending.
    // The item id given as the text "3" must be found under the number 3.
    loadCfgData(cfg, files, DataSource::jsonAndExport);
    EXPECT_EQ(cfg.getItemName(3), "Pebble");
    EXPECT_THAT(files.read(ConfigData::dataFileName() + ".new"), HasSubstr(R"(["name"] = "Pebble")"));
}

TEST(Login, AWrongPasswordIsToastedAndKeptOutOfReports) {
    Driver player({.toleratesErrors = true});
    player.login();
    player.relaunch();
    signIn(player, "Ash", "swordfish");
    EXPECT_TRUE(player.isShown("btn_login"));
    EXPECT_TRUE(player.toasted("password"));
    // Reports a text that is nothing but the password just typed. The single expected entry is
    // this report with the password taken out, so the refused login itself must not have added an
    // error.
    player.game().errors.reportError("swordfish", false);
    EXPECT_THAT(player.errors(), ElementsAre(Not(HasSubstr("swordfish"))));
}

TEST(Login, HoweverTheAutomaticLoginFailsTheButtonsComeBackAndWork) {
    // A reply can fail at two levels: a leading 0 rejects the command as such, while a leading 1
    // with an inner 0 carries a refusal. Both the account login and the game login are tried.
    const std::pair<std::string, std::string> failures[] = {
        {"login", R"([1, [0, "Closed"]])"},      {"login", R"([0, "Broken"])"},
        {"loginAccountZr", R"([1, [0, "No"]])"}, {"loginAccountZr", R"([1, [1, 5, {}, "id"]])"},
        {"loginAccountZr", R"([0, "Broken"])"},
    };
    for (const auto& [command, reply] : failures) {
        SCOPED_TRACE(command + reply);
        // A new player for each reply keeps one failure from affecting the next.
        Driver player;
        // Replaces one reply only, so the second attempt below gets the server's real answer.
        player.server().answerNext(command, reply);
        signIn(player);
        // Long enough for the waits before both logins, 1.5 and 1 seconds, to pass and the failure
        // to arrive.
        player.wait(4);
        // Some failures may leave an alert and others the account dialog, so both are closed
        // before the button is tapped.
        player.game().alerts.closeAlert();
        player.game().dialogs.closeDialog(route::LoginAccount::name);
        player.tap("login_button");
        // The button goes dead as soon as a new login is under way, which keeps a second tap from
        // starting another.
        EXPECT_FALSE(player.canTap("login_button"));
        player.waitFor("btn_start");
    }
}

TEST(Login, BrokenGameDataStopsTheRoadBeforeTheGameLogin) {
    Driver player({.toleratesErrors = true});
    // A lone brace cannot be parsed. It must be in the download folder before the sign-in, because
    // the data is loaded on the way to the game login.
    writeFile(createDownloadDir(player.engine().dataDirectory) / ConfigData::dataFileName(), "{");
    signIn(player);
    player.wait(5);
    EXPECT_THAT(player.errors(), SizeIs(1));
    EXPECT_THAT(player.sent("login"), IsEmpty());
}

TEST(Login, WithoutServersEveryButtonAsksForOne) {
    // The server may send null, an empty array or an empty object, and the screen must treat the
    // three alike.
    for (const Json& list : {Json(), Json(Json::Array{}), Json(Json::Object{})}) {
        Driver player({.toleratesErrors = true});
        player.server().editServerInformation([&](Json& information) {
            information.set("serverlist", list);
            information.set("news", "{os.exit()}");
        });
        player.relaunch();
        EXPECT_FALSE(player.game().dialogs.isShowing(route::InfoDialog::name));
        player.game().dialogs.doCleanup();
        for (const char* button : {"login_button", "img_name", "btn_new"})
            player.tap(button);
        player.tap("img_select");
        player.tap("btn_server1");

        // Five taps lead to three toasts.
        EXPECT_THAT(player.toasts(), testing::AllOf(SizeIs(3), testing::Each("Please choose a server")));
        // A null list is reported as an error, while an empty array or object is a valid answer
        // that happens to hold no server.
        EXPECT_THAT(player.errors(), SizeIs(list.isNull() ? 1 : 0));
        EXPECT_THAT(player.commands(), IsEmpty());
    }
}

TEST(Login, ThePickedServerIsLoggedInToAndRememberedAndTheSwitchOffersTheNewest) {
    Driver player;
    listServers(player, 11);
    player.game().dialogs.doCleanup();
    player.tap("img_select");
    EXPECT_EQ(dynamic_cast<ScrollView&>(player.widget("scv_serverlist")).content().height(), 490);
    // The list runs from S11 down, so the tenth row is 11 - 10 + 1 = 2, which is S2. The 2 at the
    // end of the login command confirms it.
    player.tap("btn_listed#10");
    player.login();
    EXPECT_THAT(player.sent("loginAccountZr"), ElementsAre(testing::EndsWith(",2]")));

    player.relaunch();
    player.game().dialogs.doCleanup();
    EXPECT_EQ(player.text("lbl_serverName"), "S2");
    player.tap("img_isnew");
    // The two labels are read as one text: the chosen server, S11, followed by the offer to switch
    // back to S2.
    EXPECT_EQ(player.text("lbl_serverName") + player.text("lbl_isnew"), "S11Last played: S2");
    player.tap("img_isnew");
    EXPECT_EQ(player.text("lbl_serverName") + player.text("lbl_isnew"), "S2Newest: S11");
    player.tap("btn_new");
    EXPECT_TRUE(player.sees("Welcome to Kestrelfall"));
}

TEST(RecentServers, TheChosenOneMovesToTheFrontAndTheOrderIsStored) {
    const std::vector<ServerEntry> servers{{.index = 1}, {.index = 2}, {.index = 3}, {.index = 4}};
    // With nothing usable stored the slots begin as 1, 2, 3. Choosing 3 gives 312, and choosing 4,
    // which is in no slot, gives 412 and drops the 3.
    const std::pair<int, std::string> orders[] = {{1, "123"}, {2, "213"}, {3, "312"}, {4, "412"}};
    for (const auto& [chosen, expected] : orders) {
        KeyValueStore store;
        // An id that no server in the list has, so restore must fall back to the list's own order.
        store.set("server_id", "99");
        RecentServers recent(store);
        recent.restore(servers);
        recent.moveToFront({.index = chosen});

        // A second object on the same store stands for the next launch. Reading the order from the
        // first one would not show that it was stored.
        RecentServers nextRun(store);
        nextRun.restore(servers);
        std::string order;
        for (const auto& slot : nextRun.slots())
            order += std::to_string(slot.value().index);
        EXPECT_EQ(order, expected);
    }
}

TEST(Login, AnAccountWithSeveralCharactersChoosesOne) {
    Driver player;
    player.login();
    // The login above created the first character, so this one takes the second place in the
    // choice.
    const Whole second = player.server().addCharacter("Ash", JobId::mage, Sex::male);
    player.server().addCharacter("Ash", JobId::leader, Sex::male);
    player.relaunch();
    signIn(player);
    player.waitFor("btn_accounts2");
    EXPECT_EQ(player.text("lbl_job1") + player.text("lbl_job2"), "WarriorMage");
    player.tap("btn_accounts2");
    player.waitFor("pnl_main");
    EXPECT_EQ(player.game().user.uid, second);
}

TEST(Login, TheTestListNeedsFiveTapsAndAPasswordThatIsSet) {
    for (const std::string password : {"", "opensaid"}) {
        Driver player({.app = {.platform = {.testPassword = password}}});
        player.game().dialogs.doCleanup();
        // The check comes before each tap, so the password field must still be hidden after four
        // taps.
        for (int tap = 0; tap < 5; ++tap) {
            EXPECT_FALSE(player.isShown("txt_password"));
            player.tap("lbl_ver");
        }
        EXPECT_FALSE(player.game().alerts.isShowing());
        // With no password set there is nothing to enter, and this round ends once the taps have
        // raised no alert.
        if (password.empty())
            continue;
        player.fillIn("txt_password", password);
        player.tap("lbl_ver");
        player.tap("btn_yes");
        // One query more than the launch needs: the confirmation fetches a server list again.
        EXPECT_THAT(player.server().queries(), SizeIs(2));
        player.login();
    }
}

TEST(CharacterCreation, ArrowsAndSwipesStopAtTheEndsAndARefusalKeepsTheScreen) {
    Driver player;
    signIn(player);
    player.waitFor("btn_start");
    // A drag to the right asks for the hero on the left, and a drag to the left for the one on the
    // right.
    const auto swipe = [&](float fromX, float toX) { player.drag({fromX, 600}, {toX, 600}); };

    player.tap("btn_01");
    player.tap("img_left");
    swipe(200, 440);
    // The arrow and the swipe each have their own words for the same end of the row.
    EXPECT_THAT(player.toasts(), ElementsAre("No more heroes to the left", "No hero to the left"));
    // Lets the last movement come to rest before the next one starts.
    player.wait(1);
    swipe(440, 200);
    player.tap("img_right");
    player.wait(1);
    EXPECT_EQ(player.text("lbl_job"), "Leader");
    // Two steps from the first hero, one by swipe and one by arrow, scroll the row to 1000.
    EXPECT_EQ(dynamic_cast<ScrollView&>(player.widget("Scv_job")).scrolled(), 1000);

    // This reply means a taken name. The next tap must send the same choice again, which is why
    // the same pair is expected twice.
    player.server().answerNext("setUinfoZr", "[1, 3]");
    player.tap("btn_start");
    EXPECT_TRUE(player.toasted("That name is taken"));
    player.tap("btn_start");
    player.waitFor("pnl_main");
    EXPECT_THAT(player.sent("setUinfoZr"), ElementsAre("[2,2]", "[2,2]"));
}

TEST(Language, AChangeInTheGameLogsOutAndEndsTheApp) {
    Driver player({.language = ""});
    // Closes the language choice without picking, so the player goes on in the default language.
    player.tap("btn_close");
    player.login();
    player.tap("btn_more");
    player.tap("btn_language");
    player.tap("btn_language1");
    // The first language is already in use, so choosing it must not ask for a restart.
    EXPECT_FALSE(player.game().alerts.isShowing());
    player.tap("btn_language2");
    player.tap("btn_yes");
    EXPECT_EQ(player.commandNames().back(), "logout");
    EXPECT_TRUE(player.engine().quitRequested());
    player.relaunch();
    EXPECT_EQ(player.text("login_button"), "進入遊戲");
}

TEST(SocialBinding, WithoutASocialAccountToLinkTheDesktopSaysLinkingIsNotAvailable) {
    Driver player;
    player.login("Ash");
    player.forgetCommands();
    openSocialDialog(player);
    player.tap("btn_bind");
    EXPECT_TRUE(player.toasted("Linking an account is not available here"));
    // Without a social account the dialog must neither claim success nor send the command.
    EXPECT_FALSE(player.toasted("Bind Successfully"));
    EXPECT_THAT(player.sent("bindFacebook"), IsEmpty());
    EXPECT_EQ(player.game().user.binding, "");
}

TEST(SocialBinding, ALinkThatAnotherAccountHoldsLeadsToThatAccount) {
    Driver player({.app = {.platform = {.placeholderSocialId = "1234", .placeholderSocialToken = "test"}}});
    player.login("Ash");
    const Whole ash = player.game().user.uid;
    openSocialDialog(player);
    player.tap("btn_bind");
    EXPECT_TRUE(player.toasted("Bind Successfully"));

    player.relaunch();
    player.login("Bram");
    openSocialDialog(player);
    // A plain refusal must stay a toast. The question whether to change accounts belongs to the
    // case where the link is held elsewhere.
    answerNext(player, "bindFacebook", R"([0, "Not now"])");
    player.tap("btn_bind");
    EXPECT_FALSE(player.game().alerts.isShowing());
    EXPECT_TRUE(player.toasted("Not now"));

    // Forgets Bram's own login, so that the check below sees just what the change of account
    // sends.
    player.forgetCommands();
    player.tap("btn_bind");
    player.tap("btn_yes");
    player.waitFor("pnl_main");
    player.wait(2);
    EXPECT_EQ(player.game().user.uid, ash);
    // The player arrives in Ash's account through the link, without a login by name and password.
    EXPECT_THAT(player.sent("loginAccountZr"), IsEmpty());

    openSocialDialog(player);
    // The account is linked now, so the same button offers to undo the link.
    player.tap("btn_bind");
    player.tap("btn_yes");
    EXPECT_TRUE(player.toasted("UnBind Successfully"));
    EXPECT_EQ(player.game().user.binding, "");
}

} // namespace
} // namespace kestrel
