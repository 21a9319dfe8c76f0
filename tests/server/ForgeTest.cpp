/*
 * Checks the forge from two sides. The price tests call the model's functions directly on pieces
 * made up in place, without a server. The others use a fixture with a hero of level 50, plenty of
 * gold and 1'000 strengthening stones, send the forge's commands and compare the player's stock
 * before and after. Between them they cover strengthening, passing an artifact's points on,
 * smelting and selling, trading materials and forging an offered piece.
 */
#include "model/ForgeRules.h"
#include "server/game/Equipment.h"
#include "tests/server/TestRealm.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace kestrel::server {
namespace {

// The last three digits are twice the level: 11100 is a sword of level 50 and 12100 a helmet of
// level 50.
constexpr int level5Sword = 11010, level50Sword = 11100, level60Sword = 11120, level50Helmet = 12100;

struct Forge : testing::Test {
    Forge() {
        realm.set("ulv", 50);
        realm.set("ucoin", 10'000'000);
        realm.set("item:3", 1'000);
    }

    // Gives a piece and then changes its record on the server, for states that would otherwise
    // take many commands to reach, such as a worn or locked piece.
    Whole give(int templateId, const std::function<void(EquipRecord&)>& change) {
        const Whole eid = realm.give(templateId);
        realm.server.edit(realm.account, [&](Player& player) { change(player.equips.at(eid)); });
        return eid;
    }
    // The points in advp are what make a piece an artifact here; a piece given plainly has none to
    // pass on.
    Whole giveArtifact() {
        return give(level50Sword, [](EquipRecord& piece) { piece.advp = 52; });
    }

    TestRealm realm;
};

// A level 50 piece can be strengthened five times: from 4 there is a next step, from 5 there is
// none. For level 5 a tenth rounds down to 0, so not even the first is offered.
TEST(ForgePrices, StrengtheningEndsAtATenthOfTheLevelAndRoundsItsDiscountDown) {
    const auto sword = [](int ceid, int uplv) { return EquipRecord{.ceid = ceid, .etype = 1, .uplv = uplv}; };
    EXPECT_FALSE(nextStrengthening(tables(), sword(level5Sword, 0)));
    EXPECT_TRUE(nextStrengthening(tables(), sword(level50Sword, 4)));
    EXPECT_FALSE(nextStrengthening(tables(), sword(level50Sword, 5)));
    EXPECT_EQ(nextStrengthening(tables(), sword(level50Sword, 0), 700)->gold, 232'499);
}

TEST(ForgePrices, InheritanceCostsMoreOnlyUpwards) {
    struct Case {
        int from, to, advp, advexp, discount;
        Whole price;
    };
    // The discount counts ten-thousandths: 500 takes 5 percent off 175'000 and leaves 166'250.
    // With far more advp the price doubles to 350'000. Without advexp, or towards a piece of lower
    // level, it stays at 25'000.
    for (const Case& c : {Case{level50Sword, level60Sword, 52, 3, 0, 175'000},
                          Case{level50Sword, level60Sword, 52, 3, 500, 166'250},
                          Case{level50Sword, level60Sword, 14052, 3, 0, 350'000},
                          Case{level50Sword, level60Sword, 52, 0, 0, 25'000},
                          Case{level60Sword, level50Sword, 52, 3, 0, 25'000}}) {
        const EquipRecord artifact{.ceid = c.from, .advp = c.advp, .advexp = c.advexp};
        EXPECT_EQ(inheritancePrice(tables(), artifact, {.ceid = c.to}, c.discount), c.price);
    }
}

TEST_F(Forge, SellingOrSmeltingGivesBackTheStones) {
    const auto stones = [&] { return owned(realm.player(), ItemId::strengtheningStone); };
    const Whole smelted = realm.give(level50Sword), sold = realm.give(level50Sword);
    // One piece is strengthened twice and the other once, for 450 stones together: 125 for a first
    // step and 200 for a second, so 125 + 200 + 125.
    for (const Whole eid : {smelted, smelted, sold})
        ASSERT_TRUE(realm.ask("upEquip", eid).succeeded());
    EXPECT_EQ(stones(), 550);
    // Smelting gives back the 325 stones of both steps, which makes 875. The sale must then return
    // the other 125 besides the stones of its own price.
    EXPECT_EQ(realm.ask("delEquipnew", std::to_string(smelted))[4].whole(), 325);
    realm.ask("sellEquip", sold);
    EXPECT_EQ(stones(), 1'000 + salePrice(tables().cfg_equip.at(level50Sword)).stones);
}

TEST_F(Forge, UnfitPiecesAreRefused) {
    const Whole plain = realm.give(level50Sword), artifact = giveArtifact();
    // A tenth of level 5 is 0, so this sword has no step to take.
    EXPECT_TRUE(realm.refuses("upEquip", realm.give(level5Sword)));
    EXPECT_TRUE(realm.refuses("transAdvp", plain, realm.give(level50Sword)));
    // An heir may not be the artifact itself, nor another artifact, nor a piece of another kind.
    for (const Whole heir : {artifact, giveArtifact(), realm.give(level50Helmet)})
        EXPECT_TRUE(realm.refuses("transAdvp", artifact, heir));

    // The pieces that spoil a request are the same one named twice, an artifact, and pieces that
    // are locked, worn or set with a gem. The plain piece must survive every refusal, as the next
    // round names it again.
    for (const Whole second : {plain, artifact, give(level5Sword, [](EquipRecord& p) { p.islock = true; }),
                               give(level5Sword, [](EquipRecord& p) { p.euser = 1; }),
                               give(level5Sword, [](EquipRecord& p) { p.gemstr = "101"; })})
        EXPECT_TRUE(realm.refuses("delEquipnew", fmt::format("{},{}", plain, second)));

    // The plain piece and as many more as the furnace has slots: one too many.
    std::string seven = std::to_string(plain);
    for (int more = 0; more < furnaceSlots; ++more)
        seven += fmt::format(",{}", realm.give(level5Sword));
    EXPECT_TRUE(realm.refuses("delEquipnew", seven));
}

TEST_F(Forge, ARequestIsAcceptedOnceForOneOfTheOwnMaterial) {
    const int own = realm.ask("getForgeInfonew")[2]["itemid"].integer();
    const int other =
        own == ItemId::forgingMaterials[0] ? ItemId::forgingMaterials[1] : ItemId::forgingMaterials[0];
    // A single one of the own material is exactly the price of a trade, so the stock ends at 0
    // below.
    realm.set(fmt::format("item:{}", own), 1);
    EXPECT_TRUE(realm.refuses("requireList", own));

    const Value request = realm.ask("requireList", other)[2][1];
    ASSERT_EQ(request["myitemid"].integer(), other);
    const Value accepted = realm.ask("changeThings", request["itid"].whole());
    EXPECT_EQ(accepted[2].integer(), other);
    EXPECT_EQ(owned(realm.player(), other), request["count"].whole());
    EXPECT_EQ(owned(realm.player(), own), 0);
    EXPECT_TRUE(realm.refuses("changeThings", request["itid"].whole()));
    EXPECT_EQ(realm.ask("getChangeLog")[2][1]["changeid"].integer(), other);
}

TEST_F(Forge, ForgingChargesTheMaterialsOfTheOfferAndMakingOneChargesThePoints) {
    // Rebuilt from the offer in the reply, so that the model can work out the need on its own and
    // check what the server charged.
    const EquipRecord piece = EquipRecord::from(realm.ask("getForgeEquip")[2][1]);
    EXPECT_TRUE(realm.refuses("dazaoEquip", piece.eid));
    EXPECT_TRUE(realm.refuses("changeItem"));
    // Eleven of each leave a remainder to compare, so a wrong charge shows for each material
    // separately.
    for (const int material : ItemId::forgingMaterials)
        realm.set(fmt::format("item:{}", material), 11);
    ASSERT_TRUE(realm.ask("dazaoEquip", piece.eid).succeeded());
    const std::array<Whole, 3> need = forgingNeed(offerOf(piece), piece.etype);
    for (std::size_t k = 0; k < need.size(); ++k)
        EXPECT_EQ(owned(realm.player(), ItemId::forgingMaterials.at(k)), 11 - need.at(k));
    EXPECT_TRUE(realm.refuses("randEquip", 2)) << "without diamonds";
}

} // namespace
} // namespace kestrel::server
