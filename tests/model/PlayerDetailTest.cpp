/*
 * Checks how another player's detail card is filled and which actions a club member's post allows.
 * Raw pieces go through placeOnCard, which decides the slot of each; the record parser is then
 * shown to give its slots the same way, and to keep just a message when the server refuses. The
 * club table is independent of both.
 */
#include "model/PlayerDetail.h"
#include "core/Value.h"
#include "model/ClubPosts.h"

#include <gmock/gmock.h>

namespace kestrel {
namespace {

using namespace EquipType;
using testing::ElementsAre;
using testing::Pair;

EquipRecord piece(Whole eid, int etype, Whole euser) {
    return {.eid = eid, .etype = etype, .euser = euser};
}

// Reduces the placed pieces to their ids, so that a failed match prints slot and id instead of
// whole records.
std::map<int, Whole> idsBySlot(const std::vector<EquipRecord>& pieces) {
    std::map<int, Whole> ids;
    for (const auto& [slot, placed] : placeOnCard(pieces))
        ids[slot] = placed.eid;
    return ids;
}

// A second bracer goes to slot 9 and a second ring to slot 10, chosen by euser and not by order of
// arrival: piece 3 comes before piece 4 yet takes the second slot. For other types euser has no
// say, so the clothes with euser 2 still land in slot 8.
TEST(PlayerDetail, BracersAndRingsTakeTheSlotOfTheirWearingAndOthersTheirType) {
    EXPECT_THAT(idsBySlot({piece(1, ring, 1), piece(2, ring, 2), piece(3, bracer, 2), piece(4, bracer, 1),
                           piece(5, weapon, 1), piece(6, clothes, 2)}),
                ElementsAre(Pair(1, 5), Pair(6, 4), Pair(7, 1), Pair(8, 6), Pair(9, 3), Pair(10, 2)));
}

// Type 9 must be dropped even though slot 9 exists, because that slot is reached through a
// bracer's euser and not through a type of its own.
TEST(PlayerDetail, ALaterPieceReplacesAnEarlierOneAndAnUnknownTypeIsLeftOut) {
    EXPECT_THAT(idsBySlot({piece(1, helmet, 1), piece(2, helmet, 1), piece(3, 0, 1), piece(4, 9, 1)}),
                ElementsAre(Pair(helmet, 2)));
}

TEST(PlayerDetail, ReadsTheRecordOrItsRefusal) {
    const PlayerDetailRecord shown = PlayerDetailRecord::from(Value::parse(R"([1,
        {"uid": "10007", "ujob": "3", "sex": "2", "ulv": "41", "uname": "Brynn", "zhanli": "98765",
         "cname": "", "nowchid": "3"},
        {"horse": "9", "ep": "26|100,26|20"},
        [{"eid": "5", "etype": "7", "euser": "2"}]])"));
    EXPECT_TRUE(shown.succeeded);
    EXPECT_EQ(shown.uid, 10007);
    EXPECT_EQ(shown.zhanli, "98765");
    EXPECT_EQ(shown.horse, 9);
    // The horse object's "ep" text does not end up in horseep.
    EXPECT_TRUE(shown.horseep.empty());
    // Type 7 with euser 2 is the second ring; the piece itself is left open by the wildcard.
    EXPECT_THAT(shown.slots, ElementsAre(Pair(WearSlot::secondRing, testing::_)));

    const PlayerDetailRecord refused = PlayerDetailRecord::from(Value::parse(R"([0, "No such player"])"));
    EXPECT_FALSE(refused.succeeded);
    EXPECT_EQ(refused.message, "No such player");
    EXPECT_TRUE(refused.slots.empty());
}

TEST(ClubPosts, MemberActionsByPost) {
    using enum MemberActions;
    const struct {
        int member, viewer;
        MemberActions actions;
    } cases[] = {
        {ClubPost::member, ClubPost::viceLeader, kickOrAppoint},
        {ClubPost::member, ClubPost::leader, kickOrAppoint},
        {ClubPost::member, ClubPost::member, none},
        {ClubPost::viceLeader, ClubPost::leader, demoteOrHandOver},
        {ClubPost::viceLeader, ClubPost::viceLeader, none},
        {ClubPost::leader, ClubPost::leader, none},
        {ClubPost::member, 0, none},
    };
    // The viewer's post must be above the member's for an action to appear, and equal posts give
    // none. A viewer with post 0 gets none either.
    for (const auto& [member, viewer, actions] : cases)
        EXPECT_EQ(memberActions(member, viewer), actions) << viewer << " viewing " << member;
}

} // namespace
} // namespace kestrel
