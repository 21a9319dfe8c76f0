/*
 * Checks putting medals into a mercenary's slots, replacing them and taking them off, all through
 * one request that names the mercenary, the medal's pid and the slot. Medals are first granted
 * inside a server call, and their pids carry over into the requests. Both the reply and the stored
 * medal records are checked, since each medal itself remembers who wears it and where.
 */
#include "server/game/Medals.h"
#include "server/game/Mercenaries.h"
#include "tests/server/TestRealm.h"

#include <gmock/gmock.h>

namespace kestrel::server {
namespace {

constexpr Whole leader = mercenaryId(JobId::leader);

Whole grant(TestRealm& realm, int cpid, int auraid = 0) {
    Whole pid = 0;
    realm.server.act(TestRealm::account, [&](Call& call) { pid = grantMedal(call, cpid, auraid).pid; });
    return pid;
}

TEST(ServerMedalSlots, AMedalReplacesTheOneInItsSlotAndRaisesItsMercenary) {
    TestRealm realm;
    realm.set("ulv", 20);
    const Whole first = grant(realm, 201), better = grant(realm, 205, 203);
    ASSERT_TRUE(realm.ask("setPetZr", leader, first, 2).succeeded());

    const Value reply = realm.ask("setPetZr", leader, better, 2);
    ASSERT_TRUE(reply.succeeded());
    EXPECT_EQ(reply[4].size(), 1);
    EXPECT_EQ(reply[4][1]["pid"].whole(), better);
    EXPECT_EQ(reply[4][1]["pettype"].integer(), 2);
    EXPECT_EQ(parseProps(reply[3].text()).get(Props::EXTRA_CC_DMG_RATE), 300);
    EXPECT_EQ(realm.player().medals.at(first).partnerid, 0);

    // A pid of 0 empties the slot. The medal stays with the player, but its slot number returns to
    // 0 and the figure in the reply drops.
    const Value off = realm.ask("setPetZr", leader, 0, 2);
    EXPECT_LT(off[5].whole(), reply[5].whole());
    EXPECT_EQ(off[4].size(), 0);
    EXPECT_EQ(realm.player().medals.at(better).pettype, 0);
}

TEST(ServerMedalSlots, WhatNoMercenaryMayWearIsRefused) {
    TestRealm realm;
    realm.set("ulv", 20);
    const Whole leaders = grant(realm, 203), warriors = grant(realm, 103);
    // The first medal goes on successfully, which gives the next refusal its cause: a medal in
    // slot 1 cannot also go into slot 2.
    ASSERT_TRUE(realm.ask("setPetZr", leader, leaders, 1).succeeded());
    EXPECT_TRUE(realm.refuses("setPetZr", leader, leaders, 2)) << "worn already";
    EXPECT_TRUE(realm.refuses("setPetZr", leader, warriors, 2)) << "another job's";
    EXPECT_TRUE(realm.refuses("setPetZr", leader, 999, 2)) << "none of the player's";
    EXPECT_TRUE(realm.refuses("setPetZr", leader, leaders + 1, 5)) << "no such slot";
    EXPECT_TRUE(realm.refuses("setPetZr", 7, leaders, 1)) << "no such mercenary";
    // Below the required level even emptying a slot is refused, though the same kind of request
    // succeeds at level 20.
    realm.set("ulv", 14);
    EXPECT_TRUE(realm.refuses("setPetZr", leader, 0, 1));
}

} // namespace
} // namespace kestrel::server
