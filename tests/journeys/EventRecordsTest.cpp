/*
 * Shows the event views to a country's member on rows and replies written into the tests, and
 * compares the wording and the widgets on show with what is expected. The fixture enters one hero,
 * switches the country it belongs to, and opens a replay list or the raid's view from a parsed
 * reply. The views stay open after these helpers, so a test reads them at once and closes the
 * replay list itself before the next.
 */
#include "contracts/country.h"
#include "engine/widgets/ListView.h"
#include "model/CountryRules.h"
#include "tests/journeys/Journey.h"

namespace kestrel {
namespace {

// What the event views show a member of a country, from replies staged for them.
struct EventRecords : Journey {
    static constexpr int none = 0, chu = 2, qi = 3, zhao = 5;

    EventRecords() { enterAtLevel(player, 20); }

    // Membership changes by opening the member screen with the country's cid; none goes in as 0
    // and not through countryId().
    void belongTo(int index) {
        game().screens.switchTo(route::CvcMember{{.cid = index == none ? 0 : countryId(index)}});
        player.settle();
    }

    std::vector<std::string> replayRows(EventReplayKind kind, const std::string& rows, int mainCountry = 0) {
        game().dialogs.showDialog(route::CvcReplay{Value::parse(rows), kind, mainCountry});
        player.settle();
        auto& list = dynamic_cast<ListView&>(player.widget("list"));
        std::vector<std::string> texts;
        for (int row = 0; row < list.rowCount(); ++row)
            texts.push_back(list.row(row).get("pnl_info1").shownText());
        return texts;
    }

    void openRaid(const std::string& reply) {
        game().dialogs.showDialog(route::CvcHuns{Value::parse(reply)});
        player.settle();
    }

    // Counts the shown widgets numbered from 1 to most; it tells how many are shown, not which.
    int shownRows(std::string_view prefix, int most) {
        int shown = 0;
        for (int row = 1; row <= most; ++row)
            shown += player.isShown(fmt::format("{}{}", prefix, row)) ? 1 : 0;
        return shown;
    }
};

TEST_F(EventRecords, EachKindOfReplayListWritesItsRowsByWhatTheMemberIs) {
    constexpr auto knockout = R"([{"cid1": 1002, "cid2": 1005, "time": "Mon 19:00", "logid": 1}])";
    constexpr auto plains = R"([{"logid": 1}, {"logid": 2}])";
    struct Case {
        EventReplayKind kind;
        int ownCountry;
        const char* rows;
        std::vector<std::string> shown;
        int mainCountry = 0;
    };
    // The knockout leads with Zhao, its cid2, unless the member is from Chu, whose country then
    // comes first. In the raid, null names and null types are left out, and result 1 reads as a
    // win, 0 as a fall. With Qi as main country, a member of Qi fought for Qi, and one without a
    // country for the Alliance of Seven. Kind 7 and an object in place of a list both give no
    // rows.
    const Case cases[] = {
        {EventReplayKind::countriesKnockout,
         none,
         knockout,
         {"You at Mon 19:00\nfought in the knockout: Zhao vs Chu"}},
        {EventReplayKind::countriesKnockout,
         zhao,
         knockout,
         {"You at Mon 19:00\nfought in the knockout: Zhao vs Chu"}},
        {EventReplayKind::countriesKnockout,
         chu,
         knockout,
         {"You at Mon 19:00\nfought in the knockout: Chu vs Zhao"}},
        {EventReplayKind::hunRaid,
         none,
         R"([{"name1": "Ash", "name2": null, "type1": 0, "result": 1, "time": "Sun 19:04", "logid": 1},
             {"name1": "Ash", "name3": "Bree", "type1": 1, "type2": null, "type3": 6, "result": 0, "time": "Sun 19:20", "logid": 2}])",
         {" Ash stood together at Sun 19:04 and beat Hun soldiers",
          " Ash Bree fell at Sun 19:20 to the Chanyu Right Wise King"}},
        {EventReplayKind::centralPlains,
         qi,
         plains,
         {"You fought for Qi in the Central Plains war", "You fought for Qi in the Central Plains war"},
         qi},
        {EventReplayKind::centralPlains,
         none,
         plains,
         {"You fought for the Alliance of Seven in the Central Plains war",
          "You fought for the Alliance of Seven in the Central Plains war"},
         qi},
        {EventReplayKind::throneContest,
         none,
         R"([{"uinfo1": {"uname": "Hal", "ujob": 2, "sex": 1}, "uinfo2": {"uname": "Maeve"}, "cid1": 1003, "cid2": 1001,
              "time": "Sun 20:00", "logid": 1}])",
         {"Sun 20:00 Hal, King of Qi VS Maeve, King of Qin"}},
        {EventReplayKind{7}, none, knockout, {}},
        {EventReplayKind::hunRaid, none, "{}", {}},
    };
    for (const Case& shown : cases) {
        belongTo(shown.ownCountry);
        EXPECT_EQ(replayRows(shown.kind, shown.rows, shown.mainCountry), shown.shown)
            << "kind " << static_cast<int>(shown.kind) << ", of country " << shown.ownCountry;
        // The empty panel must show exactly when there are no rows, as in the last two cases.
        EXPECT_EQ(player.isShown("pnl_empty"), shown.shown.empty());
        game().dialogs.closeDialog(route::CvcReplay::name);
    }
}

