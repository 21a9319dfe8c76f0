/*
 * Registers gallery entries for the update, login, server and character choice screens, and two
 * dialogs that can be opened from the running game. Most scripts start from launch, as their
 * screens come before the login. They shape what the server will say first, relaunch if the game
 * has to read it anew, and then clear or fill in the dialogs on top of the login page.
 */
#include "contracts/login.h"
#include "features/login/Routes.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

void dismissDialogs(Driver& player) {
    // Waits for the page first, so that the dialogs which come with it exist by the time they are
    // cleaned up.
    player.waitFor("pnl_login");
    player.game().dialogs.doCleanup();
    player.wait(0.5);
}

void signIn(Driver& player) {
    player.waitFor("btn_login");
    player.fillIn("txt_username", "Rowan");
    player.fillIn("txt_password", "practice");
    player.tap("btn_login");
    // Clears what is still open once the login is sent, so that it does not cover the page.
    player.game().dialogs.doCleanup();
}

void showDownload(Driver& player) {
    // The order matters. The launch must meet a server that is down, so that there is a dialog to
    // close. The server then returns but holds its replies, which keeps the update from finishing,
    // and the driver must stop awaiting replies or the tap would wait for them.
    player.server().goDown();
    player.relaunch();
    player.server().comeBack();
    player.server().holdReplies();
    player.setAwaitsReplies(false);
    player.tap("btn_close");
    const WidgetDelegate screen = player.widget("pnl_update");
    // No download runs, so text and bar are filled in by hand; both must be given the same 62.
    screen.setText("lbl_msg", _TEXT("下载中，已完成 {1}%", 62));
    screen.bar("bar_process").setPercent(62);
}

void showServers(Driver& player) {
    player.server().editServerInformation([](Json& information) {
        Json::Array servers;
        for (const char* name : {"Embermoor", "Frostmere", "Gull's Rest", "Highwater Reach", "Ironwood",
                                 "Larkspur", "Mistral Pass", "Oakhollow", "Kestrel Vale"}) {
            // Counts down from the number of names: "Embermoor" gets 9 and "Kestrel Vale" 1. It is
            // taken before the new entry is added, and the 9 must change along with the list. The
            // state, index % 4, runs through 0 to 3: index 9 gives 1, 8 gives 0 and 7 gives 3.
            const int index = 9 - static_cast<int>(servers.size());
            // Starts from a copy of the first listed server, so fields not set below stay
            // plausible. The list must not be empty, and the reference holds until the next entry
            // is added.
            Json& server = servers.emplace_back(information.at("serverlist").at(0));
            server.set("index", index);
            server.set("name", name);
            server.set("state", index % 4);
        }
        information.set("serverlist", servers);
    });
    // The game has to start again to read the edited list.
    player.relaunch();
    dismissDialogs(player);
    player.tap("img_select");
}

void showCharacters(Driver& player) {
    dismissDialogs(player);
    player.game().dialogs.showDialog(route::ChoseAccounts{
        {{.ujob = JobId::mage, .sex = Sex::female, .ulv = 47, .uname = "Rowan", .zhanli = 128450, .vip = 6},
         {.ujob = JobId::warrior, .sex = Sex::male, .ulv = 12, .uname = "Bram", .zhanli = 3120}},
        // Neither is a character of the practice server's, so a choice leads back to the login.
        [](const AccountCharacter&) {}});
}

} // namespace

void addLoginEntries(Gallery& gallery) {
    gallery.addFromLaunch("AutoUpdate", showDownload);
    gallery.addFromLaunch("loginUI", [](Driver& player) {
        dismissDialogs(player);
        player.game().contract<LoginContract>().showLoginName("Rowan");
    });
    gallery.addFromLaunch("loginUI-entering", signIn);
    gallery.addFromLaunch("LoginAccount", [](Driver& player) { player.waitFor("btn_login"); });
    gallery.addFromLaunch("loginUI-notice", [](Driver& player) {
        player.waitFor("btn_login");
        // Closes the account dialog alone, by name, where dismissDialogs would clear the others
        // too.
        player.game().dialogs.closeDialog(route::LoginAccount::name);
    });
    gallery.addFromLaunch("LoginServer", showServers);
    gallery.addFromLaunch("ChoseAccounts", showCharacters);
    gallery.addFromLaunch("ChooseJobUI", [](Driver& player) {
        signIn(player);
        player.waitFor("btn_start");
    });
    gallery.add("Language", [](Driver& player) { player.game().dialogs.showDialog(route::Language{}); });
    gallery.add("Facebookbind",
                [](Driver& player) { player.game().dialogs.showDialog(route::Facebookbind{}); });
}

} // namespace kestrel
