/*
 * Registers gallery views of the game's frame: the loading screen, the main page in several
 * states, and the sound, help and info dialogs. The main page is shown as a newcomer, as a veteran
 * with long numbers, with its marks lit, and dragged to either side. The skill table supplies long
 * texts for the dialogs: skillLine makes one line, skillLines collects ten, and longText joins
 * them under a heading.
 */
#include "contracts/shell.h"
#include "contracts/GameUI.h"
#include "contracts/TextDialogs.h"
#include "model/User.h"
#include "tools/gallery/Entries.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The id rises by 100 for each number: 0 gives 10101 and 9 gives 11001. Each id used must be in
// cfg_skill. The result is two runs, a gold name and a white text that ends the line.
Runs skillLine(const Game& game, int number) {
    const int firstWarriorSkill = 10101;
    const auto& skill = game.cfg.cfg_skill.at(firstWarriorSkill + number * 100);
    return {RTE("● " + skill.sname + ": ", 25, UICommon::Gold), RTE(skill.tips + "\n", 25, UICommon::White)};
}

// Kept as separate batches, as InfoDialogDelay takes them one by one; longText flattens them.
std::vector<Runs> skillLines(const Game& game) {
    std::vector<Runs> lines;
    for (int number = 0; number < 10; ++number)
        lines.push_back(skillLine(game, number));
    return lines;
}

// One flat list of 21 runs: the heading, then two for each of the ten skills.
Runs longText(const Game& game) {
    Runs runs{RTE(_TEXT("战斗") + "\n", 30, UICommon::Green)};
    for (const Runs& line : skillLines(game))
        runs.insert(runs.end(), line.begin(), line.end());
    return runs;
}

// Sets the marks directly instead of earning them, so the picture shows them together whatever the
// player's state.
void showEveryDot(Driver& player) {
    Game& game = player.game();
    for (const char* mark : {"shop", "delequipnew", "battle"})
        game.contract<GameUI>().setGuideIcon(mark);
    game.contract<GameUI>().mainBtn()->setNewEquip(1);
    game.contract<GameUI>().mainBtn()->setNewPartnerEquip(1);
    // The result is dereferenced unchecked, so the main page must be on screen when this runs.
    MainUI& page = *game.screens.find<MainUI>();
    for (const char* dot : {"img_new_gift", "img_new_friend", "img_new_activety", "btn_mail/img_new"})
        page.widget(dot).setVisible(true);
    page.freeEffect(true);
    page.setBattleRate(87);
    page.battleFinish(1250, 340);
    player.wait(0.3);
}

// Everything is set before the login, which brings it to the client. The coins, 98,765,432,100, do
// not fit in 32 bits, so they must stay a wide integer on the whole way.
void logInWithLongestNumbers(Driver& player) {
    player.set("ujob", JobId::leader);
    player.set("uname", "Wolframhammer");
    player.set("ulv", 100);
    player.set("vip", 15);
    player.set("ucoin", 98'765'432'100);
    player.set("ug", 9'876'543);
    player.login();
}

// Logs in first, because the exit needs the user's uidkey to name the account. It then waits for
// the bar to appear and a moment more, to catch the loading while it runs.
void showLoading(Driver& player) {
    loginSeasoned(player);
    player.game().contract<GameUI>().doExitGame({.account = Value(player.game().user.uidkey)});
    player.waitFor("bar_process");
    player.wait(0.2);
}

} // namespace

void addShellEntries(Gallery& gallery) {
    gallery.addFromLaunch("GameLoading", showLoading);
    // The empty script leaves the player where the gallery starts it, on the main page.
    gallery.add("mainUI", [](Driver&) {});
    gallery.addFromLaunch("mainUI-newcomer", [](Driver& player) { player.login(); });
    gallery.addFromLaunch("mainUI-veteran", logInWithLongestNumbers);
    gallery.addFromLaunch("MainHeader", [](Driver& player) {
        logInWithLongestNumbers(player);
        player.tap("img_shop");
    });
    gallery.add("mainUI-dots", showEveryDot);
    // The finger moves right, from x 100 to 600, which pulls the western part into view; the next
    // entry is its mirror.
    gallery.add("mainUI-west", [](Driver& player) { player.drag({100, 500}, {600, 500}); });
    gallery.add("mainUI-east", [](Driver& player) { player.drag({600, 500}, {100, 500}); });
    gallery.add("mainUI-exit", [](Driver& player) { player.back(); });
    gallery.add("MoreDetail", [](Driver& player) { player.tap("btn_more"); });
    gallery.add("SoundInfo", [](Driver& player) { player.game().dialogs.showDialog(route::SoundInfo{}); });
    gallery.add("HelpDialog", [](Driver& player) {
        player.game().dialogs.showDialog(route::HelpDialog{longText(player.game())});
    });
    gallery.add("InfoDialog", [](Driver& player) {
        player.game().dialogs.showDialog(
            route::InfoDialog{.title = _TEXT("战斗"), .runs = skillLine(player.game(), 0)});
    });
    gallery.add("InfoDialogDelay", [](Driver& player) {
        player.game().dialogs.showDialog(
            route::InfoDialogDelay{.title = _TEXT("战斗"), .batches = skillLines(player.game())});
        // The batches are shown over time, so the script waits for them before it ends.
        player.wait(6);
    });
}

} // namespace kestrel
