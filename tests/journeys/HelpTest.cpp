// The help topics, the one-shot tips and the introduction.
#include "contracts/GameUI.h"
#include "contracts/TextDialogs.h"
#include "contracts/forge.h"
#include "contracts/guide.h"
#include "features/guide/Guide.h"
#include "features/guide/help/HelpText.h"
#include "model/User.h"
#include "platform/Platform.h"
#include "server/frame/Call.h"
#include "server/game/Equipment.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/BossFights.h"
#include "ui/Game.h"

#include <set>

namespace kestrel {
namespace {

using testing::StartsWith;

std::string helpText(Driver& player) {
    return player.text("scv_help");
}

// The loop casts plain numbers to HelpTopic, so it relies on the topics being numbered from 0 to
// helpTopicCount - 1 without gaps. A page must have a bullet at the start of a line. A Chinese
// full stop would betray text left untranslated, and three line breaks in a row an empty
// paragraph.
TEST(Help, EveryTopicHasAPageOfItsOwnInEnglish) {
    Driver player;
    player.login();
    std::set<std::string> titles;
    for (int topic = 0; topic < helpTopicCount; ++topic) {
        player.game().contract<GuideContract>().showHelp(static_cast<HelpTopic>(topic));
        const std::string page = helpText(player);
        EXPECT_THAT(page, HasSubstr("\n● ")) << topic;
        EXPECT_THAT(page, Not(HasSubstr("。"))) << topic;
        EXPECT_THAT(page, Not(HasSubstr("\n\n\n"))) << topic;
        // The first line is the title. A page without a line break would go in whole, as find then
        // returns npos.
        titles.insert(page.substr(0, page.find('\n')));
        player.game().dialogs.closeDialog(route::HelpDialog::name);
    }
    // The set drops duplicates, so two topics sharing a title lower the size. The number is
    // written out here, and a new topic with its own title needs it raised.
    EXPECT_THAT(titles, SizeIs(44));
}

TEST(Help, EachHelpButtonOpensItsTopicAndLeavesItsViewOpen) {
    Driver player;
    setUpChampion(player, 40);
    // This changes the server's character, so it must come before the login that hands the pieces
    // to the client.
    player.server().act("Ash", [](server::Call& call) {
        for (auto& [eid, piece] : call.player.equips)
            server::rollArtifact(call, piece, 1);
    });
    player.login();
    Game& game = player.game();
    const Whole weapon = game.user.userEquip.get(EquipType::weapon);
    // The route is captured by value because the argument is gone by the time the callback runs.
    // The game outlives the callbacks and is held by reference.
    const auto dialog = [&game](auto route) { return [&game, route] { game.dialogs.showDialog(route); }; };
    const auto skills = [&player] {
        player.tap("btn_equip");
        player.tap("btn_skill");
    };
    // The title expected on the help page comes first, then the way to the view with the button.
    // "Smelting and Forging" stands twice, as it is reached both as a screen and as a dialog.
    const std::pair<std::string, Callback> openers[] = {
        {"Skills", skills},
        {"Elite Dungeon", [&player] { openEliteDungeon(player); }},
        {"Smelting and Forging", [&game] { game.screens.switchTo(route::EquipRonglian{}); }},
        {"Smelting and Forging", dialog(route::EquipRonglianDialog{})},
        {"Forging", dialog(route::EquipRonglianChangeRecord{})},
        {"Strengthening", dialog(route::EquipQianghua{weapon})},
        {"Inheriting", dialog(route::EquipChuancheng{weapon})},
    };
    for (const auto& [title, open] : openers) {
        open();
        player.settle();
        // The reference is kept while the help opens and closes, so the last check asks about this
        // very button and not one in a view opened anew.
        Node& button = player.widget("btn_help");
        player.tap(button);
        // The line break makes the whole first line count: "Forging" would not pass for a longer
        // title that begins the same way.
        EXPECT_THAT(helpText(player), StartsWith(title + "\n"));
        player.tap("Panel_3_0_0/btn_close");
        EXPECT_FALSE(player.isShown("scv_help")) << title;
        EXPECT_TRUE(button.isShown()) << title;
    }
}

TEST(Help, TheLongestTopicScrollsToItsEndAndTheNextStartsAtTheTop) {
    Driver player;
    player.login();
    player.tap("pnl_bar/btn_battle");
    player.tap("Button_help");
    EXPECT_THAT(helpText(player), StartsWith("Fighting and Levelling\n"));

    const Rect view = player.widget("scv_help").worldBounds();
    // Unlike the copied bounds above, this is a live node. It is read again after the dialog has
    // been closed and reopened, which relies on the dialog keeping its nodes.
    const Node& text = player.widget("scv_help/txt_content");
    // With less text than this, reaching the end would say little about scrolling.
    ASSERT_GT(text.height(), 2 * view.size.height);
    const float middle = view.left() + view.size.width / 2;
    // Each swipe runs upwards from 10 above the bottom edge to 10 below the top, the view's height
    // less 20. The wait after them lets the text come to rest before it is measured.
    for (int swipe = 0; swipe < 8; ++swipe)
        player.drag({middle, view.bottom() + 10}, {middle, view.top() - 10});
    player.wait(2);
    EXPECT_NEAR(text.worldBounds().bottom(), view.bottom(), 1);

    player.tap("Panel_3_0_0/btn_close");
    player.game().contract<GuideContract>().showHelp(HelpTopic::helpRiding);
    player.settle();
    // The view is measured again because it shrinks to fit a shorter topic. Against the old bounds
    // the top edge could not be compared.
    const Rect shorter = player.widget("scv_help").worldBounds();
    EXPECT_LT(shorter.size.height, view.size.height);
    EXPECT_NEAR(text.worldBounds().top(), shorter.top(), 1);
}

TEST(Help, TheHongKongAndTaiwanEditionHasAMainHelpOfItsOwn) {
    Driver player;
    player.login();
    player.game().contract<GuideContract>().showHelp(HelpTopic::helpMain);
    EXPECT_THAT(helpText(player), Not(HasSubstr("Hunter")));
    // The name is changed while the first page is still open, so the second showHelp must choose
    // the text afresh and replace what is shown.
    player.game().contract<Platform>().platformName = HelpText::platform_gangtai;
    player.game().contract<GuideContract>().showHelp(HelpTopic::helpMain);
    EXPECT_THAT(helpText(player), testing::AllOf(StartsWith("Have a question?"), HasSubstr("Hunter")));
}

TEST(Tips, EachLostBossFightTeachesTheNextLessonInAFrameThatFitsIt) {
    Driver player({.showsTips = true});
    player.set("ulv", 15);
    player.login();
    // The order matters: the same "boss" guide is set each time, and the lesson moves on by one.
    // After these six, a seventh call shows no tip.
    for (const char* lesson : {"Quick Battle", "your mount", "Shop", "Strengthen", "Inherit", "Devour"}) {
        player.game().contract<GameUI>().setGuide("boss");
        player.settle();
        EXPECT_THAT(player.text("pnl_message"), HasSubstr(lesson));
        // The frame grows with its message: a text 100 high needs a frame of 305, give or take 1.
        EXPECT_NEAR(player.widget("pnl_tip/Panel_3_0").height(), player.widget("txt_message").height() + 205,
                    1);
        player.tap("pnl_tip/btn_close");
    }
    player.game().contract<GameUI>().setGuide("boss");
    EXPECT_FALSE(player.isShown("pnl_tip"));
}

TEST(Introduction, EitherAnswerLeadsToTheCallbackOfItsOwnOpening) {
    Driver player;
    player.login();
    std::vector<std::string> closed;
    // Each answer is paired with the button that it reveals. That button must be hidden before the
    // answer, and the question must be gone after it.
    for (const auto& [answer, way] : {std::pair{"btn_yes", "btn_go"}, {"btn_no", "btn_know"}}) {
        player.game().dialogs.showDialog(
            route::NewGuide{[&closed, name = answer] { closed.emplace_back(name); }});
        player.settle();
        EXPECT_FALSE(player.isShown(way));
        player.tap(answer);
        EXPECT_FALSE(player.isShown("pnl_play"));
        player.tap(way);
        EXPECT_FALSE(player.game().dialogs.isShowing());
    }
    // Opened through NewGuide::show, the dialog has a third way out, btn_close, which must also
    // run the callback. The final list shows that each callback ran once and in turn, with none
    // left over from an earlier opening.
    NewGuide::show(player.game(), [&closed] { closed.emplace_back("report"); });
    player.settle();
    player.tap("btn_close");
    EXPECT_THAT(closed, ElementsAre("btn_yes", "btn_no", "report"));
}

} // namespace
} // namespace kestrel
