/*
 * Carries out the dealings between two driven clients by tapping through their windows, and checks
 * the outcome against a second source: a fresh answer from the server, the server's arena ladder,
 * or the purse before and after a tap. Many steps start at the main button, so a step that opens a
 * window closes it again for the next one. The helpers at the top find list rows and take the
 * snapshots that the checks compare.
 */
#include "tests/journeys/TwoPlayers.h"

#include "contracts/club.h"
#include "contracts/social.h"
#include "engine/base/Error.h"
#include "engine/widgets/ListView.h"
#include "model/Club.h"
#include "model/ClubRules.h"
#include "model/User.h"
#include "server/game/ArenaLadder.h"
#include "tools/drive/BossFights.h"
#include "tools/drive/Town.h"

#include <fmt/format.h>

namespace kestrel::together {
namespace {

// The list's row whose widget of that name shows the text, built as it scrolls into view.
Node& rowShowing(Driver& player, std::string_view list, std::string_view cell, std::string_view text) {
    // Rows are asked for by index, as a row out of view may not be built yet. The match is on a
    // part of the text and the first hit wins, so "Ash" would also find "Ashley". A widget that is
    // not a list makes the cast throw.
    auto& rows = dynamic_cast<ListView&>(player.widget(list));
    for (int index = 0; index < rows.rowCount(); ++index)
        if (Node& row = rows.row(index); row.get(cell).shownText().find(text) != std::string::npos)
            return row;
    // Throwing lets callers use the returned row at once, with no check for a missing one.
    throw Error("No row of {} shows {}", list, text);
}

std::vector<Value> mailsOf(Driver& player) {
    // Asks the server anew each time, so that the result does not depend on what the client has
    // kept. The mails are the third element of the answer.
    return Value(player.ask("getMail"))[2].list();
}

// A copy of the balances at one moment; the checks subtract or compare two of them around a tap.
struct Purse {
    Whole gold = 0;
    Whole diamonds = 0;
};

Purse purseOf(Driver& player) {
    return {player.game().user.ucoin, player.game().user.ug};
}

Whole scoreOf(Driver& player) {
    Whole score = 0;
    // The ladder is reached through a server call, so the lambda runs as one for this player and
    // hands the score out by reference. This relies on act() running it before it returns.
    player.server().act(player.account(), [&score](server::Call& call) {
        server::ArenaLadder& ladder = server::arenaLadder(call);
        score = ladder.at(ladder.rankOf(call.player.uid)).score;
    });
    return score;
}

} // namespace

void openMailbox(Driver& player) {
    player.tap("btn_main");
    player.tap("btn_mail");
}

void openFriends(Driver& player) {
    player.tap("btn_main");
    player.tap("btn_gift");
}

void befriend(Driver& asker, Driver& accepter) {
    openFriends(asker);
    asker.tap("btn_find");
    asker.fillIn("input_find", std::to_string(accepter.game().user.uid));
    asker.tap("btn_search");
    asker.tap("btn_add");
    EXPECT_TRUE(asker.toasted("Friend request sent"));
    asker.tap("btn_close");

    openFriends(accepter);
    accepter.tap("btn_req");
    // The row is picked by the asker's name, so other requests in the list do not matter.
    accepter.tap(rowShowing(accepter, "item_list", "lbl_name", asker.game().user.uname).get("btn_accept"));
    EXPECT_TRUE(accepter.toasted("accepted"));
    accepter.tap("btn_list");
    EXPECT_THAT(accepter.text("list_friend"), HasSubstr(asker.game().user.uname));
    accepter.tap("btn_close");
    // Opened afresh, because the asker closed this window before the other accepted.
    openFriends(asker);
    EXPECT_THAT(asker.text("list_friend"), HasSubstr(accepter.game().user.uname)) << "friends on both sides";
    asker.tap("btn_close");
}

void mailFriend(Driver& writer, Driver& reader, const std::string& text) {
    // Opens the dialog by its route instead of through the friends' list; settling lets it appear
    // before the text is filled in.
    writer.game().dialogs.showDialog(route::FriendMail{reader.game().user.uid, reader.game().user.uname});
    writer.settle();
    writer.fillIn("TextField_message", text);
    writer.tap("btn_send");
    EXPECT_TRUE(writer.toasted("Sent"));
}

void answerMail(Driver& reader, const std::string& received, const std::string& answer) {
    openMailbox(reader);
    // The whole text must match here. The mail's id names its widget: id 12 gives
    // "mail_12/btn_friend". Use a text that one mail alone holds, since every match is tapped.
    for (const Value& mail : mailsOf(reader))
        if (mail["mcontent"].text() == received)
            reader.tap(fmt::format("mail_{}/btn_friend", mail["mid"].whole()));
    reader.fillIn("TextField_message", answer);
    reader.tap("btn_send");
    EXPECT_TRUE(reader.toasted("Sent"));
    reader.tap("btn_close");
}

// Counts mails that contain the text anywhere, so a fixed part of a longer message is enough.
int mailsSaying(Driver& player, std::string_view text) {
    int count = 0;
    for (const Value& mail : mailsOf(player))
        count += mail["mcontent"].text().find(text) != std::string::npos ? 1 : 0;
    return count;
}

void claimEveryMail(Driver& player) {
    openMailbox(player);
    while (player.isShown("btn_getreward")) {
        // Finds out which mail a tap claimed by what disappears: with ids 4, 7 and 9 before and 4
        // and 9 after, 7 is left in the map, and its gold and diamonds must be exactly what the
        // purse gained.
        std::map<Whole, Purse> waiting;
        for (const Value& mail : mailsOf(player))
            waiting[mail["mid"].whole()] = {mail["ucoin"].whole(), mail["ug"].whole()};
        const Purse before = purseOf(player);
        player.tap("btn_getreward");
        for (const Value& mail : mailsOf(player))
            waiting.erase(mail["mid"].whole());
        // A failure leaves the function here, which also keeps begin() below from being read on an
        // empty map.
        ASSERT_THAT(waiting, SizeIs(1)) << "one tap claims one mail";
        const Purse claimed = waiting.begin()->second;
        EXPECT_EQ(purseOf(player).gold, before.gold + claimed.gold);
        EXPECT_EQ(purseOf(player).diamonds, before.diamonds + claimed.diamonds);
    }
    player.tap("btn_close");
}

void expectNoMailTwice(Driver& player) {
    std::set<std::string> deliveries;
    for (const Value& mail : mailsOf(player)) {
        // The id is left out of the key, as a second copy of one delivery would have an id of its
        // own. The other fields, with their names, make up the key, and a repeated key fails to
        // insert.
        std::string delivery;
        for (const auto& [field, value] : mail.fields())
            if (field != "mid")
                delivery += fmt::format("{}={} ", field, value.dump());
        EXPECT_TRUE(deliveries.insert(delivery).second) << "delivered twice: " << delivery;
    }
}

void joinClub(Driver& player, Whole cid) {
    player.tap("btn_main");
    player.tap("img_no");
    player.tap("btn_search");
    player.fillIn("txt_input", std::to_string(cid));
    // The path tells the panel's button from the one of the same name that opened the search.
    player.tap("pnl_search/btn_search");
    player.tap("btn_join");
    EXPECT_TRUE(player.toasted("You have joined the club"));
}

void expectClubmates(Driver& player, Driver& other) {
    player.tap("btn_main");
    player.tap("img_no");
    player.tap("btn_manage");
    const std::string name = other.game().user.uname;
    // The row was found by a part of the name, so the full name is compared as well.
    EXPECT_EQ(rowShowing(player, "list_member", "lbl_name", name).get("lbl_name").shownText(), name);
    player.tap("btn_close");
    player.tap("btn_main");
}

void openEscort(Driver& player) {
    player.tap("btn_main");
    player.tap("img_no");
    player.tap("btn_Escort");
}

void closeEscort(Driver& player) {
    player.tap("btn_close");
    player.tap("btn_main");
}

void collectTrips(Driver& player) {
    // The bound on trips ends the loop even if the label never changes to "Nothing yet".
    for (int trip = 0; trip < Caravan::trips && player.text("lbl_getgift") != "Nothing yet"; ++trip) {
        const Purse before = purseOf(player);
        const std::string named = player.text("lbl_getgift");
        player.tap("btn_getCarGift");
        const Whole gold = purseOf(player).gold - before.gold;
        // The label was read before the tap. If it says "120 gold" and the purse gains nothing, "0
        // gold" is expected and the check fails.
        EXPECT_THAT(named, testing::StartsWith(fmt::format("{} gold", gold)));
    }
}

void interceptFirst(Driver& player, const std::string& clubmate) {
    player.tap("btn_attack");
    EXPECT_THAT(player.text("list_attack"), Not(HasSubstr(clubmate)));
    const Purse before = purseOf(player);
    player.tap("list_attack/btn_attack#1");
    watchFight(player);
    // An interception that brings nothing passes; a loss of gold does not.
    EXPECT_GE(purseOf(player).gold, before.gold);
    player.tap("btn_close");
}

void expectClubInStep(Driver& player) {
    player.tap("btn_main");
    player.tap("img_no");
    // Read after the club page has been opened, as that is what brings the client's record up to
    // date. The pointer is checked first because the next line dereferences it.
    const ClubRecord* shown = player.game().contract<ClubContract>().club();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->exp, ClubRecord::from(Value(player.ask("getMyClub", {0}))[3]).exp);
    player.tap("btn_main");
}

