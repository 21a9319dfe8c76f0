/*
 * Registers gallery entries that each pair a name with a script, which drives a player to a guide,
 * help or checklist screen. addGuideEntries calls the helpers above it, and a script does its work
 * only when the gallery runs it. Scripts given to addFromLaunch here set up the player and log in
 * themselves, while those given to add go straight to a page. Where a script changes stored values
 * after login, it reloads the player's data before looking at the result, and a prepared server
 * answer is queued before the dialog that asks for it.
 */
#include "contracts/guide.h"
#include "contracts/GameUI.h"
#include "features/guide/Guide.h"
#include "model/HintGuides.h"
#include "model/User.h"
#include "tools/drive/Tutorial.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

void addTutorialEntries(Gallery& gallery) {
    // Names count from 1 while targets count from 0: done = 4 gives "NewPlayerGuide-05", which
    // presses with the range 0 to 4 and then awaits target 4. The script copies done, as the loop
    // variable is gone by the time it runs.
    for (int done = 0; done < std::ssize(tutorialTargets); ++done)
        gallery.addFromLaunch(fmt::format("NewPlayerGuide-{:02}", done + 1), [done](Driver& player) {
            // Set before the login, so that the session starts out with this value.
            player.set("guide", 1);
            player.login();
            pressTutorialTargets(player, 0, done);
            awaitTutorialTarget(player, done);
            player.game().messages.purgeMessages();
        });
    gallery.addFromLaunch("NewPlayerGuide-fight", [](Driver& player) {
        player.set("guide", 1);
        player.login();
        pressTutorialTargets(player, 0, fightResultPress);
        player.wait(2);
    });
}

void addTipEntries(Gallery& gallery) {
    for (int step = 0; step < GUIDE_BOSS_MAX_STEP; ++step)
        gallery.add(fmt::format("Guide-boss{}", step), [step](Driver& player) {
            // The doubled braces are fmt's escape for literal ones, so step 2 yields {"boss": 2}.
            // It is loaded straight into the game's own guide record, with no reload from the
            // server.
            player.game().user.guide.load(Value::parse(fmt::format(R"({{"boss": {}}})", step)));
            player.game().dialogs.showDialog(route::Guide{"boss"});
        });
    // The loop variable is a std::string so that it can be joined to "Guide-", and so that the
    // script keeps its own copy.
    for (const std::string type : {"partner", "delequipnew", "skill", "map"})
        gallery.add("Guide-" + type,
                    [type](Driver& player) { player.game().dialogs.showDialog(route::Guide{type}); });
}

void addIntroductionEntries(Gallery& gallery) {
    gallery.add("NewGuide", [](Driver& player) { player.game().dialogs.showDialog(route::NewGuide{}); });
    // The answer names both the entry and the button: "no" registers "NewGuide-no" and taps
    // "btn_no".
    for (const std::string answer : {"yes", "no"})
        gallery.add("NewGuide-" + answer, [answer](Driver& player) {
            player.game().dialogs.showDialog(route::NewGuide{});
            player.settle();
            player.tap("btn_" + answer);
        });
    gallery.add("InfoDialog-introduction", [](Driver& player) { NewGuide::show(player.game(), {}); });
}

void addHelpEntries(Gallery& gallery) {
    // The first pair is spelled out because the element type is deduced from it; the braced ones
    // after it follow that type.
    for (const auto& [name, topic] : {std::pair{"main", HelpTopic::helpMain},
                                      {"tower", HelpTopic::helpTower},
                                      {"championship", HelpTopic::helpClubPvp}})
        gallery.add(fmt::format("HelpDialog-{}", name), [shown = topic](Driver& player) {
            player.game().contract<GuideContract>().showHelp(shown);
        });
}

void addPromptEntries(Gallery& gallery) {
    for (const auto& [name, index] : {std::pair{"mount", 1}, {"club", 2}, {"mercenaries", 3}, {"elite", 4}})
        gallery.add(fmt::format("NewActivityGuide-{}", name), [index](Driver& player) {
            // These entries start in a running game, so the new level and index reach it through
            // loadUinfo.
            player.set("ulv", 36);
            player.set("guideIndex", index);
            player.game().contract<GameUI>().loadUinfo();
            player.settle();
        });
}

void addChecklistEntries(Gallery& gallery) {
    gallery.add("Helper", [](Driver& player) { player.game().dialogs.showDialog(route::Helper{}); });
    gallery.add("Helper-used", [](Driver& player) {
        // Queued before the dialog opens, as the dialog's own request takes it. Zero and non-zero
        // counts are mixed to show both kinds of row, and the keys jump from 6 to 11.
        player.server().answerNext("dailyHelper",
                                   R"([1, [1, {"1": {"count": 0}, "2": {"count": 3}, "3": {"count": 0},
            "4": {"count": 1}, "5": {"count": 0}, "6": {"count": 5}, "11": {"count": 1}, "12": {"count": 2},
            "13": {"count": 4}}]])");
        player.game().dialogs.showDialog(route::Helper{});
    });
    gallery.add("Helper-allDone", [](Driver& player) {
        // The same envelope as in "Helper-used", with an empty object in place of the counts.
        player.server().answerNext("dailyHelper", R"([1, [1, {}]])");
        player.game().dialogs.showDialog(route::Helper{});
    });
}

void addAdvisorEntries(Gallery& gallery) {
    gallery.add("HelperUp", [](Driver& player) { player.game().dialogs.showDialog(route::HelperUp{}); });
    gallery.add("HelperUp-many", [](Driver& player) {
        // Pairs of item id and count: {55, 25} sets "item:55" to 25. The loop must finish before
        // loadUinfo, or the dialog would open on the old counts.
        for (const auto& [item, count] : {std::pair{4, 12}, {54, 3}, {55, 25}, {56, 80}, {101, 3}, {14, 20}})
            player.set(fmt::format("item:{}", item), count);
        player.set("forgepoint", 12000);
        player.game().contract<GameUI>().loadUinfo();
        player.settle();
        player.game().dialogs.showDialog(route::HelperUp{});
    });
}

} // namespace

void addGuideEntries(Gallery& gallery) {
    addPromptEntries(gallery);
    addChecklistEntries(gallery);
    addAdvisorEntries(gallery);
    addTutorialEntries(gallery);
    addTipEntries(gallery);
    addIntroductionEntries(gallery);
    addHelpEntries(gallery);
}

} // namespace kestrel
