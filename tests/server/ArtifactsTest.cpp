/*
 * Plays the artifact commands against a practice realm and compares replies and stored player with
 * amounts worked out from the rule tables. The fixture gives a level 50 hero ample gold and edits
 * pieces straight into the stored player, so a test can start from any state. One test checks what
 * a devour costs, feeds and returns, the next what it refuses, the last how prestige buys a forged
 * artifact.
 */
#include "engine/base/Strings.h"
#include "model/ArtifactRules.h"
#include "model/ForgeRules.h"
#include "server/game/Equipment.h"
#include "tests/server/TestRealm.h"

#include <gtest/gtest.h>

namespace kestrel::server {
namespace {

constexpr int orangeLevel50Sword = 11104, purpleLevel50Sword = 11103, orangeLevel60Sword = 11124;
constexpr int level50Helmet = 12100, suitSword = 112041;

struct Artifacts : testing::Test {
    Artifacts() {
        realm.set("ulv", 50);
        realm.set("ucoin", 10'000'000);
    }

    // The edit goes through the server, so the commands asked later see the changed piece. Fields
    // that the change leaves alone keep what the template gave them.
    Whole give(int templateId, const std::function<void(EquipRecord&)>& change) {
        const Whole eid = realm.give(templateId);
        realm.server.edit(realm.account, [&](Player& player) { change(player.equips.at(eid)); });
        return eid;
    }
    Whole giveArtifact(int advp = 52, Whole advexp = 0) {
        return give(orangeLevel50Sword, [&](EquipRecord& piece) {
            piece.advp = advp;
            piece.advexp = advexp;
            // Comes last because the level is worked out from the piece as it stands by then.
            piece.advlv = artifactLevelAt(piece);
        });
    }
    // Takes a fresh copy of the player into the fixture so that the returned reference outlives
    // the call. The next call replaces that copy, so don't hold a reference across two calls.
    const EquipRecord& stored(Whole eid) {
        player_ = realm.player();
        return player_.equips.at(eid);
    }

