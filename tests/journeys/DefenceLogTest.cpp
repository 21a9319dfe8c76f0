/*
 * Checks the log of fights in which others challenged the player: the wording of each result,
 * replays, deletion, and which portraits open a player's card. The first test opens the log
 * through the arena and compares it with what the server stores. The others hand the dialog a
 * made-up reply, so they can cover results and ids that real play would not reliably produce. The
 * fixture also finds the battle overlay's place in the scene, since a replay has to lie above the
 * open dialogs and return afterwards.
 */
#include "contracts/arena.h"
#include "contracts/battle.h"
#include "engine/widgets/ListView.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/BossFights.h"
#include "tools/drive/Town.h"

namespace kestrel {
namespace {

using Kind = route::PvpReplayList::Kind;

struct DefenceLog : Journey {
    DefenceLog() { enterAtLevel(player, 20); }

    // Builds the reply the dialog expects and passes it in directly, so no log is requested from
    // the server. Entries are joined by commas, and an empty string gives an empty log.
    void show(Kind kind, const std::string& entries) {
        game().dialogs.showDialog(route::PvpReplayList{kind, Value::parse("[1, [" + entries + "]]")});
        player.settle();
    }
    View& log() { return *game().dialogs.find(route::PvpReplayList::name); }
    ListView& list() { return log().root().get<ListView>("list"); }
    Node& row(int index) { return list().row(index); }
    std::string rowText(int index) { return row(index).get("pnl_info1").shownText(); }
    bool logIsShown() { return log().isShown(); }
    std::vector<Whole> storedLogIds() {
        std::vector<Whole> ids;
        // Asks the server itself, bypassing the dialog, so a deletion can be proved there too. The
        // entries are the third element of the reply.
        for (const Value& entry : Value(player.ask("getPvpHistoryList"))[2].list())
            ids.push_back(entry["logid"].whole());
        return ids;
    }
    // The order of what lies in the scene, the overlay among them.
    int overlayOrder() {
        Node* node = &game().contract<BattleContract>().overlay().getResultNode();
        // Climbs from the result node to its ancestor directly under the scene, because that
        // ancestor's order decides whether the overlay lies above the dialogs.
        while (node->parent() && node->parent() != &game().stage.scene())
            node = node->parent();
        return node->order();
    }
};

// The extra text is pasted right after the result, so it must start with a comma, as in ',
// "score": 12'.
std::string entry(int result, const std::string& more = "") {
    return fmt::format(R"({{"puid": 20001, "uinfo": {{"uname": "Bram", "ujob": 1, "sex": 1, "ulv": 22}},
                          "logid": 5, "time": "12-28 09:15", "result": {}{}}})",
                       result, more);
}

TEST_F(DefenceLog, AReplayPlaysAboveTheHiddenLogAndADeletedRowIsGoneFromTheServer) {
    openArena(player);
    player.tap("btn_replay");
    const std::vector<Whole> stored = storedLogIds();
    ASSERT_THAT(stored, Not(IsEmpty()));
    ASSERT_EQ(list().rowCount(), std::ssize(stored));
    EXPECT_THAT(rowText(0), HasSubstr("challenged you."));

    refuseNext(player, "pvpReplay");
    player.tap(row(0).get("btn_replay"));
    EXPECT_TRUE(player.toasted(refusal));
    EXPECT_TRUE(logIsShown());
    // A refused replay must not leave the overlay raised, or it would cover the log that is still
    // shown.
    EXPECT_EQ(overlayOrder(), ZORDER::LAYER_FIGHTING);

    player.tap(row(0).get("btn_replay"));
    EXPECT_THAT(player.sent("pvpReplay"), Contains(fmt::format("[{}]", stored.front())));
    EXPECT_FALSE(logIsShown());
    // During the replay the overlay stands one above the dialogs; once the fight has been watched
    // it must be back at its usual order, with the log shown again.
    EXPECT_EQ(overlayOrder(), ZORDER::DIALOG + 1);
    watchFight(player);
    EXPECT_TRUE(logIsShown());
    EXPECT_EQ(overlayOrder(), ZORDER::LAYER_FIGHTING);
    EXPECT_EQ(list().rowCount(), std::ssize(stored));

    player.tap(row(0).get("btn_delete"));
    EXPECT_EQ(list().rowCount(), std::ssize(stored) - 1);
    EXPECT_THAT(storedLogIds(), Not(Contains(stored.front())));
    expectInStepWithServer(player);
}