TEST_F(EventRecords, TheRaidsStandingsShowWhatTheirRowsHoldAndNoMore) {
    const std::string country = R"({"cid": 1003, "score": 40})";
    const std::string person = R"({"name": "Hal", "cid": 1003, "score": 40})";
    // Builds a JSON list of one entry repeated: a count of 3 gives [e,e,e], and 0 gives [].
    const auto times = [](const std::string& entry, int count) {
        std::string list;
        for (int entries = 0; entries < count; ++entries)
            list += (entries == 0 ? "" : ",") + entry;
        return "[" + list + "]";
    };
    struct Case {
        int countries, persons, shownCountries, shownPersons;
    };
    // The view has places for eight countries and three persons: 10 and 5 are cut to fit, 2 and 0
    // must leave the rest hidden, 8 and 3 fill it exactly.
    for (const Case standing : {Case{10, 5, 8, 3}, Case{2, 0, 2, 0}, Case{8, 3, 8, 3}}) {
        openRaid(fmt::format("[3, {}, {}, 40, 9, 0]", times(country, standing.countries),
                             times(person, standing.persons)));
        EXPECT_EQ(shownRows("img_rank_c_", 8), standing.shownCountries);
        EXPECT_EQ(shownRows("img_rank_p_", 3), standing.shownPersons);
    }
    EXPECT_EQ(player.text("img_rank_p_1"), "Hal [Qi] 40 pts");
}

TEST_F(EventRecords, TheJoinButtonTellsTheClaimFirstAndThePlayersRecordNamesTheKingsByRank) {
    struct Case {
        int secondsToStart, signedUp, rewardWaits;
        const char* button;
    };
    // A waiting reward goes before the sign-up state. Sign-up closes an hour before the start, so
    // 3601 seconds still allow it and 3600 don't.
    for (const Case join : {Case{7200, 1, 1, "Claim reward"}, Case{7200, 1, 0, "Signed up"},
                            Case{3601, 0, 0, "Sign up"}, Case{3600, 0, 0, "Sign-up closed"}}) {
        openRaid(fmt::format("[1, {{}}, {{}}, 0, 0, {}, {}, {}]", join.secondsToStart, join.signedUp,
                             join.rewardWaits));
        EXPECT_EQ(player.text("btn_join"), join.button);
    }
    EXPECT_EQ(player.text("lbl_state"), "Sign-up closed; the Huns come at 19:00");
    // 3601 - 3600 leaves one second until sign-up closes.
    openRaid("[1, {}, {}, 0, 0, 3601, 0, 0]");
    EXPECT_EQ(player.text("bml_time"), "Sign-up closes in 00:00:01");

    struct Record {
        const char* kills;
        std::string first, second;
    };
    // Each king below the Chanyu brings 200 prestige here: two make 400, three 600. The Chanyu
    // takes the first line even when he comes later in the list, and the other king moves to the
    // second; otherwise the second line stays empty.
    const Record records[] = {
        {R"([{"type": 2}, {"type": 6}])", "Slew Left and Right Wise Kings: 400 prestige", ""},
        {R"([{"type": 2}, {"type": 6}, {"type": 4}])",
         "Slew Left and Right Wise Kings Left Rizhu King: 600 prestige", ""},
        {R"([{"type": 1}])", "Slew the Chanyu: the title Frontier Hero and 1000 prestige", ""},
        {R"([{"type": 9}, {"type": 1}])", "Slew the Chanyu: the title Frontier Hero and 1000 prestige",
         "Slew Right Jianjiang King: 200 prestige"},
    };
    for (const Record& record : records) {
        answerNext(player, "myhun", fmt::format("[1, 100, {}, 12]", record.kills));
        player.tap("btn_score");
        EXPECT_EQ(player.text("lbl_skillBoss"), record.first);
        EXPECT_EQ(player.text("lbl_skillsmallBoss"), record.second);
        player.tap("btn_return");
    }
    // An object instead of a list means no kills, so one label replaces the record lines.
    answerNext(player, "myhun", "[1, 0, {}, 0]");
    player.tap("btn_score");
    EXPECT_TRUE(player.isShown("lbl_nokill"));
    EXPECT_FALSE(player.isShown("lbl_skillBoss"));
}

} // namespace
} // namespace kestrel