    TestRealm realm;
    Player player_;
};

TEST_F(Artifacts, ADevourFeedsTheArtifactAndGivesBackWhatTheEatenCarried) {
    const Whole artifact = giveArtifact();
    const Whole strengthened = give(orangeLevel50Sword, [](EquipRecord& piece) {
        piece.advp = 53;
        piece.advexp = 4;
        piece.uplv = 2;
        piece.luck = 1;
    });
    const Whole suit = give(suitSword, [](EquipRecord& piece) { piece.advp = 14052; });
    // Must be read before the devour, which removes the piece from the bag.
    const Whole stones = stonesSpentOn(tables(), stored(strengthened));
    const SuitCostRow& recipe = tables().cfg_tz.at(suitSword);

    const Value reply = realm.ask("upAdvp", artifact, fmt::format("{},{}", strengthened, suit));
    ASSERT_TRUE(reply.succeeded()) << reply.dump();
    // Each eaten piece counts its own advexp plus one: 4 + 1 for the strengthened sword and 0 + 1
    // for the suit sword. The price is 5000 * 50 for each of these 6 points, 1,500,000 in all.
    const Whole gold = (5 + 1) * 5000 * 50;
    EXPECT_EQ(reply[3].whole(), gold);
    EXPECT_EQ(reply[4].whole(), stones);
    // A suit piece gives back half of each stone in its recipe; the whole-number division drops
    // the odd one.
    EXPECT_EQ(reply[5].whole(), recipe.red / 2);
    EXPECT_EQ(reply[6].whole(), recipe.yellow / 2);
    EXPECT_EQ(reply[7].whole(), recipe.blue / 2);
    // The one point of luck on the strengthened sword comes back as one blessing oil.
    EXPECT_EQ(reply[8].whole(), 1);
    // The same 6 points that were paid for, added to an artifact that began at 0, which is enough
    // for level 3.
    EXPECT_EQ(reply[2]["advexp"].whole(), 6);
    EXPECT_EQ(reply[2]["advlv"].integer(), 3);

    const Player after = realm.player();
    EXPECT_EQ(after.ucoin, 10'000'000 - gold);
    EXPECT_EQ(owned(after, ItemId::strengtheningStone), stones);
    EXPECT_EQ(owned(after, ItemId::blessingOil), 1);
    EXPECT_EQ(owned(after, ItemId::redSuitStone), recipe.red / 2);
    EXPECT_FALSE(after.equips.contains(strengthened));
    EXPECT_FALSE(after.equips.contains(suit));
    EXPECT_EQ(after.equips.at(artifact).advlv, 3);
}

TEST_F(Artifacts, ADevourIsRefusedWholeForAnyPieceItMayNotEat) {
    const Whole artifact = giveArtifact(), fodder = giveArtifact(54, 3);
    const Whole plain = give(level50Helmet, [](EquipRecord&) {});
    const Whole jewelled = give(orangeLevel50Sword, [](EquipRecord& piece) {
        piece.advp = 55;
        piece.sock = 1;
        piece.gemstr = "101";
    });
    const Whole locked = give(orangeLevel50Sword, [](EquipRecord& piece) {
        piece.advp = 55;
        piece.islock = true;
    });
    const Whole worn = give(orangeLevel50Sword, [](EquipRecord& piece) {
        piece.advp = 55;
        piece.euser = 1;
    });
    // Seven are one list too long. At one point each they would cost 1,750,000, well within the
    // purse, so gold is not what stops them.
    std::vector<std::string> seven;
    for (int n = 0; n < 7; ++n)
        seven.push_back(std::to_string(giveArtifact(56)));

    // In order: nothing, the artifact itself, a good piece beside a plain one, a jewelled, a
    // locked and a worn one, the same piece twice, an unknown id and the seven.
    for (const std::string& eaten :
         {std::string(), std::to_string(artifact), fmt::format("{},{}", fodder, plain),
          std::to_string(jewelled), std::to_string(locked), std::to_string(worn),
          fmt::format("{},{}", fodder, fodder), std::string("404"), join(seven, ",")})
        EXPECT_TRUE(realm.refuses("upAdvp", artifact, eaten)) << eaten;
    EXPECT_TRUE(realm.refuses("upAdvp", plain, std::to_string(fodder)));

    // One coin short of the 1,000,000 that a piece with 3 advexp costs.
    realm.set("ucoin", (3 + 1) * 5000 * 50 - 1);
    EXPECT_TRUE(realm.refuses("upAdvp", artifact, std::to_string(fodder)));
}

TEST_F(Artifacts, PrestigeForgesTheOfferedTemplateAsAnArtifactOfItsTypesAttributes) {
    realm.set("item:8", 12'000);
    const std::vector<const EquipRow*> offer = specialForgeOffer(tables(), 50, JobId::warrior);
    ASSERT_EQ(offer.size(), EquipType::all.size());
    // The weapon takes 10,000 of the 12,000 prestige and the last piece of the offer the 2,000
    // left, so the third order finds none.
    const EquipRow& weapon = *offer.front();

    const Value reply = realm.ask("dazaoAdv2Equip", weapon.eid);
    ASSERT_TRUE(reply.succeeded()) << reply.dump();
    const EquipRecord& forged = stored(reply[2]["eid"].whole());
    EXPECT_EQ(forged.ceid, weapon.eid);
    EXPECT_EQ(forged.advp, 14052);
    EXPECT_EQ(forged.advlv, 1);
    EXPECT_EQ(owned(realm.player(), ItemId::prestige), 2'000);

    ASSERT_TRUE(realm.ask("dazaoAdvEquip", offer.back()->eid).succeeded());
    EXPECT_EQ(owned(realm.player(), ItemId::prestige), 0);
    EXPECT_TRUE(realm.refuses("dazaoAdvEquip", weapon.eid)) << "no prestige left";

    // Filled up again so that the refusals below are not for want of prestige.
    realm.set("item:8", 12'000);
    for (const int templateId : {orangeLevel60Sword, suitSword, purpleLevel50Sword, 0})
        EXPECT_TRUE(realm.refuses("dazaoAdvEquip", templateId)) << templateId;
    realm.set("bag", 0);
    EXPECT_TRUE(realm.refuses("dazaoAdvEquip", weapon.eid)) << "a full bag";
}

} // namespace
} // namespace kestrel::server
