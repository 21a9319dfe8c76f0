/*
 * Exercises the parts that other screens build on: dialogs, alerts, toasts, banners, particles,
 * swipes and sound switches, then start-up, error reports, script steps and the gallery's
 * inspection of layouts. Most tests share a fixture that clears the dialogs and works on an empty
 * scene, while the others build their own Driver because they need its options or a relaunch.
 * Timed tests move forward with player.wait, so their waits add up from the first thing shown. The
 * gallery tests build small layouts from JSON and compare the faults that inspect returns.
 */
#include "contracts/TextDialogs.h"
#include "contracts/shell.h"
#include "core/Config.h"
#include "core/ErrorReporter.h"
#include "engine/io/DownloadDir.h"
#include "engine/io/PackageUpdater.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/ListView.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/Script.h"
#include "tools/gallery/Inspection.h"
#include "ui/DrawParticleSys.h"
#include "ui/Game.h"

namespace kestrel {
namespace {

// A route with a name and nothing else; no view is registered for it, which is what the first test
// needs.
struct Unbuilt {
    static constexpr auto name = "Unbuilt";
};

// On an empty scene, out of the login screen's way.
class Toolkit : public testing::Test {
protected:
    Toolkit() {
        player.game().dialogs.doCleanup();
        player.game().stage.pushScene();
        player.settle();
    }

