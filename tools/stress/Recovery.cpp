/*
 * Brings the client back to the main page by taps, the back key and new logins, and waits for idle
 * battles to be credited. Closing what lies open comes first; where that fails, or the game is not
 * that of the player's account, the player logs out and in again. The waits on the main page look
 * once per waited second and go back there whenever something has covered it. Progress is read
 * from the screen and the sent commands, so no state is kept here between calls.
 */
#include "tools/stress/Recovery.h"

#include "contracts/GameUI.h"
#include "contracts/events.h"
#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "features/battle/idle/BattlePage.h"
#include "model/User.h"
#include "server/game/Player.h"
#include "tools/drive/Tutorial.h"
#include "tools/drive/WidgetSearch.h"
#include "tools/stress/Journal.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The longest fight and the longest rest, with room to spare.
constexpr int longestBattleSeconds = 600;
// How long a failed login is given to end up in the game after all, before the back key is tried.
constexpr int secondsToEnter = 4;
// What closes something, the most harmless first. A feature prompt lies over the main page until its button
// is pressed, while the bottom bar's way home stays open beside it: so its button comes before that way.
constexpr const char* waysOut[] = {
    "btn_close", "Button_close", "btn_cancel", "btn_back", "pnl_prompt/Button_end",
    "btn_main",  "btn_ok",       "btn_yes",    "pnl_back"};

std::string accountOf(const Driver& player) {
    return player.account().empty() ? "Latecomer" : player.account();
}

// Reaching the main page is not enough: the client must also hold the uid that the server has for
// this account. Without an account there is nothing to compare, so the server is not asked and a
// login follows.
bool isOwnGame(Driver& player) {
    return !player.account().empty() &&
           player.game().user.uid == player.server().player(player.account()).uid;
}

bool isOnMainPage(Driver& player) {
    Game& game = player.game();
    return game.contract<GameUI>().inGame() && !game.dialogs.isShowing() && !game.alerts.isShowing() &&
           !game.contract<BattleContract>().overlay().isRunning() && player.canTap("pnl_main/btn_battle");
}

// Taps at most one thing per call, so that the caller looks at the screen afresh before the next
// tap. If btn_close and btn_ok can both be tapped, the order of waysOut picks btn_close.
bool tapWayOut(Driver& player) {
    for (const char* name : waysOut)
        if (player.canTap(name) && player.widget(name).hasClickHandler()) {
            debugLog("  closing with {}", name);
            player.tap(name);
            return true;
        }
    // The only way out of the tutorial leads through it.
    for (const char* target : tutorialTargets)
        if (player.canTap(target)) {
            player.tap(target);
            return true;
        }
    return false;
}

// Stops early at an alert, which is left to tapWayOut, and taps the result only if nothing lies in
// its way. With no fight running it does not wait at all.
void sitThroughFight(Driver& player) {
    GlobalFighting& overlay = player.game().contract<BattleContract>().overlay();
    for (int second = 0; second < longestBattleSeconds && overlay.isRunning(); ++second) {
        if (overlay.hasShowResult() || player.game().alerts.isShowing())
            break;
        player.wait(1);
    }
    if (overlay.hasShowResult() && tapObstacle(overlay.getResultNode()).empty())
        player.tap(overlay.getResultNode());
}

// Takes the fight for over once this widget is not shown, so the dialog must already be open:
// called too early, it returns at once.
void sitThroughSummon(Driver& player) {
    constexpr const char* fiendsLife = "Img_pbr";
    for (int second = 0; second < longestBattleSeconds; ++second) {
        if (findShown(player.engine().stage.scene(), fiendsLife).empty())
            return;
        player.wait(1);
    }
}

bool closeEverything(Driver& player) {
    constexpr int mostTries = 60;
    const auto isPlaying = [&] {
        return player.game().contract<GameUI>().inGame() && !player.engine().quitRequested();
    };
    // Asked again before each try, because a tap on a button such as btn_yes may itself leave the
    // game or end the program.
    for (int tries = 0; tries < mostTries && isPlaying(); ++tries) {
        if (isOnMainPage(player))
            return true;
        sitThroughFight(player);
        if (!tapWayOut(player))
            player.wait(1);
    }
    return false;
}

