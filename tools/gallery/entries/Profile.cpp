/*
 * Registers gallery entries for the mailbox, the player's profile, renaming and titles. Letters
 * are delivered on the server to the logged-in player, and the mailbox is opened after the last of
 * them. Profile entries change the server's record first, then reload the player's data and
 * settle, and open the dialog last, so that it shows the new values.
 */
#include "contracts/GameUI.h"
#include "contracts/social.h"
#include "model/User.h"
#include "server/PracticeServer.h"
#include "server/game/Mailbox.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using server::Letter;
using server::MailText;

constexpr int skillBook = ItemId::skillBook, blessingOil = ItemId::blessingOil, unknownItem = 987;

// The player is the recipient of the letter. It is taken by value and moved on inside the
// callback, which holds a reference to it and so must run before this function returns.
void send(Driver& player, Letter letter) {
    player.server().act(player.account(),
                        [&letter](server::Call& call) { deliver(call, call.player.uid, std::move(letter)); });
}

// The reports of events, and a kind that the client does not know.
void sendReports(Driver& player) {
    send(player, {.kind = static_cast<MailKind>(9)});
    send(player, {.kind = MailKind::throneContest, .text = {.key = "王位争夺战已经结束，请查看战报"}});
    send(player, {.kind = MailKind::generalsChallenge, .text = {.key = "武将挑战已经结束，请查看战报"}});
    send(player,
         {.kind = MailKind::teamBattle, .text = {.key = "多人团战已经结束，请查看战报"}, .subject = 12});
}

// One of each kind, the reports last.
void sendEveryKind(Driver& player) {
    // Sent first in order to be listed last: the mailbox shows the newest letter on top.
    sendReports(player);
    // This text goes through _TEXT here and is marked as written, where the other letters carry
    // their source text as a key.
    send(player, {.kind = MailKind::fromFriend,
                  .text = {.key = _TEXT("九点在黑暗之塔见，把你的钥匙都带上。"), .asWritten = true},
                  .sender = 10'077,
                  .senderName = "Brynn"});
    send(player, {.kind = MailKind::title, .subject = 3});
    send(player, {.kind = MailKind::reward, .text = {.key = "系统维护补偿"}});
    // The argument fills {1} in the text, which makes it rank 3. Six items of differing size and
    // kind, the last with an id of 987, fill the row of attachments.
    send(player, {.kind = MailKind::reward,
                  .text = {.key = "竞技场排名第{1}名的奖励", .arguments = {"3"}},
                  .items = {{ItemId::gold, 50'000},
                            {ItemId::diamonds, 200},
                            {ItemId::strengtheningStone, 30},
                            {skillBook, 2},
                            {blessingOil, 1},
                            {unknownItem, 5}}});
}

void openMailbox(Driver& player) {
    player.tap("btn_mail");
    player.settle();
}

void showProfile(Driver& player, const std::string& signature, int title) {
    player.server().edit(player.account(), [title](server::Player& hero) {
        // The title is added to those the hero owns before it is made the current one, so that the
        // current title is one of them.
        hero.titles.insert(title);
        hero.nowchid = title;
    });
    player.ask("setUserSig", {signature});
    // The edit and the signature were made on the server, so the game still holds the old values
    // until this reload has settled.
    player.game().contract<GameUI>().loadUinfo();
    player.settle();
    player.game().dialogs.showDialog(route::PlayerInfo{});
    player.settle();
}

void showTitles(Driver& player) {
    player.server().edit(player.account(), [](server::Player& hero) {
        // Replaces the whole set, so the number of titles owned is known; the current one, 7, is
        // among them.
        hero.titles = {1, 3, 7, 12};
        hero.nowchid = 7;
    });
    player.game().contract<GameUI>().loadUinfo();
    player.settle();
    // The dialog does not ask for the titles itself here: the reply is fetched first and handed to
    // it.
    player.game().dialogs.showDialog(route::ChengHaoManage{Value(player.ask("getAllChenghao"))});
    player.settle();
}

} // namespace

void addProfileEntries(Gallery& gallery) {
    gallery.add("Mail", [](Driver& player) {
        sendEveryKind(player);
        openMailbox(player);
    });
    gallery.add("Mail-reports", [](Driver& player) {
        sendReports(player);
        openMailbox(player);
    });
    gallery.add("Mail-empty", [](Driver& player) {
        // Takes the place of the real mailbox for the next request, so letters the player already
        // has do not show.
        player.server().answerNext("getMail", "[1, {}]");
        openMailbox(player);
    });
    gallery.add("FriendMail", [](Driver& player) {
        player.game().dialogs.showDialog(route::FriendMail{10'077, "Wolframhammer"});
        player.fillIn("TextField_message", _TEXT("今晚世界BOSS见！"));
        player.settle();
    });
    gallery.add("PlayerInfo", [](Driver& player) { showProfile(player, "Hunting orange rings", 3); });
    // The longest name and signature that the server takes, as a player of the language would write them.
    gallery.add("PlayerInfo-longest", [](Driver& player) {
        // The names are 12 Latin letters or 6 Chinese characters, while both signatures are 20
        // characters long. A change of either text should keep to these lengths, or the server may
        // refuse it.
        const bool english = languageType() == "en";
        // Sent before showProfile, whose reload then brings the name and the signature together.
        player.ask("changeUname", {english ? "Wulfwardmoor" : "暗塔的守望者"});
        showProfile(player, english ? "Warden of Wild Moors" : "黑暗之塔的主人就是我，誰來挑戰我都歡迎！",
                    12);
    });
    gallery.add("PlayerInfoChangeSig", [](Driver& player) {
        player.game().dialogs.showDialog(route::PlayerInfoChangeSig{});
        player.settle();
    });
    gallery.add("PlayerRename", [](Driver& player) {
        player.game().dialogs.showDialog(route::PlayerRename{player.game().user.uname});
        player.settle();
    });
    gallery.add("ChengHaoManage", showTitles);
    gallery.add("PlayerDetail", [](Driver& player) {
        player.game().dialogs.showDialog(route::PlayerDetail{});
        player.settle();
    });
}

} // namespace kestrel
