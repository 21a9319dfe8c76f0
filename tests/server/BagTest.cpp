/*
 * Asks the bag commands for sales, room, item use and rerolls, mostly at the edge where they begin
 * to refuse. Each test has its own realm, so counts and allowances start afresh.
 */
#include "tests/server/TestRealm.h"

#include <gmock/gmock.h>

namespace kestrel::server {
namespace {

constexpr int whiteSword = 11010;
constexpr int orangeSword = 11014;
constexpr int blueSwordOfLevel40 = 11082;

TEST(ServerBag, SellsNothingThatIsWornLockedOrSomeoneElses) {
    TestRealm realm;
    const Whole worn = realm.give(whiteSword);
    const Whole locked = realm.give(whiteSword);
    // Owned, unworn and unlocked, so the refusal to sell by star is due to the orange quality and
    // not to an empty choice.
    realm.give(orangeSword);
    realm.server.edit(TestRealm::account, [&](Player& player) { player.equips.at(worn).euser = 1; });
    ASSERT_TRUE(realm.ask("lockEquip", locked, 1).succeeded());

    for (const Whole eid : {worn, locked, realm.server.giveEquipment("other", whiteSword)})
        EXPECT_TRUE(realm.refuses("sellEquip", eid));
    EXPECT_TRUE(realm.refuses("sellEquipByStar", Quality::orange));
}

TEST(ServerBag, ChargesForRoomUpToItsLimit) {
    TestRealm realm;
    realm.set("bag", 240);
    // Ten places cost 100 diamonds, so 99 is one short. At 250 places the second purchase fails
    // although 200 diamonds are left.
    realm.set("ug", 99);
    EXPECT_TRUE(realm.refuses("buyBag"));
    realm.set("ug", 300);
    EXPECT_EQ(realm.ask("buyBag")[2]["bag"].integer(), 250);
    EXPECT_TRUE(realm.refuses("buyBag"));
    EXPECT_EQ(realm.player().ug, 200);
}

TEST(ServerBag, UsesOnlyWhatIsOwnedAndUsable) {
    TestRealm realm;
    realm.set("item:12", 2);
    realm.set("item:14", 2);
    realm.set("item:4", 9);
    // Two of item 12 are owned: three are too many, and zero or less is no count. Item 13 was not
    // given, and item 14 is owned but cannot be opened this way.
    for (const auto& [item, count] : {std::pair{12, 3}, {12, 0}, {12, -1}, {13, 1}, {14, 1}})
        EXPECT_TRUE(realm.refuses("openGem", item, count));
    for (const int item : {4, 11, 14})
        EXPECT_TRUE(realm.refuses("useItem", item));

    realm.set("item:4", 10);
    realm.set("bag", 0);
    EXPECT_TRUE(realm.refuses("useItem", 4));
}

TEST(ServerBag, RationsOnlyTheRerollsOfHighPieces) {
    TestRealm realm;
    const Whole high = realm.give(blueSwordOfLevel40);
    for (int used = 0; used < 20; ++used)
        ASSERT_TRUE(realm.ask("resetEquip", high).succeeded());
    // The twenty rerolls are used up here, so the orange sword's success below shows that it does
    // not draw on them.
    EXPECT_TRUE(realm.refuses("resetEquip", high));
    EXPECT_TRUE(realm.ask("resetEquip", realm.give(orangeSword)).succeeded());
    EXPECT_TRUE(realm.refuses("resetEquip", realm.give(whiteSword)));
}

} // namespace
} // namespace kestrel::server