// In the game this logs out, and outside it ends the program.
void leaveByBackKey(Driver& player) {
    debugLog("  leaving by the back key");
    player.back();
    // A late reply's alert may have taken the question's place.
    if (player.canTap("btn_yes"))
        player.tap("btn_yes");
}

void logIn(Driver& player) {
    if (!player.engine().quitRequested()) {
        try {
            return player.login(accountOf(player));
        } catch (const std::exception& error) {
            debugLog("  no login from here: {}", error.what());
        }
        // If the client gets into the game meanwhile, returnToMainPage still checks whose game it
        // is.
        player.wait(secondsToEnter);
        if (player.game().contract<GameUI>().inGame())
            return;
        leaveByBackKey(player);
    }
    // Asked anew, since the back key may just have ended the program. This last login is not
    // caught: its failure ends the whole return.
    if (player.engine().quitRequested()) {
        player.relaunch();
        player.login(accountOf(player));
    }
}

// The condition is tested before the first wait, so one that already holds costs no time. Only the
// seconds waited here count towards the limit, not those that returnToMainPage takes.
void stayOnMainPageUntil(Driver& player, const std::function<bool()>& condition, std::string_view what) {
    journal::noteStep(fmt::format("wait for {}", what));
    for (int second = 0; !condition(); ++second) {
        if (second > longestBattleSeconds)
            throw Error("Waited in vain for {}. The screen says: {}", what, player.screenText());
        player.wait(1);
        if (!isOnMainPage(player))
            returnToMainPage(player);
    }
}

} // namespace

void settleCreditsWhereItStands(Driver& player) {
    if (!player.game().contract<GameUI>().inGame())
        return;
    if (player.game().contract<BattleContract>().overlay().isRunning())
        sitThroughFight(player);
    BattlePage* page = player.game().screens.find<BattlePage>();
    if (!page)
        return;
    const auto isFighting = [page] { return page->loop().fighting(); };
    journal::noteStep("wait where it stands for the end of an idle battle");
    // Only a change from fighting to not fighting counts as an end. If the loop is resting at
    // first, the wait therefore runs through the whole next fight.
    bool wasFighting = false;
    for (int second = 0; second <= 2 * longestBattleSeconds; ++second) {
        if (wasFighting && !isFighting())
            return;
        wasFighting = wasFighting || isFighting();
        player.wait(1);
    }
}

void finishPausedSummon(Driver& player) {
    constexpr int festivalFiendEvent = 16;
    if (player.sent("Act15BossReward").empty())
        return;
    journal::noteStep("come back to the festival fiend's fight");
    player.game().contract<EventContract>().openEvent(festivalFiendEvent);
    // The dialog has to be on screen before sitThroughSummon looks for its widget.
    player.settle();
    sitThroughSummon(player);
    returnToMainPage(player);
}

void returnToMainPage(Driver& player) {
    constexpr int mostLogins = 4;
    journal::noteStep("return to the main page");
    // Allows four rounds of leaving and logging in, and throws when the fifth look still finds no
    // main page of the player's own.
    for (int logins = 0; !(closeEverything(player) && isOwnGame(player)); ++logins) {
        if (logins == mostLogins)
            throw Error("There is no way to the main page. The screen says: {}", player.screenText());
        if (player.game().contract<GameUI>().inGame() && !player.engine().quitRequested())
            leaveByBackKey(player);
        // Not an else: the back key above may just have led out of the game, and then the login
        // belongs to the same round.
        if (!player.game().contract<GameUI>().inGame() || player.engine().quitRequested())
            logIn(player);
    }
}

void awaitNextIdleBattle(Driver& player) {
    // An earlier "pve" still on record would end the wait at once.
    player.forgetCommands();
    stayOnMainPageUntil(
        player, [&player] { return !player.sent("pve").empty(); }, "the next idle battle");
}

void awaitEndOfIdleBattle(Driver& player) {
    // Looks the page up each time instead of keeping it, as returnToMainPage may relaunch the
    // client between two looks.
    const auto isFighting = [&player] { return player.game().screens.find<BattlePage>()->loop().fighting(); };
    // Called during a fight, this passes at once and the next wait sees that fight out; called
    // during a rest, it waits for the next one to start. Each of the two waits has its own time
    // limit.
    stayOnMainPageUntil(player, isFighting, "an idle battle");
    stayOnMainPageUntil(player, std::not_fn(isFighting), "the end of the idle battle");
}

} // namespace kestrel
