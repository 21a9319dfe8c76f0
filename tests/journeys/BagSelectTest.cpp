/*
 * Opens the chooser through BagContract for wearing, melting down and the other purposes, and
 * checks which pieces it lists, in what order, and what a tap does. Each test stores its pieces
 * first, then logs in with enterAtLevel(), then opens the chooser. The ids returned by give()
 * identify the pieces from then on, both in the expected lists and in the widget names that row()
 * and cell() build.
 */
#include "contracts/bag.h"
#include "tests/journeys/Dressing.h"

namespace kestrel {
namespace {

using namespace dressing;
using Chooser = Journey;

TEST_F(Chooser, OffersWhatFitsTheSlotBestFirstAndWearsOrTakesOff) {
    const auto ring = [](int level, int job = JobId::warrior) {
        return equipKind(EquipType::ring, level, 4, job);
    };
    // The value 2 puts this ring in the second ring slot, so it is no candidate for that slot and
    // goes back to the bag when another ring replaces it.
    const Whole worn = give(player, ring(20), [](EquipRecord& piece) { piece.euser = 2; });
    const Whole worse = give(player, ring(10));
    // The template belongs to the mage, but the piece's own ejob decides, so the warrior may wear
    // it.
    const Whole forAnyJob =
        give(player, ring(40, JobId::mage), [](EquipRecord& piece) { piece.ejob = JobId::any; });
    // The player is level 30, so 45 is 15 levels above him and is refused, while the level 40
    // ring, exactly 10 above, can still be worn.
    const Whole tooHigh = give(player, ring(45));
    // This ring and the sword after it are decoys of the wrong job and the wrong type. Their ids
    // are not kept because neither may be listed.
    give(player, ring(30, JobId::mage));
    give(player, sword(30, Quality::orange));
    enterAtLevel(player, 30);
    player.tap("btn_bag");

    game().contract<BagContract>().doOpenSelectEquip(heroWearer, WearSlot::secondRing);
    player.settle();
    EXPECT_THAT(listed(player, "equip_list"), ElementsAre(tooHigh, forAnyJob, worse));
    EXPECT_TRUE(player.isShown(row(tooHigh) + "/img_thebest"));
    // The first button belongs to the top row, which holds the ring that is too high: such a piece
    // is listed, and refused only when tapped.
    player.tap(*game().contract<BagContract>().getFirstEqupButton());
    EXPECT_TRUE(player.toasted("10 levels above"));

    // In this chooser the row's sell button puts the piece on.
    player.tap(row(forAnyJob) + "/btn_sell");
    EXPECT_EQ(user().userEquip.get(WearSlot::secondRing), forAnyJob);
    EXPECT_TRUE(player.isShown(cell(worn)));

    game().contract<BagContract>().doOpenSelectEquip(heroWearer, WearSlot::secondRing);
    player.settle();
    player.tap("btn_dis");
    EXPECT_EQ(user().wornPiece(WearSlot::secondRing), nullptr);
    expectInStepWithServer(player);

    // With no boots to offer, a message takes the list's place and the first button is null, so a
    // caller has to check it.
    game().contract<BagContract>().doOpenSelectEquip(heroWearer, EquipType::boots);
    EXPECT_TRUE(player.isShown("lbl_message"));
    EXPECT_EQ(game().contract<BagContract>().getFirstEqupButton(), nullptr);
}

TEST_F(Chooser, TicksAtMostSixAndNeverALockedPiece) {
    const Whole locked = give(player, sword(5, Quality::white), lock);
    std::vector<Whole> plain;
    // Levels 10 to 40 in steps of 5 make seven swords, one more than may be ticked.
    for (int level = 10; level <= 40; level += 5)
        plain.push_back(give(player, sword(level, Quality::white)));
    enterAtLevel(player, 30);
    game().contract<BagContract>().doOpenRonglianEquip();
    player.settle();
    EXPECT_FALSE(player.isShown(row(locked) + "/chk_box"));

    for (const Whole eid : plain)
        player.tap(row(eid));
    EXPECT_EQ(player.text("lbl_count"), "6/6");
    // With six ticked, the seventh row loses its box. Unticking one row below brings it back.
    EXPECT_FALSE(player.isShown(row(plain.back()) + "/chk_box"));
    player.tap(row(plain.front()) + "/chk_box");
    EXPECT_TRUE(player.isShown(row(plain.back()) + "/chk_box"));

    // Opening the chooser again drops the earlier ticks.
    game().contract<BagContract>().doOpenRonglianEquip();
    EXPECT_EQ(player.text("lbl_count"), "0/6");
}

TEST_F(Chooser, EachPurposeHasItsOwnCandidates) {
    constexpr int suitSword = 110841;
    const Whole artifact = give(player, sword(20, Quality::orange), enchant);
    const Whole spareArtifact = give(player, sword(10, Quality::orange), enchant);
    const Whole lockedArtifact = give(player, sword(5, Quality::orange), [](EquipRecord& piece) {
        enchant(piece);
        lock(piece);
    });
    const Whole worn = give(player, sword(40, Quality::orange), putOn);
    const Whole suit = give(player, suitSword);
    const Whole orange = give(player, sword(45, Quality::orange));
    const Whole helmet = give(player, equipKind(EquipType::helmet, 30, Quality::green));
    const Whole jewelled =
        give(player, sword(5, Quality::white), [](EquipRecord& piece) { piece.gemstr = "101"; });
    enterAtLevel(player, 30);
    BagContract& bag = game().contract<BagContract>();

    // The automatic pick leaves out the enchanted, locked, worn and jewelled pieces, and puts the
    // green helmet ahead of the orange sword.
    EXPECT_THAT(bag.pickRonglianEquip(), ElementsAre(helmet, orange, suit));
    // The pick leaves out the target itself and the locked piece. The list opened next does show
    // the locked one, so the two sets of candidates differ.
    EXPECT_THAT(bag.pickTunshi(artifact), ElementsAre(spareArtifact));
    bag.doOpenTunshi(artifact);
    EXPECT_THAT(listed(player, "equip_list"), ElementsAre(lockedArtifact, spareArtifact));
    bag.doOpenChuanchengEquip(artifact);
    // Only swords are offered, without the enchanted ones, and the helmet is missing. Of the
    // order, only the worn piece's place at the front is checked.
    EXPECT_THAT(listed(player, "equip_list"), testing::UnorderedElementsAre(worn, suit, orange, jewelled));
    EXPECT_EQ(listed(player, "equip_list").front(), worn);

    Whole material = 0;
    bag.doOpenMakeSuitOrange(suitSword, [&](Whole eid) { material = eid; });
    player.settle();
    // A worn piece may serve as material. The orange sword of level 45 has the same quality as
    // this one of level 40, yet it is not offered.
    EXPECT_THAT(listed(player, "equip_list"), ElementsAre(worn));
    player.tap("btn_sell");
    EXPECT_EQ(material, worn);
}

} // namespace
} // namespace kestrel
