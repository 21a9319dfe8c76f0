/*
 * Checks the club's prices, caps, rewards and skills, and the order of its member list. Most rules
 * are plain functions of a few numbers, while the member order compares two whole entries under a
 * sort type. Several cases use extreme numbers, because counts and powers come from a server and
 * must not overflow or turn a price negative.
 */
#include "model/ClubRules.h"
#include "core/Value.h"
#include "model/ClubLife.h"
#include "model/ClubPosts.h"

#include <gtest/gtest.h>

namespace kestrel {
namespace {

TEST(ClubRules, TheShopPriceRisesWithTheWeeksExchangesAndFallsFivePercentAShopLevel) {
    struct Case {
        int exchanged, shopLevel;
        Whole price;
    };
    // Counts as a server may send them: the price stops rising, and a level never makes it negative.
    constexpr int huge = 1'000'000'000;
    // The prices fit 500 + 50 × n × (n + 1) for n exchanges: three give 1100, and shop level 2
    // takes off a tenth, leaving 990. The huge count gives what n = 1000000 would, a negative
    // count is taken as 0, and from level 20 the price is 0.
    for (const Case& c :
         {Case{0, 0, 500}, Case{4, 0, 1500}, Case{0, 1, 475}, Case{3, 2, 990},
          Case{huge, 0, 50'000'050'000'500}, Case{-5, 0, 500}, Case{0, 20, 0}, Case{0, huge, 0}})
        EXPECT_EQ(clubShopPrice(c.exchanged, c.shopLevel), c.price) << c.exchanged << " at " << c.shopLevel;
}

TEST(ClubRules, WorshipCapsFollowTheVipLevelAndTheThirdCosts) {
    EXPECT_EQ(worshipCap(1).worships, 2);
    EXPECT_EQ(worshipCap(4).worships, 6);
    // The hint announces what the next step adds: 6 worships at level 4 and 4 more at level 5 make
    // 10.
    EXPECT_EQ(std::string(worshipCap(4).hint), "(VIP5额外4次)");
    EXPECT_EQ(worshipCap(5).worships, 10);
    EXPECT_EQ(std::string(worshipCap(5).hint), "");
    EXPECT_EQ(worshipPrice(1), 0);
    // The argument counts worships already made, so 2 asks for the price of the third.
    EXPECT_EQ(worshipPrice(2), Worship::price);
}

TEST(ClubRules, TheCaravanPreviewIsRaisedByTheWholePercentOfItsBonus) {
    // A bonus of 550 is 5.5 percent, of which only the whole 5 count: 2000 gold becomes 2100, not
    // 2110.
    const CaravanReward reward = caravanReward(1, 550);
    EXPECT_DOUBLE_EQ(reward.gold, 2100);
    EXPECT_DOUBLE_EQ(reward.prestige, 10.5);
    EXPECT_DOUBLE_EQ(reward.clubExp, 10.5);
}

TEST(ClubRules, ASkillSlotLearnsLevelOneThenUpgradesToFive) {
    // A skill id is the slot times 100 plus the level, so slot 3 starts at 301, and 505 is slot 5
    // at its last level.
    EXPECT_EQ(nextClubSkill(3, 0), 301);
    EXPECT_EQ(nextClubSkill(3, 303), 304);
    EXPECT_EQ(nextClubSkill(5, 505), std::nullopt);
    EXPECT_EQ(withBonus(10'000, 500), 10'500);
}

TEST(ClubRules, ATeamMembersSkillTextIsReadSlotBySlot) {
    const auto skills = [](const char* record) { return GvgMember::from(Value(Json::parse(record))).skills; };
    // An empty field becomes 0 instead of being skipped, so later skills keep their slots.
    EXPECT_EQ(skills(R"({"uid":7,"skill":"301,,10201,0"})"), (std::vector<int>{301, 0, 10201, 0}));
    EXPECT_TRUE(skills(R"({"uid":7})").empty());
}

TEST(ClubMemberOrder, PostsComeFirstThenTheColumnThenItsTieBreaks) {
    const auto member = [](Whole uid, int post, int level, Whole power, Whole absent) {
        return ClubMemberEntry{.uid = uid, .ulv = level, .zhanli = power, .state = post, .tsleave = absent};
    };
    const ClubMemberEntry vice = member(1, ClubPost::viceLeader, 10, 100, 0);
    const ClubMemberEntry strong = member(2, ClubPost::member, 30, 9000, 5000);
    const ClubMemberEntry recent = member(3, ClubPost::member, 30, 100, 700);
    // The tens digit of a sort type picks the column and the units digit the direction, so 21 puts
    // the stronger first and 22 the weaker. The vice leader leads here despite the lower level.
    EXPECT_TRUE(standsBefore(vice, strong, 11)) << "whatever the column";
    EXPECT_TRUE(standsBefore(vice, strong, 32));
    EXPECT_TRUE(standsBefore(recent, strong, 11)) << "the more recently online, at equal level";
    EXPECT_TRUE(standsBefore(strong, recent, 21));
    EXPECT_TRUE(standsBefore(recent, strong, 22));
    EXPECT_TRUE(standsBefore(strong, recent, 31)) << "the longer absent first";

    // The least numbers that a server's record may hold stand where they belong.
    const Whole least = std::numeric_limits<Whole>::min();
    const ClubMemberEntry weakest = member(4, ClubPost::member, 30, least, least);
    EXPECT_TRUE(standsBefore(weakest, recent, 22)) << "the weakest first when the weaker come first";
    EXPECT_TRUE(standsBefore(weakest, recent, 32)) << "the least absent first when the shorter come first";
    EXPECT_TRUE(standsBefore(weakest, recent, 11)) << "the more recently online, at equal level";
    // Tapping the current column flips its direction; tapping another starts that one in its first
    // direction.
    EXPECT_EQ(sortTypeAfterTap(11, 1), 12);
    EXPECT_EQ(sortTypeAfterTap(12, 1), 11);
    EXPECT_EQ(sortTypeAfterTap(12, 2), 21);
}

} // namespace
} // namespace kestrel