void strengthenGear(Driver& player, int level, const std::string& account) {
    player.server().edit(account, [level](server::Player& hero) {
        for (auto& [eid, piece] : hero.equips)
            piece.uplv = level;
    });
}

void challengeInArena(Driver& challenger, Driver& defender) {
    // The sum must survive the fight whoever wins: 5000 and 4000 make 9000, and so do 4970 and
    // 4030.
    const Whole together = scoreOf(challenger) + scoreOf(defender);
    openArena(challenger);
    const std::string name = defender.game().user.uname;
    challenger.tap(rowShowing(challenger, "pvp_list", "pnl_info", name).get("btn_Challenge"));
    watchFight(challenger);
    EXPECT_EQ(scoreOf(challenger) + scoreOf(defender), together) << "the points only change hands";
    EXPECT_EQ(challenger.text("lbm_score"), std::to_string(scoreOf(challenger)));
    challenger.tap("btn_main");

    // The defender took no part in the fight on his own client, so his log shows that the server
    // told him of it.
    openArena(defender);
    defender.tap("btn_replay");
    EXPECT_THAT(defender.text("list"), HasSubstr(challenger.game().user.uname)) << "in the defence log";
    defender.tap("btn_close");
    defender.tap("btn_main");
}

} // namespace kestrel::together
