// The driver's way through the login screens, from a launch or from a logout.
#include "contracts/login.h"
#include "contracts/GameUI.h"
#include "contracts/TextDialogs.h"
#include "engine/base/Error.h"
#include "engine/scene/Stage.h"
#include "tools/drive/Driver.h"
#include "ui/DialogManager.h"
#include "ui/Game.h"
#include "ui/ZOrder.h"

namespace kestrel {
namespace {

// Typed for every account alike, so a name that logs in again gives the same password.
constexpr auto password = "practice";
constexpr auto warriorPortrait = "btn_02";

bool isShowing(Driver& player, std::string_view dialog) {
    return player.game().dialogs.isShowing(dialog);
}

void closeNotice(Driver& player) {
    // Does nothing without a notice. The button is looked up inside the dialog, as a bare path
    // could match a "btn_close" elsewhere on the screen.
    if (isShowing(player, route::InfoDialog::name))
        player.tap(player.game().dialogs.find(route::InfoDialog::name)->root().get("btn_close"));
}

void enterAccount(Driver& player) {
    if (!isShowing(player, route::LoginAccount::name)) {
        closeNotice(player);
        player.tap("img_name");
    }
    player.fillIn("txt_username", player.account());
    // Reads the name back before going on: if the input kept only part of it, the login would be
    // for another account.
    if (player.text("txt_username") != player.account())
        throw Error("The name {} does not fit into the account dialog", player.account());
    player.fillIn("pnl_password/txt_password", password);
    player.tap("btn_login");
    closeNotice(player);
}

// Being in the game is not enough: a loading view directly under the scene, known by its order,
// still counts as not entered.
bool hasEnteredGame(Game& game) {
    const auto isLoadingView = [](const NodePtr& view) { return view->order() == ZORDER::LOADING; };
    return game.contract<GameUI>().inGame() &&
           std::ranges::none_of(game.stage.scene().children(), isLoadingView);
}

} // namespace

void Driver::walkThroughLogin() {
    waitUntil([this] { return isShown("pnl_login"); }, "the login screen");
    if (isShowing(*this, route::Language::name))
        tap("btn_language1");
    enterAccount(*this);
    // Only the first login of a run goes on by itself.
    if (isShown("login_button"))
        tap("login_button");

    // The game login can lead to a choice of accounts, to the creation of a warrior, or straight
    // past the login panel. The first may be followed by either of the others, so the same
    // condition is awaited again after the choice.
    const auto asksOrEnters = [this] {
        return isShown("btn_accounts1") || isShown("Scv_job") || !isShown("pnl_login");
    };
    waitUntil(asksOrEnters, "the game login");
    if (isShown("btn_accounts1")) {
        // waitUntil() may return while the list is still coming in, so it is left to settle before
        // the tap.
        settle();
        tap("btn_accounts1");
        waitUntil(asksOrEnters, "the game login");
    }
    // Skipped for an account that already has its character.
    if (isShown("Scv_job")) {
        tap(warriorPortrait);
        tap("btn_start");
    }
    waitUntil([this] { return hasEnteredGame(game()); }, "the main page");
    settle();
}

} // namespace kestrel
