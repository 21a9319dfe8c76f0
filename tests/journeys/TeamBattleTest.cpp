/*
 * Takes a player through the team battle lobby: signing up, withdrawing, founding a team and
 * replacing a member. Along the way the test compares the panel on screen with the standing that a
 * fresh getMygvg request returns, and checks the diamonds around each paid step. Names from the
 * server and from the roster are brought into the same order before they are compared.
 */
#include "contracts/club.h"
#include "core/Numbers.h"
#include "model/ClubLife.h"
#include "model/ClubRules.h"
#include "tests/journeys/Journey.h"

#include <algorithm>

namespace kestrel {
namespace {

struct TeamBattleLobby : Journey {
    TeamBattleLobby() {
        player.set("ug", 500);
        player.set("gear", Quality::blue);
        enterAtLevel(player, 20);
        game().screens.switchTo(route::GvgUI{});
        player.settle();
    }

    // The reply holds the standing at index 1, the members at 2 and the leader at 3.
    Value lobbyOnServer() { return Value(player.ask("getMygvg")); }
    int standingOnServer() { return lobbyOnServer()[1].integer(); }

    // Only the leader's place counts; the others are sorted so that a different order isn't a
    // failure. The check for an empty list is needed because begin() + 1 would be out of range
    // there.
    static std::vector<std::string> withLeaderFirst(std::vector<std::string> names) {
        if (!names.empty())
            std::sort(names.begin() + 1, names.end());
        return names;
    }

    // The members' names, the leader first, as the server has them and as the roster shows them.
    std::vector<std::string> teamOnServer() {
        const Value lobby = lobbyOnServer();
        std::vector<std::string> names;
        // The leader is known by uid, not by place in the reply, and goes to the front wherever
        // the server lists him.
        for (const Value& member : lobby[2].list())
            if (member["uid"].whole() == lobby[3]["uid"].whole())
                names.insert(names.begin(), member["uname"].text());
            else
                names.push_back(member["uname"].text());
        return withLeaderFirst(names);
    }
    std::vector<std::string> rosterShown() {
        std::vector<std::string> names;
        // Stops at the first row number that isn't shown, so an empty roster gives an empty list.
        for (int row = 1; player.isShown(fmt::format("list_member/lbl_name#{}", row)); ++row)
            names.push_back(player.text(fmt::format("list_member/lbl_name#{}", row)));
        return withLeaderFirst(names);
    }
};

TEST_F(TeamBattleLobby, APlayerSignsUpWithdrawsThenFoundsATeamAndReplacesAMember) {
    ASSERT_TRUE(player.isShown("Panel_joinin"));
    player.tap("btn_joinin");
    EXPECT_TRUE(player.toasted("Signed up"));
    EXPECT_TRUE(player.isShown("Panel_cancel"));
    EXPECT_EQ(standingOnServer(), static_cast<int>(GvgStanding::waiting));

    player.tap("btn_cancel");
    EXPECT_TRUE(player.isShown("Panel_joinin"));
    EXPECT_EQ(standingOnServer(), static_cast<int>(GvgStanding::free));

    // Taken before any payment, as the prices below are subtracted from it.
    const Whole diamonds = user().ug;
    expectRefusedThenLostChangeNothing({.command = "createGvg", .press = tapping({"btn_build", "btn_yes"})},
                                       [&] {
                                           EXPECT_TRUE(player.isShown("Panel_joinin"));
                                           EXPECT_EQ(user().ug, diamonds);
                                       });
    player.tap("btn_build");
    EXPECT_EQ(standingOnServer(), static_cast<int>(GvgStanding::free)) << "it asks first";
    player.tap("btn_yes");
    EXPECT_EQ(user().ug, diamonds - TeamBattle::foundingPrice);
    EXPECT_TRUE(player.isShown("Panel_leader"));
    EXPECT_EQ(standingOnServer(), static_cast<int>(GvgStanding::leader));
    expectInStepWithServer(player);

    player.tap("btn_manage");
    EXPECT_THAT(player.text("lbl_sum"), testing::EndsWith("(5/5)"));
    ASSERT_THAT(teamOnServer(), SizeIs(5));
    EXPECT_EQ(rosterShown(), teamOnServer());
    EXPECT_EQ(rosterShown().front(), user().uname) << "the leader stands first";
    // The numbers count the buttons shown rather than the members, so five members with one leader
    // give four.
    EXPECT_TRUE(player.isShown("list_member/btn_replace#4"));
    EXPECT_FALSE(player.isShown("list_member/btn_replace#5")) << "the leader is not replaced";
    player.tap("list_member/btn_replace#1");
    EXPECT_EQ(user().ug, diamonds - TeamBattle::foundingPrice) << "it asks first";
    player.tap("btn_yes");
    EXPECT_EQ(user().ug, diamonds - TeamBattle::foundingPrice - TeamBattle::replacingPrice);
    ASSERT_THAT(teamOnServer(), SizeIs(5));
    EXPECT_EQ(rosterShown(), teamOnServer()) << "the roster shows the team with its new member";
    expectInStepWithServer(player);
}

} // namespace
} // namespace kestrel