TEST_F(DefenceLog, EachResultHasItsWords) {
    // The same result reads differently by kind: a loss tells the fallen score for one and the new
    // rank for the other. Result 3 is a loss without a change, and an unknown code such as 9 reads
    // as a battle error. A score sent along with a win is not mentioned.
    struct Case {
        Kind kind;
        std::string entry;
        std::string ending;
    };
    const Case rows[] = {
        {Kind::pvp, entry(0, R"(, "score": 12)"), "You lost, and your score fell by 12"},
        {Kind::petvpet, entry(0, R"(, "newrank": 15)"), "You lost, and your rank fell to 15"},
        {Kind::pvp, entry(3, R"(, "score": 12)"), "You lost; your rank stays."},
        {Kind::pvp, entry(1, R"(, "score": 12)"), "You won; your rank stays."},
        {Kind::petvpet, entry(2), "You drew; your rank stays."},
        {Kind::pvp, entry(9), "You had a battle error; your rank stays."},
    };
    for (const Case& shown : rows) {
        SCOPED_TRACE(shown.ending);
        show(shown.kind, shown.entry);
        EXPECT_EQ(rowText(0), "Bram at 12-28 09:15 challenged you. " + shown.ending);
        EXPECT_TRUE(row(0).get("btn_delete").visible());
    }
    // In this kind the name stands in the entry itself rather than under "uinfo". Server id 2003
    // is shown as S3, and such rows cannot be deleted.
    show(Kind::crossWar, R"({"puid": 20001, "uname": "Bram", "ujob": 3, "sex": 2, "ulv": 22, "sid": 2003,
                             "time": "12-28 09:15", "result": 1})");
    EXPECT_THAT(rowText(0), HasSubstr("Bram (S3) at"));
    EXPECT_FALSE(row(0).get("btn_delete").visible());
    EXPECT_EQ(row(0).get("lbl_level").shownText(), "Lv.22");
}

TEST_F(DefenceLog, DeletingTheMiddleRowKeepsTheOthersInOrderAndARefusalKeepsIt) {
    show(Kind::pvp, R"({"puid": 1, "uinfo": {"uname": "First"}, "logid": 1},
                       {"puid": 2, "uinfo": {"uname": "Second"}, "logid": 2},
                       {"puid": 3, "uinfo": {"uname": "Third"}, "logid": 3})");
    // A reply of 0 is an answer and not a refusal, so it has its own message; in both cases the
    // row must stay.
    answerNext(player, "delPvpReplay", "[0]");
    player.tap(row(1).get("btn_delete"));
    EXPECT_TRUE(player.toasted("Could not delete it!"));
    refuseNext(player, "delPvpReplay");
    player.tap(row(1).get("btn_delete"));
    EXPECT_TRUE(player.toasted(refusal));
    EXPECT_EQ(list().rowCount(), 3);

    answerNext(player, "delPvpReplay", "[1]");
    player.tap(row(1).get("btn_delete"));
    // Each attempt sends the log id of the middle row, so the two failures did not shift which
    // entry the button belongs to.
    EXPECT_THAT(player.sent("delPvpReplay"), ElementsAre("[2]", "[2]", "[2]"));
    ASSERT_EQ(list().rowCount(), 2);
    EXPECT_THAT(rowText(0), HasSubstr("First"));
    EXPECT_THAT(rowText(1), HasSubstr("Third"));
}

TEST_F(DefenceLog, OnlyAPlayersHeadAsksForTheCard) {
    // Id 7 belongs to no real player, so tapping that portrait neither asks the server nor shows a
    // toast.
    show(Kind::pvp, R"({"puid": 7, "uinfo": {"uname": "Thorne"}}, )" + entry(1));
    player.tap(row(0).get("img_icon"));
    EXPECT_THAT(player.sent("getPvpDetail"), IsEmpty());
    EXPECT_THAT(player.toasts(), IsEmpty());
    answerNext(player, "getPvpDetail", R"([1, {"uid": 20001}])");
    player.tap(row(1).get("img_icon"));
    EXPECT_THAT(player.sent("getPvpDetail"), ElementsAre("[20001]"));
    EXPECT_TRUE(player.isShown("btn_friend")) << "the card lies above the log";
    game().dialogs.closeDialog("PvpDetail");

    show(Kind::crossWar, R"({"puid": 20001, "uname": "Bram"})");
    player.tap(row(0).get("img_icon"));
    // Still the one request from before: the same id that opened a card in the other kind asks for
    // nothing here.
    EXPECT_THAT(player.sent("getPvpDetail"), SizeIs(1));
}

TEST_F(DefenceLog, AnEmptyLogSaysSo) {
    show(Kind::pvp, "");
    EXPECT_EQ(list().rowCount(), 0);
    EXPECT_TRUE(player.sees("No records yet"));
}

} // namespace
} // namespace kestrel