    Driver player;
};

using Tools = Toolkit;

TEST_F(Toolkit, ARouteWithoutAViewToastsAndChangesNothing) {
    player.game().dialogs.showDialog(Unbuilt{});
    EXPECT_TRUE(player.toasted("Not available yet"));
    EXPECT_FALSE(player.game().dialogs.isShowing());
}

TEST_F(Toolkit, ASubDialogLeavesAndComesBackWithItsParent) {
    DialogManager& dialogs = player.game().dialogs;
    dialogs.showDialog(route::SoundInfo{});
    dialogs.showSubDialog(dialogs.find(route::SoundInfo::name), route::HelpDialog{plainMessage("Inside")});
    player.settle();
    EXPECT_FALSE(player.canTap("btn_save"));

    dialogs.closeDialog(route::SoundInfo::name);
    EXPECT_FALSE(dialogs.isShowing());
    dialogs.showDialog(route::SoundInfo{});
    // Only the parent was shown again, so the text can only come from the sub-dialog it kept.
    EXPECT_TRUE(player.sees("Inside"));
}

TEST_F(Toolkit, AReportIsAsHighAsItsTextUpToTheHeightOfItsLayout) {
    DialogManager& dialogs = player.game().dialogs;
    // Shows the same dialog each time without closing it, so the last call also tests that it
    // shrinks back after a long text.
    const auto show = [&](const std::string& text) {
        dialogs.showDialog(route::InfoDialog{.title = "Report", .runs = plainMessage(text)});
        player.settle();
        return player.widget("pnl_frame").height();
    };
    std::string pages;
    for (int line = 0; line < 40; ++line)
        pages += "A line of the report\n";

    const float oneLine = show("A line of the report");
    const float full = show(pages);
    EXPECT_GT(full, oneLine + 400);
    EXPECT_GT(dynamic_cast<ScrollView&>(player.widget("sv_report")).range(), 0);
    EXPECT_EQ(show("A line of the report"), oneLine);
}

TEST_F(Toolkit, AnAlertReplacesTheOneBeforeAndALoadingBoxClosesOnlyItself) {
    AlertManager& alerts = player.game().alerts;
    std::vector<std::string> answers;
    alerts.yesno("First", {}, [&] { answers.emplace_back("first"); });
    // The box replaces First and is replaced by Second in turn, so its id is out of date when
    // closeAlert gets it and Second must stay up.
    const AlertId box = alerts.loading();
    // Third is opened from inside Second's answer, so closing Second must not take the new alert
    // along.
    alerts.yesno("Second", {}, [&] { alerts.ok("Third", {}, [&] { answers.emplace_back("third"); }); });
    alerts.closeAlert(box);

    player.tap("btn_yes");
    EXPECT_FALSE(player.isShown("btn_yes"));
    player.tapAt(player.widget("pnl_buttons/btn_close").worldBounds().center());
    EXPECT_THAT(answers, ElementsAre("third"));
    EXPECT_FALSE(alerts.isShowing());
}

TEST_F(Toolkit, ToastsStackAndEndOnTheirOwn) {
    MessageManager& messages = player.game().messages;
    messages.show("Longer", UICommon::White, 2);
    EXPECT_EQ(player.widget("toasts").worldBounds(), (Rect{{70, 480}, {500, 40}}));
    messages.show("Second");
    messages.show("Third");
    // Three toasts of 40 make 120, and the origin moves from 480 to 420 as the stack grows.
    EXPECT_EQ(player.widget("toasts").worldBounds(), (Rect{{70, 420}, {500, 120}}));
    // By 1.7 seconds the two toasts with the default time are gone, while the one given 2 seconds
    // is still up; one second later nothing is left.
    player.wait(1.7);
    EXPECT_EQ(player.text("toasts"), "Longer");
    player.wait(1);
    EXPECT_FALSE(player.isShown("toasts"));
}

TEST_F(Toolkit, TheLastToastTakesItsBackgroundAlongAsItFades) {
    MessageManager& messages = player.game().messages;
    messages.show("Alone", UICommon::White, 1);
    player.wait(1.35);
    EXPECT_LT(player.widget("toasts").opacity(), 0.75F);
    // A new toast has to bring the shared background back to full strength at once, and the end of
    // the old one must not fade it again.
    messages.show("Newcomer");
    EXPECT_EQ(player.widget("toasts").opacity(), 1);
    player.wait(0.5);
    EXPECT_EQ(player.text("toasts"), "Newcomer");
    EXPECT_EQ(player.widget("toasts").opacity(), 1);
}

TEST_F(Toolkit, ToastsThatEndOutOfTurnFadeTheirBackgroundAndLeaveNothing) {
    MessageManager& messages = player.game().messages;
    const std::size_t before = player.game().stage.scene().children().size();
    messages.show("Slower", UICommon::White, 1.2);
    player.wait(0.1);
    messages.show("Quicker");
    // This is 1.55 seconds after Slower and 1.45 after Quicker, when the background is fading;
    // half a second on, the scene has as many children as before.
    player.wait(1.45);
    EXPECT_LT(player.widget("toasts").opacity(), 0.75F);
    player.wait(0.5);
    EXPECT_EQ(player.game().stage.scene().children().size(), before);
}

TEST_F(Toolkit, BannersTakeTurnsAndSurviveTheLossOfTheirScene) {
    MessageManager& messages = player.game().messages;
    for (const char* text : {"One", "Two", "Three", "Stale"})
        messages.showSystemBroadcast(plainMessage(text));
    // A tap ends One early and Two follows; Two then ends by itself within 5.5 seconds.
    player.tap("img_broadcast");
    EXPECT_EQ(player.text("img_broadcast"), "Two");
    player.wait(5.5);
    EXPECT_EQ(player.text("img_broadcast"), "Three");

    // Stale is still waiting here. The new scene drops it along with the shown banner, so Fresh
    // appears at once instead of queueing behind it.
    player.game().stage.pushScene();
    messages.showSystemBroadcast(plainMessage("Fresh"));
    EXPECT_EQ(player.text("img_broadcast"), "Fresh");
}

TEST_F(Toolkit, ABannerTakesOnlyTheTapsOnItsStripAndLeavesTheCountersBelowIt) {
    player.game().messages.showSystemBroadcast(plainMessage("News"));
    const Rect banner = player.widget("img_broadcast").worldBounds();
    // The widget's bounds reach past the strip that takes taps: at bottom + 4 the banner stays, at
    // top - 34 it goes.
    player.tapAt({banner.center().x, banner.bottom() + 4});
    player.wait(0.1);
    EXPECT_EQ(player.text("img_broadcast"), "News");
    player.tapAt({banner.center().x, banner.top() - 34});
    player.wait(0.1);
    EXPECT_FALSE(player.isShown("img_broadcast"));
}

TEST_F(Toolkit, AnEmitterStartsAtTheCentreAndLeavesWhenDone) {
    Stage& stage = player.game().stage;
    EXPECT_EQ(DrawParticleSys::newEmitter(stage, ""), nullptr);
    const auto burst = DrawParticleSys::newEmitter(stage, "fireworks");
    // The same recipe with only its duration changed, so after 3 seconds the difference between
    // the two comes from that alone.
    const auto endless =
        DrawParticleSys::newEmitter(stage, "fireworks", {.duration = ParticleRecipe::endless});
    stage.scene().addChild(burst);
    stage.scene().addChild(endless);
    EXPECT_EQ(burst->position(), stage.gameSize().center());
    player.wait(3);
    EXPECT_FALSE(burst->isShown());
    EXPECT_TRUE(endless->isShown());
}

TEST_F(Toolkit, ASwipeGoesByItsLastStepOrElseByItsLength) {
    std::vector<int> directions;
    ui_add_click_listener3(player.game().stage.pushScene(),
                           [&](int direction) { directions.push_back(direction); });
    // A drag of 140 to the right gives 1, 200 to the left gives -1, and 50 is too short and gives
    // 0.
    player.drag({100, 100}, {240, 100});
    player.drag({300, 100}, {100, 100});
    player.drag({100, 100}, {150, 100});
    EXPECT_THAT(directions, ElementsAre(1, -1, 0));
}

TEST_F(Toolkit, CancellingTheSoundSettingsPutsBothSwitchesBack) {
    player.game().sound.readSwitches();
    player.game().dialogs.showDialog(route::SoundInfo{});
    player.tap("row_sound1");
    EXPECT_THAT(player.audio().effects, ElementsAre("main"));
    player.tap("row_sound2");
    player.tap("row_sound1");
    EXPECT_THAT(player.audio().effects, IsEmpty());
    // Three taps on row_sound1 and one on row_sound2 leave both switches flipped, so the cancel
    // has two changes to undo.
    player.tap("row_sound1");
    player.tap("btn_cancel");
    EXPECT_EQ(player.audio().music, "bg2");
    EXPECT_EQ(player.engine().store.get("effect"), "1");
}

TEST(StartUp, AnOlderInstallationLosesItsDownloadsAndTheirRecords) {
    Driver player;
    const Path download = createDownloadDir(player.engine().dataDirectory) / "res/old.txt";
    writeFile(download, "old");
    player.game().config.setDownloadedVersion("1.2.3");
    player.engine().store.set(PackageUpdater::versionKey, "1.2.3");
    // With the installed version unchanged, a relaunch keeps the download; this shows that the
    // later loss comes from the version and not from relaunching.
    player.relaunch();
    EXPECT_TRUE(exists(download));
    EXPECT_EQ(player.game().config.getCurVersion(), "1.2.3");

    // An installation recorded as 1.1.0 is older than the running 1.2.0, so the next start removes
    // the file and both records, and the version falls back from 1.2.3 to 1.2.0.
    player.engine().store.set("installedVersion", "1.1.0");
    player.relaunch();
    EXPECT_FALSE(exists(download));
    EXPECT_EQ(player.game().config.getCurVersion(), "1.2.0");
    EXPECT_NE(player.engine().store.get(PackageUpdater::versionKey), "1.2.3");
}

TEST(StartUp, AnErrorIsSentToTheServerWhoseAnswerCanEndTheApp) {
    Driver player({.toleratesErrors = true});
    player.login();
    // Has to be set before the report is sent. The 3 in this answer comes with a message, and
    // closing that message asks the app to quit.
    answerNext(player, "logreport", R"([3, "Please reinstall"])");
    player.game().errors.reportError("Broken", false);
    player.settle();
    EXPECT_THAT(player.sent("logreport"), ElementsAre(HasSubstr("1.2.0 Broken")));
    EXPECT_TRUE(player.sees("Please reinstall"));
    player.tap("btn_close");
    EXPECT_TRUE(player.engine().quitRequested());
}

TEST_F(Tools, AScriptStepFailsOnWhatAPlayerCouldNotDo) {
    player.game().dialogs.showDialog(route::SoundInfo{});
    player.game().alerts.ok("Over it", {});
    // btn_save lies under the alert, btn_nowhere doesn't exist, "soon" is no number, -1 is
    // negative and "dance" is no known step; each must throw rather than pass silently.
    for (const char* step :
         {"tap btn_save", "tap btn_nowhere", "tap checkbox#3", "type hello", "wait soon", "wait -1", "dance"})
        EXPECT_ANY_THROW(runStep(player, step)) << step;
    runStep(player, "tap btn_close");
    runStep(player, "tap checkbox#2");
    EXPECT_EQ(player.engine().store.get("effect"), "1");
    EXPECT_THAT(runStep(player, "dump"), HasSubstr(R"({"name":"btn_save","kind":"button")"));
}

TEST(Script, SetsValuesBeforeAndAfterALoginAndChangesThePlayer) {
    Driver player({.skipsTutorial = false});
    for (const char* step : {"set ulv 12", "login Ash", "set ug 345"})
        runStep(player, step);
    EXPECT_EQ(player.text("lbl_plv"), "12");
    EXPECT_EQ(player.text("lbm_zuanshi"), "345");
    // A second player starts at level 1: the value set before the first login was for Ash alone.
    runStep(player, "login Birch");
    EXPECT_EQ(player.text("lbl_plv"), "1");
    EXPECT_THAT(runStep(player, "commands"), HasSubstr(R"(loginAccount ["local","Birch","***"])"));
    EXPECT_ANY_THROW(runStep(player, "login Far-too-long-for-a-name"));
}

// The widgets on a window of black. A list named "rows" is given a row, and a toast "Passing" may be shown.
std::vector<std::string> inspectScene(Game& game, std::string_view widgets, bool toasts = false) {
    // The doubled braces come out of fmt as single ones. The widgets land inside the children
    // array, so a case may hold several, separated by commas.
    const Json layout =
        Json::parse(fmt::format(R"({{"panel": "", "size": "fill", "children": [{}]}})", widgets));
    Node& scene = game.stage.pushScene().addChild(game.layouts.build(layout, "case"));
    if (Node* button = scene.find("btn_lost"))
        button->onClick([] {});
    // The callback fills in nothing, so the row shows just what its template holds; an empty label
    // there makes an empty row.
    if (auto* list = dynamic_cast<ListView*>(scene.find("rows")))
        list->showRows(1, [](Node&, int) {});
    if (toasts)
        game.messages.show("Passing");
    return inspect(game.stage, true);
}

TEST_F(Tools, TheGalleryFindsWhatAPlayerWouldCallBroken) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"label": "", "literal": "Far too many words for it", "size": [90, 30]})", "overflows its box"},
        {R"({"label": "", "literal": "One"}, {"label": "", "literal": "Two"})", "collides"},
        {R"({"label": "", "literal": "One", "offset": [0, 9]}, {"label": "", "literal": "Two"})", "collides"},
        {R"({"label": "", "literal": "金币"})", "not in English"},
        {R"({"label": "", "literal": "金币\nGold"})", "not in English"},
        {R"({"label": "", "literal": "Level {1}"})", "placeholder"},
        {R"({"button": "btn_lost", "at": [630, 100]})", "outside the window"},
        {R"({"label": "", "literal": "Dark on dark", "color": "panel"})", "hard to read: 1.5:1"},
        {R"({"label": "", "literal": "Grey", "fontSize": 20, "color": "#606060"})", "under 4.5:1"},
        {R"({"label": "lbl_title", "literal": "A title of many words", "size": [200, 60], "shrink": true})",
         "wraps onto a second line"},
        {R"({"input": "", "size": [160, 50], "textColor": "white", "placeholderColor": "white",
             "placeholder": "A hint far too long for it"})",
         "cuts its placeholder off"},
        {R"({"list": "rows", "size": [300, 200], "template": {"row": "", "size": [300, 60], "children": [
             {"label": "", "literal": ""}]}})",
         "a row with nothing in it"},
    };
    // Exactly one fault is allowed, so a case must not break a second rule by accident.
    for (const auto& [widgets, fault] : cases)
        EXPECT_THAT(inspectScene(player.game(), widgets), ElementsAre(HasSubstr(fault))) << widgets;
    EXPECT_THAT(inspectScene(player.game(),
                             R"({"label": "", "literal": "What the view shows", "size": [600, 80]})", true),
                ElementsAre(HasSubstr("toast over the view's content")));
}

