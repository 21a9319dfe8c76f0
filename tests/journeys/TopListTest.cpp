/*
 * Opens the ranking dialog for different kinds of list and checks the text and medal of its rows
 * and what a tap on a head does. Most tests pass hand-written entries through show(), which puts
 * them in the dialog's route in place of a server's reply. One test takes the lists from the
 * server instead, through openTopList and by asking for the same list directly. Either way the
 * rows end up in one list widget, which row(), rowText() and badge() read by index from zero.
 */
#include "contracts/arena.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListView.h"
#include "model/User.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/Ladders.h"

#include <set>

namespace kestrel {
namespace {

using Kind = route::PvpRank::Kind;

constexpr auto lazyText = "Nothing to say yet.";

struct TopList : Journey {
    TopList() { enterAtLevel(player, 20); }

    // Entries are JSON objects joined by commas, without outer brackets; an empty string gives [1,
    // []], a list with no rows.
    void show(Kind kind, const std::string& entries) {
        game().dialogs.showDialog(route::PvpRank{kind, Value::parse("[1, [" + entries + "]]")});
        player.settle();
    }
    Node& row(int index) { return dynamic_cast<ListView&>(player.widget("pvp_rank_list")).row(index); }
    std::string rowText(int index) { return row(index).get("pnl_info1").shownText(); }
    // The medal's picture, or "" when the row has none.
    std::string badge(int index) {
        Node& back = row(index).get("img_rank_back");
        return back.visible() ? back.get<Image>("img_rank").picture() : "";
    }
};

// The closing brace is left off so that a test can append fields before it closes the object. This
// uid counts as a player's, whereas 9 and 42 below are shown as computer-run.
constexpr auto human = R"({"uid": 20001, "uname": "Bram", "ujob": 1, "sex": 1, "ulv": 40, "zhanli": 5100)";

TEST_F(TopList, TheArenaRanksByTheServersIndexAndTheOthersByPlace) {
    // In the format string a doubled brace prints a single one, so each }} closes an entry that
    // human leaves open. The third entry gets no index and must read "Rank -" without a medal.
    const std::string entries =
        fmt::format(R"({}, "index": 2}}, {}, "index": 9}}, {}}})", human, human, human);
    show(Kind::pvp, entries);
    EXPECT_THAT(rowText(0), HasSubstr("Rank 2"));
    EXPECT_EQ(badge(0), "res/ui/images/img_179.png");
    EXPECT_THAT(rowText(1), HasSubstr("Rank 9"));
    EXPECT_EQ(badge(1), "");
    EXPECT_THAT(rowText(2), HasSubstr("Rank -"));
    EXPECT_EQ(badge(2), "");

    for (const Kind kind : {Kind::power, Kind::petvpet, Kind::worldboss, Kind::clubs}) {
        // Six rows whose index fields run 2, 9, none, 2, 9, none. Row 0 must still get picture
        // 178, for place 1, which shows that the index is ignored here. Place 4 is the first
        // without a medal.
        show(kind, entries + ", " + entries);
        for (int place = 1; place <= 4; ++place)
            EXPECT_EQ(badge(place - 1),
                      place <= 3 ? fmt::format("res/ui/images/img_{}.png", 177 + place) : "");
        EXPECT_THAT(rowText(3), HasSubstr(kind == Kind::clubs ? "Rank: 4" : "Rank 4"));
    }
}

TEST_F(TopList, EachKindWritesItsOwnLines) {
    struct Case {
        Kind kind;
        std::string entry;
        std::vector<std::string> shown;
        std::vector<std::string> absent;
    };
    const std::string player9 = R"({"uid": 9, "uname": "Thorne", "ujob": 2, "ulv": 30, "cname": "Oaks")";
    // Each case lists what the first row must and must not contain. A uid of 9 gets [NPC] in place
    // of its club, a signature replaces the default line, and a club names its leader instead of
    // its power. "Bram" followed directly by a line break shows that no server suffix is added
    // when sid is absent.
    const Case cases[] = {
        {Kind::pvp,
         fmt::format(R"({}, "cname": "Oaks", "sig": "Hello"}})", human),
         {"Bram [Oaks]", "Power 5100", "Hello"},
         {lazyText}},
        {Kind::mages, player9 + "}", {"Thorne [NPC]", lazyText}, {"Oaks"}},
        {Kind::clubs,
         R"({"uid": 20001, "uname": "Bram", "cname": "Oaks", "cid": 12, "clv": 3, "zhanli": 5})",
         {"Oaks  [ID:12]", "Rank: 1   Level: 3", "Leader: Bram"},
         {"Power", lazyText, "[Oaks]"}},
        {Kind::crossWar,
         fmt::format(R"({}, "sid": 2005, "score": 880}})", human),
         {"Bram (S5)", "Cross-server score: 880"},
         {lazyText}},
        {Kind::crossWar, fmt::format(R"({}, "sid": 10005}})", human), {"Bram (S0)"}, {}},
        {Kind::crossWar, human + std::string("}"), {"Bram\n"}, {"(S"}},
        {Kind::worldboss, fmt::format(R"({}, "score": 4321}})", human), {"Damage: 4321"}, {lazyText}},
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.entry);
        show(shown.kind, shown.entry);
        for (const std::string& text : shown.shown)
            EXPECT_THAT(rowText(0), HasSubstr(text));
        for (const std::string& text : shown.absent)
            EXPECT_THAT(rowText(0), Not(HasSubstr(text)));
        // Club rows carry the level in their text and hide the separate label.
        EXPECT_EQ(row(0).get("lbl_level").visible(), shown.kind != Kind::clubs);
    }
}

// The titles must come from the kind in the route, as there is no entry to take them from.
TEST_F(TopList, AnEmptyListKeepsItsKindsTitles) {
    show(Kind::warriors, "");
    EXPECT_EQ(player.text("lbl_title"), "Warrior Ranking");
    EXPECT_EQ(player.text("Label_30"), "The realm's top 20 warriors");
    EXPECT_EQ(dynamic_cast<ListView&>(player.widget("pvp_rank_list")).rowCount(), 0);
}

TEST_F(TopList, AComputerPlayersHeadToastsAndAPlayersAsksForTheCard) {
    show(Kind::power, std::string(R"({"uid": 42, "uname": "Thorne"}, )") + human + "}");
    player.tap(row(0).get("img_icon"));
    EXPECT_TRUE(player.toasted("I'm an NPC, please don't poke me"));
    EXPECT_THAT(player.sent("getPvpDetail"), IsEmpty());

    // The scripted reply has to be in place before the tap that sends the request.
    answerNext(player, "getPvpDetail", R"([1, {"uid": 20001, "uname": "Bram"}])");
    player.tap(row(1).get("img_icon"));
    EXPECT_THAT(player.sent("getPvpDetail"), ElementsAre("[20001]"));
    EXPECT_TRUE(player.isShown("btn_friend")) << "the card lies above the list";
    game().dialogs.closeDialog("PvpDetail");

    refuseNext(player, "getPvpDetail");
    player.tap(row(1).get("img_icon"));
    EXPECT_TRUE(player.toasted(refusal));
}

TEST_F(TopList, TheServersListsRankRivalsAndPlayersAndEachJobListHoldsOnlyItsJob) {
    // Strong enough to stand among the computer-run warriors.
    player.set("ulv", 100);
    player.set("gear", Quality::orange);
    openTopList(player, Kind::warriors);
    ListView& list = dynamic_cast<ListView&>(player.widget("pvp_rank_list"));
    ASSERT_GT(list.rowCount(), 3);
    // Stays -1 when the player isn't listed, so the assertion below stops the test both then and
    // when he stands first, before row(own) is read.
    int own = -1;
    for (int index = 0; index < list.rowCount(); ++index)
        if (rowText(index).starts_with(user().uname))
            own = index;
    ASSERT_GT(own, 0) << "the strongest warriors are computer-run";
    EXPECT_THAT(rowText(0), HasSubstr("[NPC]"));
    player.tap(row(0).get("img_icon"));
    EXPECT_TRUE(player.toasted("I'm an NPC, please don't poke me"));
    player.tap(row(own).get("img_icon"));
    EXPECT_THAT(player.sent("getPvpDetail"), ElementsAre(fmt::format("[{}]", user().uid)));

    player.tap("btn_close");
    openTopList(player, Kind::power);
    std::set<Whole> listed;
    // The entries stand at position 2 of what ask() returns. insert() reports false for a uid
    // already in the set, so a repeated player fails the test.
    for (const Value& entry : Value(player.ask(topListCommand(Kind::power)))[2].list())
        EXPECT_TRUE(listed.insert(entry["uid"].whole()).second) << "each player once";

    // Entries must carry job 1 in the warriors' list, 2 in the leaders' and 3 in the mages'.
    for (const auto& [kind, job] : {std::pair{Kind::warriors, 1}, {Kind::leaders, 2}, {Kind::mages, 3}}) {
        player.tap("btn_close");
        openTopList(player, kind);
        for (const Value& entry : Value(player.ask(topListCommand(kind)))[2].list())
            EXPECT_EQ(entry["ujob"].integer(), job);
    }
    player.tap("btn_close");
    openTopList(player, Kind::clubs);
    EXPECT_EQ(player.text("lbl_title"), "Club Ranking");
}

// The same uid sends getPvpDetail from the power list, so it is the kind of list that makes the
// head do nothing.
TEST_F(TopList, CrossServerHeadsDoNothing) {
    show(Kind::crossWar, human + std::string("}"));
    player.tap(row(0).get("img_icon"));
    EXPECT_THAT(player.sent("getPvpDetail"), IsEmpty());
    EXPECT_THAT(player.toasts(), IsEmpty());
}

} // namespace
} // namespace kestrel
