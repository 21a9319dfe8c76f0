/*
 * Runs the game as an Android and as an iOS app over a scripted bridge, which records native calls
 * and returns prepared results. A test lets the game call out, feeds the native answer back in,
 * and checks both the call's exact text and what the game does next. Android gets plain strings
 * and signatures, iOS named arguments, so small helpers hide the difference in logins, payments
 * and orders. The closing test of the plain desktop has no bridge. Logged errors fail a phone test
 * unless it takes them out itself.
 */
#include "platform/Platform.h"
#include "model/User.h"

#include "contracts/GameUI.h"
#include "contracts/TextDialogs.h"
#include "contracts/login.h"
#include "core/Config.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/ScriptedBridge.h"

namespace kestrel {
namespace {

using testing::EndsWith;
using testing::StartsWith;

// The parameter is the phone's system, so each test below runs twice, and a branch on android()
// marks where the two differ.
class Phone : public testing::TestWithParam<TargetPlatform> {
protected:
    // Prepares the results that the game asks for while it starts, so they have to be in place
    // before the driver is built.
    static std::shared_ptr<ScriptedBridge> makeBridge() {
        auto phone = std::make_shared<ScriptedBridge>(GetParam());
        phone->results = {{"PlatformGetName", "store"},
                          {"PlatformGetChannel", "7"},
                          {"PlatformIsNeedSubmitUinfo", 1},
                          {"PlatformIsNeedExitReLogin", 1}};
        return phone;
    }

    static bool android() { return GetParam() == TargetPlatform::android; }
    // Picks the expected text for the phone at hand. Both arguments are built in either case, so
    // they must not depend on the system themselves.
    static std::string either(std::string onAndroid, std::string onIos) {
        return android() ? onAndroid : onIos;
    }
    Platform& platform() { return player.game().contract<Platform>(); }

    // Answers the login that the game has already asked for. Android replies to PlatformLogin with
    // fields split by bars. On iOS the callback given to PlatformInitSDK serves for logins,
    // payments and logouts alike, and the last argument names the event.
    void platformLogin(const std::string& id) {
        player.game().dialogs.closeDialog(route::InfoDialog::name);
        if (android())
            bridge->answer("PlatformLogin", "success|" + id + "|session");
        else
            bridge->answer("PlatformInitSDK",
                           Json::Object{{"code", "0"}, {"userId", id}, {"sessionId", "session"}}, "login");
        player.settle();
    }

    void createHero() {
        player.waitFor("btn_start");
        player.tap("btn_start");
        player.waitFor("pnl_main");
        player.wait(2);
    }

    // For tests that start in the middle of play. The guide is set before the login, while the
    // tutorial's own test logs in without that step.
    void enterGame() {
        player.server().set("ash", "guide", 4);
        platformLogin("ash");
        createHero();
    }

    // Reports the store's outcome by the phone's own route: an answer to the payment on Android, a
    // "payend" event on iOS.
    void payResult(const std::string& result) {
        if (android())
            bridge->answer("PlatformPay", result);
        else
            bridge->answer("PlatformInitSDK", Json::Object{{"result", result}}, "payend");
    }

    void buy(const StorePack& pack) {
        platform().buyItem(pack);
        player.settle();
    }

    // What the store was asked for.
    Value order() {
        // Reads the latest payment call, so an order has to be looked at before the next purchase.
        // Android passes one JSON string; on iOS the named arguments are gathered into an object,
        // so the tests read both by field name, though the price has a different name on each.
        const NativeArguments arguments = bridge->last("PlatformPay").arguments;
        Json named;
        for (const NativeArgument& argument : arguments)
            named.set(argument.name, argument.value);
        return android() ? Value::parse(arguments.front().value.string()) : Value(named);
    }

    // Declared before the driver, whose options take it: members are built in the order of their
    // declaration.
    std::shared_ptr<ScriptedBridge> bridge = makeBridge();
    // Errors are tolerated while the test runs, so that tests of failing calls can go on. They are
    // checked at the end instead.
    Driver player{{.app = {.platform = {.bridge = bridge}}, .toleratesErrors = true}};

