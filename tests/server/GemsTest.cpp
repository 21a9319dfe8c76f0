/*
 * Checks what gem commands charge and what they refuse: upgrading a gem, making one from ore,
 * opening a socket and setting a gem in it. Stocks are set to amounts that run out during the
 * test, so the refusals also show the prices. A gem's item id is its colour times 100 plus its
 * level: 103 is colour 1 at level 3, and 601 is colour 6 at level 1.
 */
#include "server/game/Wallet.h"
#include "tests/server/TestRealm.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace kestrel::server {
namespace {

constexpr int level30Sword = 11060, level25Sword = 11050;

TEST(ServerGems, AnUpgradeSpendsTheTablesGemsAndTheHighestLevelHasNone) {
    TestRealm realm;
    realm.set("ucoin", 5'000);
    realm.set("item:103", 2);
    realm.set("item:108", 9);
    EXPECT_TRUE(realm.refuses("upGemZr", "103"));
    // Two were too few; of four one is left, so an upgrade takes three.
    realm.set("item:103", 4);
    EXPECT_EQ(realm.ask("upGemZr", "103")[2].integer(), 104);
    EXPECT_EQ(owned(realm.player(), 103), 1);
    EXPECT_EQ(owned(realm.player(), 104), 1);
    EXPECT_EQ(realm.player().ucoin, 5'000) << "gems are the whole price";
    // One 103 is too few, 108 is the highest level although nine are held, 109 does not exist and
    // 56 is ore.
    for (const char* gem : {"103", "108", "109", "56"})
        EXPECT_TRUE(realm.refuses("upGemZr", gem)) << gem;
}

TEST(ServerGems, OreMakesALevelOneGemOfTheColourAsked) {
    TestRealm realm;
    // A gem takes 60 ore: 125 leaves 65 after the first and 5 after the second, too few for a
    // third.
    realm.set("item:56", 125);
    const Value made = realm.ask("mixGem", 6);
    EXPECT_EQ(made[2].integer(), 601);
    EXPECT_EQ(made[3].integer(), 1);
    EXPECT_EQ(made[4].integer(), 60);
    for (const int colour : {0, 7})
        EXPECT_TRUE(realm.refuses("mixGem", colour)) << colour;
    realm.ask("mixGem", 1);
    EXPECT_TRUE(realm.refuses("mixGem", 1));
    EXPECT_EQ(owned(realm.player(), 56), 5);
}

TEST(ServerGems, ASocketCostsAHammerOrThirtyDiamondsAndTakesOnlyItsColour) {
    TestRealm realm;
    realm.set("item:41", 1);
    realm.set("ug", 30);
    // Refused for the sword's level, as the hammer and the diamonds are both at hand.
    EXPECT_TRUE(realm.refuses("openSock", realm.give(level25Sword)));
    const Whole sword = realm.give(level30Sword);
    // The hammer is spent first and the 30 diamonds on the next call; then neither is left.
    EXPECT_EQ(realm.ask("openSock", sword)[4][1]["itemid"].integer(), ItemId::copperHammer);
    EXPECT_EQ(realm.ask("openSock", sword)[4][1]["count"].integer(), 30);
    EXPECT_TRUE(realm.refuses("openSock", sword));

    const int colour = realm.player().equips.at(sword).sock1;
    // The next colour, with 6 going round to 1, so it differs from the socket's and stays within 1
    // to 6.
    const int fitting = ItemId::gem(colour, 2), other = ItemId::gem(colour % 6 + 1, 2);
    realm.set(fmt::format("item:{}", fitting), 1);
    realm.set(fmt::format("item:{}", other), 1);
    EXPECT_TRUE(realm.refuses("offGem", sword));
    EXPECT_TRUE(realm.refuses("onGem", sword, other));
    realm.ask("onGem", sword, fitting);
    EXPECT_EQ(realm.player().equips.at(sword).gemstr, std::to_string(fitting));
    realm.ask("offGem", sword);
    EXPECT_EQ(realm.player().equips.at(sword).gemstr, "0");
    EXPECT_EQ(owned(realm.player(), fitting), 1);
}

} // namespace
} // namespace kestrel::server
