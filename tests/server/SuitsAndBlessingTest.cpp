#include "model/ForgeRules.h"
#include "tests/server/TestRealm.h"

#include <gmock/gmock.h>

namespace kestrel::server {
namespace {

constexpr int orangeLevel40Plate = 18084, suitLevel40Plate = 180841;
constexpr int purpleLevel40Plate = 18083, orangeLevel45Plate = 18094, orangeLevel40Sword = 11084;

struct Suits : testing::Test {
    Suits() {
        realm.set("ulv", 40);
        for (const int stone : {ItemId::redSuitStone, ItemId::yellowSuitStone, ItemId::blueSuitStone})
            realm.set(fmt::format("item:{}", stone), 20);
    }

    TestRealm realm;
};

TEST_F(Suits, ASuitPieceIsForgedOnlyOnAnOrangePieceOfItsTemplateAndLevel) {
    for (const int wrong : {purpleLevel40Plate, orangeLevel45Plate, orangeLevel40Sword})
        EXPECT_TRUE(realm.refuses("taoZhuangEquip", suitLevel40Plate, realm.give(wrong))) << wrong;
    const Whole material = realm.give(orangeLevel40Plate);
    EXPECT_TRUE(realm.refuses("taoZhuangEquip", orangeLevel40Plate, material));
    EXPECT_TRUE(realm.refuses("taoZhuangEquip", 999991, material));
    EXPECT_TRUE(realm.refuses("taoZhuangEquip", suitLevel40Plate,
                              realm.server.giveEquipment("other", orangeLevel40Plate)));
    realm.set("item:52", 11);
    EXPECT_TRUE(realm.refuses("taoZhuangEquip", suitLevel40Plate, material));
}

TEST_F(Suits, TheMaterialMayBeWornAndGivesWayToTheSuitPieceInTheBag) {
    const Whole material = realm.give(orangeLevel40Plate);
    realm.server.edit(TestRealm::account, [&](Player& player) { player.equips.at(material).euser = 1; });
    const Value reply = realm.ask("taoZhuangEquip", suitLevel40Plate, material);
    ASSERT_TRUE(reply.succeeded());

    const EquipRecord forged = EquipRecord::from(reply[2]);
    EXPECT_EQ(reply[6].whole(), forged.eid);
    const Player player = realm.player();
    EXPECT_FALSE(player.equips.contains(material));
    ASSERT_TRUE(player.equips.contains(forged.eid));
    EXPECT_EQ(player.equips.at(forged.eid).ismain, 1);
    EXPECT_EQ(player.equips.at(forged.eid).euser, 0);
    const SuitCostRow& cost = tables().cfg_tz.at(suitLevel40Plate);
    EXPECT_THAT((std::array{reply[3].whole(), reply[4].whole(), reply[5].whole()}),
                testing::ElementsAre(cost.red, cost.yellow, cost.blue));
    EXPECT_EQ(player.items.at(ItemId::yellowSuitStone), 20 - cost.yellow);
}

struct Blessings : testing::Test {
    Blessings() : piece(realm.give(orangeLevel40Sword)) {
        realm.set("item:16", 100);
        realm.set("item:17", 100);
    }

    void setLuck(int luck) {
        realm.server.edit(TestRealm::account, [&](Player& player) { player.equips.at(piece).luck = luck; });
    }
    int luck() { return realm.player().equips.at(piece).luck; }
    Whole held(int item) { return realm.player().items[item]; }

    TestRealm realm;
    Whole piece;
};

TEST_F(Blessings, EachAttemptCostsItsMaterialsAndTheServerRollsTheLuck) {
    EXPECT_EQ(realm.ask("upLuck", piece)[1].integer(), 1);
    EXPECT_EQ(luck(), 1);
    EXPECT_EQ(held(16), 99);
    EXPECT_EQ(held(17), 100);

    // A high blessing never costs luck; a normal one from 2 on sometimes does.
    std::set<int> outcomes;
    for (int attempt = 0; attempt < 40; ++attempt) {
        setLuck(8);
        const int outcome = realm.ask("upLuckH", piece)[1].integer();
        EXPECT_EQ(luck(), outcome == 1 ? 9 : 8);
        setLuck(8);
        outcomes.insert(realm.ask("upLuck", piece)[1].integer());
    }
    EXPECT_THAT(outcomes, testing::Contains(3));
    EXPECT_EQ(held(17), 60);
    EXPECT_EQ(held(16), 19);
}

TEST_F(Blessings, RefusesAPieceAtTheMostLuckAndAShortageOfEitherMaterial) {
    setLuck(mostLuck);
    EXPECT_TRUE(realm.refuses("upLuck", piece));
    setLuck(5);
    realm.set("item:17", 0);
    EXPECT_TRUE(realm.refuses("upLuckH", piece));
    realm.set("item:16", 0);
    EXPECT_TRUE(realm.refuses("upLuck", piece));
    EXPECT_TRUE(realm.refuses("upLuck", realm.server.giveEquipment("other", orangeLevel40Sword)));
}

} // namespace
} // namespace kestrel::server
