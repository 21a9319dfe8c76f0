/*
 * Checks how club data from the server is read and what the client derives from it: progress
 * towards the next level, the way to join, and a member's skills. Records are parsed leniently
 * from JSON text, while progress is computed from a level and its total experience.
 */
#include "model/Club.h"

#include "core/Value.h"

#include <gmock/gmock.h>

namespace kestrel {
namespace {

struct ProgressCase {
    int clv;
    Whole exp;
    ClubProgress shown;
};

TEST(ClubProgress, RaisesAtMostOneLevelPastTheServersAndStopsAtTheTop) {
    const ProgressCase cases[] = {
        {2, 2'000, {2, 1'500, 10'000}},
        {2, 12'000, {3, 1'500, 40'000}},
        {1, 10'500, {2, 10'000, 10'000}}, // one level at a time, though the next is reached too
        {2, 10'500, {3, 0, 40'000}},
        {9, 2'020'500, {10, 0, 0}},
        {10, 0, {10, 0, 0}},
        {0, 0, {1, 0, 500}}, // a level the table lacks counts as the first
        {12, 0, {10, 0, 0}},
        {2, std::numeric_limits<Whole>::min(), {2, 0, 10'000}}, // short of the level's start: none yet
    };
    for (const ProgressCase& expected : cases) {
        const ClubProgress shown = clubProgress(expected.clv, expected.exp);
        EXPECT_EQ(shown.level, expected.shown.level) << expected.clv << " " << expected.exp;
        EXPECT_EQ(shown.current, expected.shown.current) << expected.clv << " " << expected.exp;
        EXPECT_EQ(shown.needed, expected.shown.needed) << expected.clv << " " << expected.exp;
    }
}

TEST(ClubListEntry, ApplyingWinsOverPowerAndEqualPowerJoins) {
    const std::vector<ClubListEntry> clubs = ClubListEntry::listFrom(Value::parse(
        R"([{"cid": "7", "allow": 1, "zhanli": 10}, {"cid": 8, "allow": "0", "zhanli": "500"}, 3])"));
    ASSERT_EQ(clubs.size(), 2U);
    EXPECT_EQ(clubs[0].cid, Json("7"));
    EXPECT_EQ(clubs[1].cid, Json(8));
    EXPECT_EQ(joinWay(clubs[0], 1'000'000), JoinWay::apply);
    // The required power itself is enough, and one point less is not.
    EXPECT_EQ(joinWay(clubs[1], 500), JoinWay::join);
    EXPECT_EQ(joinWay(clubs[1], 499), JoinWay::cannotJoin);
}

TEST(ClubRecord, ReadsNumericTextLenientlyAndAMissingWorshipAsNone) {
    const ClubRecord club = ClubRecord::from(Value::parse(R"({"cid": "12", "clv": "x", "prayleft": 0})"));
    EXPECT_EQ(club.cid, 12);
    EXPECT_EQ(club.clv, 0);
    EXPECT_EQ(club.prayleft, 0);
    // A missing count reads as -1, which keeps it apart from a real 0.
    EXPECT_EQ(ClubRecord::from(Value::parse("{}")).prayleft, -1);
    const ClubMembership membership =
        ClubMembership::from(Value::parse(R"({"state": 1000, "cskill3": "4"})"));
    EXPECT_EQ(membership.state, ClubPost::leader);
    // Wire names count skills from 1, so cskill3 lands at index 2.
    EXPECT_THAT(membership.cskill, testing::ElementsAre(0, 0, 4, 0, 0, 0, 0, 0));
}

} // namespace
} // namespace kestrel