TEST_F(Tools, TheGalleryPassesWhatReadsWell) {
    // Several cases are near twins of faulty ones: #606060 passes at size 30 but not at 20, an
    // offset of 28 clears the line that 9 collides with, and English before the other language
    // passes where the reverse order doesn't.
    const char* cases[] = {
        // Large text may stand out less.
        R"({"label": "", "literal": "Grey", "fontSize": 30, "color": "#606060"})",
        // A wide outline is the text's own ground.
        R"({"label": "", "literal": "Ink", "color": "ink", "outline": 3, "outlineColor": "highlight"})",
        // What a panel hides neither collides nor needs reading.
        R"({"label": "", "literal": "Under", "color": "panel"},
           {"panel": "", "size": "fill", "background": "panel", "children": [{"label": "", "literal": "Over"}]})",
        // Lines a little apart, whose boxes overlap while their glyphs do not.
        R"({"label": "", "literal": "Tall", "offset": [0, 28]}, {"label": "", "literal": "Tall"})",
        // As a notice that names no language gives it.
        R"({"label": "", "literal": "Gold\n金币"})",
        // A title that only has a width shrinks onto its one line.
        R"({"label": "lbl_title", "literal": "A title of many words", "width": 200, "shrink": true})",
        R"({"list": "rows", "size": [300, 200], "template": {"row": "", "size": [300, 60], "children": [
             {"label": "", "literal": "A row"}]}})",
    };
    for (const char* widgets : cases)
        EXPECT_THAT(inspectScene(player.game(), widgets), IsEmpty()) << widgets;
}

} // namespace
} // namespace kestrel