    // A test that expects errors removes them with std::exchange, which returns the list and
    // leaves an empty one. Whatever is still there fails the test.
    void TearDown() override { EXPECT_THAT(player.errors(), IsEmpty()); }
};

TEST_P(Phone, ThePlatformLoginLeadsIntoTheGameAndTheNewHeroIsSubmitted) {
    EXPECT_FALSE(player.game().config.isTest);
    // Android's text ends with the Java signature, here (I)V for one integer, the callback, and no
    // result. The iOS call takes no arguments.
    EXPECT_THAT(bridge->callsOf("PlatformLogin"),
                ElementsAre(either("MyPlatform(callback)(I)V", "MyPlatform()")));
    platformLogin("a-rather-long-login-id");
    player.wait(1.5);
    // The label has room for the end of a long id: of these 22 characters the last 14 are shown.
    EXPECT_EQ(player.text("lbl_loginname"), "-long-login-id");
    createHero();

    // The full id goes to the server, not the shortened one, and the session appears masked in the
    // record.
    EXPECT_THAT(player.sent("loginAccountZr"), ElementsAre(R"(["store","a-rather-long-login-id","***",1])"));
    // The platform's name is needed in several places but asked for once.
    EXPECT_THAT(bridge->callsOf("PlatformGetName"), SizeIs(1));
    EXPECT_THAT(bridge->callsOf("login"),
                ElementsAre(either(R"(DataEye("a-rather-long-login-id", "Kestrel Vale"))"
                                   "(Ljava/lang/String;Ljava/lang/String;)V",
                                   R"(DataEyeLog(1="a-rather-long-login-id", 2="Kestrel Vale"))")));
    const Value submitted = Value::parse(bridge->last("PlatformSubmitUinfo").arguments.at(0).value.string());
    EXPECT_EQ(submitted["user_id"].whole(), player.game().user.uid);
    // These two fields belong to Android's submission; on iOS they must be absent, not merely
    // empty.
    EXPECT_EQ(submitted["is_create"].present(), android());
    EXPECT_EQ(submitted["login_id"].present(), android());
}

TEST_P(Phone, EachStepOfTheTutorialIsAMission) {
    platformLogin("ash");
    createHero();
    player.tap("pnl_bar/btn_battle");
    // The tap finishes the first step and begins the second, so two missions have begun and one is
    // complete.
    EXPECT_THAT(bridge->callsOf("onMissionBegin"),
                ElementsAre(HasSubstr("newPlayerGuide_1_1"), HasSubstr("newPlayerGuide_1_2")));
    EXPECT_THAT(bridge->callsOf("onMissionComplete"), ElementsAre(HasSubstr("newPlayerGuide_1_1")));
}

TEST_P(Phone, OnlyIosHasItsOldDownloadsDeletedNatively) {
    player.relaunch();
    EXPECT_THAT(bridge->callsOf("deleteTmpDir"), SizeIs(android() ? 0 : 1));
}

TEST_P(Phone, OnlyAndroidHasSupportViewsAndASocialLogin) {
    enterGame();
    player.tap("btn_more");
    player.tap("btn_faq");
    player.tap("btn_cs");
    // Both buttons can be tapped on either phone, but the iOS app makes no native call for them.
    for (const char* method : {"presentFAQS", "presentConversation"})
        EXPECT_THAT(bridge->callsOf(method), SizeIs(android() ? 1 : 0)) << method;

    player.tap("btn_fb");
    EXPECT_FALSE(player.isShown("btn_faq"));
    player.tap("btn_bind");
    // On Android the social account's id, 77, becomes the binding once the phone reports success.
    // On iOS no login is answered and the binding stays empty.
    if (android()) {
        EXPECT_THAT(bridge->callsOf("presentFAQS"),
                    ElementsAre(StartsWith(
                        fmt::format(R"(HelpshiftHelper("{}", "1", "0", )", player.game().user.uid))));
        bridge->answer("PlatformFacebookLogin", "success|77|token");
        player.settle();
    }
    EXPECT_EQ(player.game().user.binding, either("77", ""));
}

TEST_P(Phone, TheUserCentreAndTheClipboardAreTheNativeLayers) {
    // The results are set before the calls, since the bridge returns whatever is prepared at that
    // moment.
    bridge->results["PlatformIsNeedShowUserCenter"] = 1;
    bridge->results["getClipText"] = "GIFT";
    platform().showUserCenter();
    EXPECT_THAT(bridge->callsOf("PlatformShowUserCenter"),
                ElementsAre(either("MyPlatform()()V", "MyPlatform()")));
    EXPECT_EQ(platform().getClipText(), "GIFT");
}

TEST_P(Phone, AFailedPlatformLoginStartsAgainButACancelledOneWaits) {
    if (android()) {
        // The error makes the game ask again, the cancellation does not: with the request at the
        // start that makes two. On iOS a non-zero code has the same effect, and the message to
        // show comes in the session field.
        bridge->answer("PlatformLogin", "error");
        bridge->answer("PlatformLogin", "cancel");
    } else {
        bridge->answer("PlatformInitSDK", Json::Object{{"code", 3}, {"sessionId", "Denied"}}, "login");
        EXPECT_TRUE(player.toasted("Denied"));
    }
    EXPECT_THAT(bridge->callsOf("PlatformLogin"), SizeIs(2));
    EXPECT_FALSE(platform().adapter().hasLogin());
}

TEST_P(Phone, OnlyAndroidTakesARenewedLoginFromTheServer) {
    // The reply also carries a new pair for the platform login. Android replaces its session with
    // "renewed", iOS keeps the one it logged in with; the key and the game's id are taken over on
    // both.
    answerNext(player, "loginAccountZr", R"([1, "5", "key", "game-id", ["new", "renewed"]])");
    platformLogin("ash");
    player.wait(1.5);
    EXPECT_EQ(platform().adapter().login_session, either("renewed", "session"));
    EXPECT_EQ(platform().adapter().game_login_id, "game-id");
    EXPECT_EQ(player.game().user.uidkey, "key");
}

TEST_P(Phone, AnAccountSwitchLeavesTheGameForTheNextPlayer) {
    enterGame();
    const Whole first = player.game().user.uid;
    // Android's switch is started through the app, while on iOS the native layer reports a logout.
    if (android())
        player.app().switchAccount();
    else
        bridge->answer("PlatformInitSDK", {}, "logout");
    player.waitFor("pnl_login");
    // One logout, and a second login request beside the one at the start: the platform is asked at
    // once for the next account.
    EXPECT_THAT(bridge->callsOf("PlatformLogout"), SizeIs(1));
    EXPECT_THAT(bridge->callsOf("PlatformLogin"), SizeIs(2));

    platformLogin("bram");
    player.wait(3);
    // After a switch the platform login does not lead straight into the game; the player has to
    // tap to start.
    EXPECT_TRUE(player.toasted("Logged in to platform, tap to start"));
    player.tap("login_button");
    createHero();
    EXPECT_NE(player.game().user.uid, first);
}

TEST_P(Phone, ASwitchDuringCreationOrAConfirmedOneHandsOverTheNewAccount) {
    platformLogin("ash");
    player.waitFor("btn_start");
    // Comes while the first hero is still being created and already carries the new login, so the
    // game leaves the creation and shows the new name instead of asking the platform again.
    player.app().switchAccount("success|bram|other");
    player.wait(2);
    EXPECT_EQ(player.commandNames().back(), "logout");
    EXPECT_EQ(player.game().user.uid, 0);
    EXPECT_EQ(player.text("lbl_loginname"), "bram");
    player.tap("login_button");
    createHero();

    player.app().NewSwitchAccount("success|cora|third");
    player.settle();
    // Unlike the switch above, this one waits: the hero stays in the game until the notice is
    // closed.
    EXPECT_TRUE(player.game().contract<GameUI>().inGame());
    player.tap("btn_close");
    player.waitFor("pnl_login");
    // Android's logout forgets the login that was just handed over.
    EXPECT_EQ(platform().adapter().login_id, either("", "cora"));
}

TEST_P(Phone, APurchaseGoesFromTheOrderCodeToTheReload) {
    enterGame();
    const User& user = player.game().user;
    const Whole before = user.ug;
    buy({4.99, "325", "325 Diamonds", 1001});
    // Kept for the server's confirmation further down, and taken from what the store was given.
    const std::string orderId = order()["order_id"].text();
    EXPECT_THAT(player.sent("getTradeCodeNew"), ElementsAre(R"(["store",0,4.99,0])"));
    EXPECT_THAT(orderId, EndsWith("_1"));
    EXPECT_EQ(order().field(either("order_money", "amount")).number(), 4.99);
    EXPECT_EQ(order()["product_id"].integer(), 1001);
    // The analytics call takes different types: Android gets the price as the whole number 5 and
    // the amount as a number, iOS gets 4.99 and the amount as text.
    EXPECT_THAT(bridge->callsOf("doChargeRequest"),
                ElementsAre(HasSubstr(either(R"("325 Diamonds", 5, 325, "store"))",
                                             R"(2="325 Diamonds", 3=4.99, 4="325", 5="store"))"))));

    // Cleared so that the check after the cancellation sees new toasts alone: a cancelled payment
    // is silent.
    player.toasts().clear();
    payResult("cancel");
    EXPECT_THAT(player.toasts(), IsEmpty());
    // The diamonds come from the server's confirmation, not from the phone's success message. It
    // is given first, so that the reload which follows the success finds them.
    player.server().confirmPayment(orderId);
    payResult("success|receipt");
    EXPECT_TRUE(player.toasted("within 30 seconds"));
    // Time for the game to reload the user after the success.
    player.wait(5.5);
    EXPECT_EQ(user.ug, before + 325);
    EXPECT_EQ(user.paygift, 1);

    // A pack without a product number: the order leaves the field out, and the success message
    // points to the mail instead.
    buy({30, "1950", "Diamonds"});
    EXPECT_FALSE(order()["product_id"].present());
    payResult("success");
    EXPECT_TRUE(player.toasted("from the mail"));
}

TEST_P(Phone, ARefusedOrderOrAFailedStoreCallReportsNoCharge) {
    enterGame();
    // A price of 0 never gets as far as the store.
    buy({0, "0", "Nothing"});
    EXPECT_THAT(bridge->callsOf("PlatformPay"), IsEmpty());
    bridge->failing = {"PlatformPay"};
    buy({4.99, "325", "325 Diamonds", 1001});
    // The charge is reported after the store call, so a call that fails leaves no trace in the
    // analytics.
    EXPECT_THAT(bridge->callsOf("doChargeRequest"), IsEmpty());
    EXPECT_THAT(std::exchange(player.errors(), {}), ElementsAre(HasSubstr("MyPlatform:PlatformPay:params")));
}

// What nothing calls in this build still reaches the phone by the names and the signatures its layer knows.
TEST_P(Phone, TheCallsWithoutACallerReachThePhoneByTheirNames) {
    Platform& phone = platform();
    // The analytics classes have "Log" added to their names on iOS, and the arguments follow
    // directly.
    const auto talkingData = [&](const std::string& method) {
        return "TalkingData" + either("", "Log") + method;
    };
    const auto dataEye = [&](const std::string& method) { return "DataEye" + either("", "Log") + method; };
    // One row for each call: what to run, the native method to look for, and its recorded text on
    // the two phones. Android's text lists values and a signature; the iOS text lists names with
    // values. The native name can differ from the game's, as with onMissFailed and
    // onMissionFailed.
    const struct {
        std::function<void()> call;
        std::string method;
        std::string onAndroid;
        std::string onIos;
    } calls[] = {
        {[&] { phone.talkingData.onChargeSuccess("A7"); }, "onChargeSuccess",
         talkingData(R"(("A7")(Ljava/lang/String;)V)"), talkingData(R"((1="A7"))")},
        {[&] { phone.talkingData.onReward(50, "quest"); }, "onReward",
         talkingData(R"((50, "quest")(ILjava/lang/String;)V)"), talkingData(R"((1=50, 2="quest"))")},
        {[&] { phone.talkingData.onPurchase("key", 2, 30); }, "onPurchase",
         talkingData(R"(("key", 2, 30)(Ljava/lang/String;II)V)"), talkingData(R"((1="key", 2=2, 3=30))")},
        {[&] { phone.talkingData.onUse("key", 1); }, "onUse",
         talkingData(R"(("key", 1)(Ljava/lang/String;I)V)"), talkingData(R"((1="key", 2=1))")},
        {[&] { phone.talkingData.onMissFailed("m1", "lost"); }, "onMissionFailed",
         talkingData(R"(("m1", "lost")(Ljava/lang/String;Ljava/lang/String;)V)"),
         talkingData(R"((1="m1", 2="lost"))")},
        {[&] { phone.dataEye.logout(); }, "logout", dataEye("()()V"), dataEye("()")},
        {[&] { phone.dataEye.setGender(2); }, "setGender", dataEye("(2)(I)V"), dataEye("(1=2)")},
        {[&] { phone.dataEye.reportError("boom", "stack"); }, "reportError",
         dataEye(R"(("boom", "stack")(Ljava/lang/String;Ljava/lang/String;)V)"),
         dataEye(R"((1="boom", 2="stack"))")},
        {[&] { phone.dataEye.setVersion("1.2"); }, "setVersion", dataEye(R"(("1.2")(Ljava/lang/String;)V)"),
         dataEye(R"((1="1.2"))")},
        {[&] { phone.dataEye.onEventLabel("open", "shop"); }, "onEvent",
         dataEye(R"(("open", "shop")(Ljava/lang/String;Ljava/lang/String;)V)"),
         dataEye(R"((1="open", 2="shop"))")},
        {[&] { phone.openUrlPost("https://example.org/p", "a=1"); }, "openUrlPost",
         R"(AppUtils("https://example.org/p", "a=1")(Ljava/lang/String;Ljava/lang/String;)V)",
         R"(AppUtils(url="https://example.org/p"))"},
    };
    for (const auto& [call, method, onAndroid, onIos] : calls) {
        call();
        EXPECT_THAT(bridge->callsOf(method), ElementsAre(either(onAndroid, onIos))) << method;
        // Emptied after each row, so that a row sees its own call and nothing from the start or
        // from the row before.
        bridge->calls.clear();
    }

    bridge->results["getNetState"] = 2;
    bridge->results["getRemoteFileSize"] = 4096;
    EXPECT_EQ(phone.getNetState(), 2);
    EXPECT_EQ(phone.getRemoteFileSize("https://example.org/f"), 4096);
    EXPECT_THAT(bridge->callsOf("getNetState"), ElementsAre(either("AppUtils()()I", "AppUtils()")));

    // A driver without a bridge: the answers are fixed values and not an error.
    Driver desktop;
    EXPECT_EQ(desktop.game().contract<Platform>().getNetState(), 1) << "a desktop counts as on wifi";
    EXPECT_EQ(desktop.game().contract<Platform>().getRemoteFileSize("https://example.org/f"), 0);
}

TEST_P(Phone, FailingAnalyticsAreReportedAndStopNothing) {
    // Three methods fail but four errors are expected below, so at least one of them is called
    // more than once. That setGameServer is still reached shows that the failures did not cut the
    // sequence short.
    bridge->failing = {"setAccount", "login", "setLevel"};
    enterGame();
    EXPECT_THAT(bridge->callsOf("setGameServer"), Not(IsEmpty()));
    EXPECT_THAT(std::exchange(player.errors(), {}),
                testing::AllOf(SizeIs(4), testing::Each(HasSubstr("native call error"))));
}

TEST_P(Phone, TheOfferOfANewAppHoldsTheStartUntilItIsAnswered) {
    // Changed before the relaunch, because the app learns of a new version while it starts.
    player.server().editServerInformation([](Json& information) {
        information.set("newVersion", Json::Object{{"url", "https://example.org/app"}, {"force", "0"}});
    });
    player.relaunch();
    player.wait(3);
    EXPECT_TRUE(player.isShown("pnl_update"));
    // The "0" of the server's information reaches the phone as a number. Until the phone answers,
    // the update panel stays and the login is held back.
    EXPECT_THAT(bridge->callsOf("callUpdate"),
                ElementsAre(StartsWith(either(R"(AppUpdate("https://example.org/app", 0, callback))",
                                              R"(AppUtils(url="https://example.org/app", force=0,)"))));
    bridge->answer("callUpdate", "", either("", "callback"));
    player.waitFor("pnl_login");
}

TEST_P(Phone, AServerThatFindsTheAppTooOldOffersItsUpdatePage) {
    // A login reply that begins with 3 carries a message and a page; the page opens after the
    // player agrees.
    player.server().answerNext("loginAccountZr", R"([3, "Too old", "https://example.org/app"])");
    platformLogin("ash");
    player.waitFor("btn_yes");
    player.tap("btn_yes");
    EXPECT_THAT(bridge->callsOf("openUrl"), ElementsAre(HasSubstr("https://example.org/app")));
}

TEST_P(Phone, OnlyAndroidRemembersTheRatingAndHasItsOwnExitQuestion) {
    platform().rateApp();
    if (android())
        bridge->answer("rateApp", "2");
    platform().rateApp();
    EXPECT_THAT(bridge->callsOf("rateApp"), SizeIs(android() ? 1 : 2));

    bridge->results["PlatformIsNeedPlatformExit"] = 1;
    player.back();
    EXPECT_THAT(bridge->callsOf("PlatformExitGame"), SizeIs(1));
    // With the platform's own exit the game must not put up a question beside it. When Android
    // answers "ask", the game does ask, and a yes ends the app.
    EXPECT_FALSE(player.game().alerts.isShowing());
    if (android()) {
        bridge->answer("PlatformExitGame", "ask");
        player.settle();
        player.tap("btn_yes");
        EXPECT_TRUE(player.engine().quitRequested());
    }
}

TEST_P(Phone, ThatCallsItselfLocalPlaysAsTheDesktopAndCannotPay) {
    bridge->results["PlatformGetName"] = "local";
    // The platform's name is read while the app starts, so the new one takes effect with a
    // relaunch.
    player.relaunch();
    EXPECT_TRUE(player.game().config.isTest);
    player.login();
    buy(platform().getChargeInfo().front());
    EXPECT_TRUE(player.toasted("not available on a local server"));
}

// Not tied to a phone, so it builds its own driver. The order code is fetched before the payment
// is turned down.
TEST(Desktop, GetsAnOrderCodeButCannotPay) {
    Driver player;
    player.login();
    Platform& platform = player.game().contract<Platform>();
    platform.buyItem(platform.getChargeInfo().front());
    player.settle();
    EXPECT_THAT(player.sent("getTradeCodeNew"), SizeIs(1));
    EXPECT_TRUE(player.toasted("not available on a local server"));
}

INSTANTIATE_TEST_SUITE_P(Each, Phone, testing::Values(TargetPlatform::android, TargetPlatform::ios),
                         [](const auto& phone) {
                             // These become part of the test names, where GoogleTest accepts
                             // letters, digits and underscores.
                             return phone.param == TargetPlatform::android ? "Android" : "Ios";
                         });

} // namespace
} // namespace kestrel
