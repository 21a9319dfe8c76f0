/*
 * Checks the path of a piece of equipment from the bag to a wearer. Adding or updating a piece can
 * mark slots where it would be better; the wardrobe turns a wish to wear or take off into a server
 * request, and the change to what is worn follows from the reply. The tests read the queued orders
 * as text and answer the latest one by hand. Bag, marks, wardrobe and user all belong to the
 * fixture's one model, so an action on one shows up in the others.
 */
#include "model/Model.h"
#include "tests/model/ModelFixture.h"

namespace kestrel {
namespace {

using namespace EquipType;
using testing::ElementsAre;
using testing::IsEmpty;
using WearSlot::secondBracer;
using WearSlot::secondRing;

class Wearing : public ModelFixture {
protected:
    std::vector<int> markedSlots(int wearer) const {
        std::vector<int> slots;
        for (const int slot : WearSlot::all)
            if (model.marks.isShown(wearer, slot))
                slots.push_back(slot);
        return slots;
    }

    // Command and parameters are joined, as in setEquip2[2,7,2], so one comparison covers both. No
    // order gives an empty string.
    std::string lastRequest() const {
        return orders.empty() ? "" : orders.back().command() + Json(orders.back().parameters()).dump();
    }

    // Plays the server for the latest order only. False means either that nothing was sent or that
    // apply did not accept the reply.
    bool answer(std::string_view reply) {
        return !orders.empty() && wardrobe.apply(orders.back(), json(reply));
    }

    // The base class is constructed first, so model exists when this reference is bound.
    Wardrobe& wardrobe = model.wardrobe;
};

TEST_F(Wearing, NewPiecesMarkTheWorseSlotThenTheOtherThenTheMercenary) {
    loadPartners();
    dressHero(bracer, piece(1, bracer, 20));
    dressHero(secondBracer, piece(2, bracer, 10));
    // Made with 5, this piece is worse than both worn bracers and marks nothing.
    inventory.addEquipToBag(piece(3, bracer, 5, JobId::any));
    EXPECT_THAT(markedSlots(heroWearer), IsEmpty());

    inventory.addEquipToBag(piece(4, bracer, 30));
    // The weakest worn bracer, the 10 in the second slot, is marked first.
    EXPECT_THAT(markedSlots(heroWearer), ElementsAre(secondBracer));
    inventory.addEquipToBag(piece(5, bracer, 30));
    // An equal second find goes to the other slot, as the first is already spoken for; a third is
    // then offered to the mercenary.
    EXPECT_THAT(markedSlots(heroWearer), ElementsAre(bracer, secondBracer));
    EXPECT_THAT(markedSlots(JobId::warrior), IsEmpty());

    inventory.addEquipToBag(piece(6, bracer, 30));
    inventory.addEquipToBag(piece(7, bracer, 30, JobId::leader));
    EXPECT_THAT(markedSlots(JobId::warrior), ElementsAre(bracer));
    EXPECT_THAT(markedSlots(JobId::leader), IsEmpty());
}

TEST_F(Wearing, UnlockingMercenariesMarksTheirSlotsQuietly) {
    for (const Whole eid : {1, 2})
        inventory.addEquipToBag(piece(eid, ring, 5, JobId::mage));
    EXPECT_THAT(markedSlots(JobId::mage), IsEmpty());

    // Connected after the rings were added, so just the unlocking is held to silence.
    events.betterPieceFound.connect(lifetime, [](int) { ADD_FAILURE() << "the bottom bar was told"; });
    loadPartners();
    model.marks.showOpenNewParnter();
    // Two rings are in the bag, so both ring slots get a mark.
    EXPECT_THAT(markedSlots(JobId::mage), ElementsAre(ring, secondRing));
}

TEST_F(Wearing, HeroReplacesAPieceOnlyWhenTheServerAgrees) {
    loadPartners();
    dressHero(secondRing, piece(1, ring, 10));
    EquipRecord better = piece(2, ring, 20);
    better.star = Quality::green;
    better.score = 9;
    inventory.addEquipToBag(better, false);
    model.marks.showNewEquipTips(heroWearer, secondRing);

    wardrobe.wear(heroWearer, secondRing, 2);
    // The parameters are eid, type and which of the pair: slot secondRing travels as type 7 with
    // 2.
    ASSERT_EQ(lastRequest(), "setEquip2[2,7,2]");
    EXPECT_TRUE(orders.back().showXilian);
    // The warrior's mark is there before the server has replied.
    EXPECT_THAT(markedSlots(JobId::warrior), ElementsAre(ring));
    // A refusal shows its message and leaves the old ring worn.
    EXPECT_FALSE(answer(R"([0, "No"])"));
    EXPECT_EQ(user.userEquip.get(secondRing), 1);
    EXPECT_THAT(toasts, ElementsAre("No"));

    // The second element lists properties as id|value and the third carries the new power. Both
    // pieces change together: the new one gets euser 2 and the old one 0.
    EXPECT_TRUE(answer(R"([1, "12|40", {"zhanli": "321"}])"));
    EXPECT_EQ(user.wornPiece(secondRing)->euser, 2);
    EXPECT_EQ(user.findEquip(1)->euser, 0);
    EXPECT_EQ(user.userEquipProps.get(Props::CC_LEVEL), 40);
    EXPECT_EQ(user.zhanli, 321);
    EXPECT_THAT(markedSlots(heroWearer), IsEmpty());

    wardrobe.takeOff(heroWearer, secondRing);
    // Taking off is the same command with eid 0.
    ASSERT_EQ(lastRequest(), "setEquip2[0,7,2]");
    EXPECT_FALSE(orders.back().showXilian);
    answer(R"([1, ""])");
    EXPECT_EQ(inventory.bagNum(), 2);
    // This reply had no user record, so the power of 321 stays.
    EXPECT_EQ(user.zhanli, 321);
}

TEST_F(Wearing, MercenaryThatIsNotShownIsDressedAndUpdated) {
    loadPartners();
    inventory.addEquipToBag(piece(1, bracer, 46), false);
    // One level short for this piece: the wish is turned down locally with a toast and no request
    // goes out. At 40 the same call passes.
    user.ulv = 39;
    wardrobe.wear(JobId::warrior, secondBracer, 1);
    EXPECT_THAT(toasts, ElementsAre("无法穿比佣兵等级高10级的装备"));
    EXPECT_TRUE(orders.empty());

    user.ulv = 40;
    wardrobe.wear(JobId::warrior, secondBracer, 1);
    // A mercenary's request starts with the partner's id; the rest has the hero's order of eid,
    // type and which of the pair.
    ASSERT_EQ(lastRequest(), "setPartnerEquipZr[501,1,6,2]");
    answer(R"([1, "26|80", 0, "150"])");
    EXPECT_EQ(user.partnerPiece(guardId, secondBracer)->euser2, 2);
    // The power belongs to the mercenary that was dressed, not to the one on display, whose 90
    // must not change.
    EXPECT_EQ(model.partners.find(guardId)->zhanli, 150);
    EXPECT_EQ(model.partners.curPartner()->zhanli, 90);

    orders.clear();
    // Updating a piece that is worn sends the wearing request again for the same wearer and slot.
    inventory.updateEquip(*user.findEquip(1));
    EXPECT_EQ(lastRequest(), "setPartnerEquipZr[501,1,6,2]");
    EXPECT_THAT(markedSlots(heroWearer), IsEmpty());
    wardrobe.takeOff(JobId::warrior, secondBracer);
    // Taken off the mercenary, the bracer is a candidate for the hero's empty slot, with no reply
    // needed first.
    EXPECT_THAT(markedSlots(heroWearer), ElementsAre(bracer));
}

TEST_F(Wearing, UpdatedPieceIsWornAgainOrMarked) {
    dressHero(secondBracer, piece(1, bracer, 10));
    EquipRecord strengthened = piece(1, bracer, 10);
    // The updated record still says it is worn as the second bracer, and the request repeats that
    // slot.
    strengthened.euser = 2;
    strengthened.uplv = 1;
    inventory.updateEquip(strengthened);
    ASSERT_EQ(lastRequest(), "setEquip2[1,6,2]");
    answer(R"([1, ""])");
    EXPECT_EQ(inventory.bagNum(), 0);
    EXPECT_EQ(user.wornPiece(secondBracer)->ename, "Sword");
    EXPECT_GT(user.wornPiece(secondBracer)->upscore, 0);

    // An update for a piece the player does not have must not add it to the bag.
    inventory.updateEquip(piece(2, belt, 10));
    EXPECT_EQ(inventory.bagNum(), 0);
    inventory.addEquipToBag(piece(2, belt, 10), false);
    // Added with false, the belt left no mark to rely on; the update is what marks it.
    inventory.updateEquip(piece(2, belt, 10));
    EXPECT_THAT(markedSlots(heroWearer), ElementsAre(belt));
}

TEST_F(Wearing, APieceThatGoesWhileWornLeavesItsSlotForTheServerToTakeOff) {
    loadPartners();
    dressHero(secondBracer, piece(1, bracer, 10));
    inventory.removeEquipFromBag(1);
    // The piece is gone at once, while the slot's stored id is checked to be 0 after the server's
    // reply.
    EXPECT_EQ(user.wornPiece(secondBracer), nullptr);
    ASSERT_EQ(lastRequest(), "setEquip2[0,6,2]");
    answer(R"([1, "26|0"])");
    EXPECT_EQ(user.userEquip.get(secondBracer), 0);

    user.ulv = 40;
    inventory.addEquipToBag(piece(2, belt, 30), false);
    wardrobe.wear(JobId::warrior, belt, 2);
    answer(R"([1, "26|80", 0, "150"])");
    inventory.removeEquipFromBag(2);
    EXPECT_EQ(user.partnerPiece(guardId, belt), nullptr);
    EXPECT_EQ(lastRequest(), "setPartnerEquipZr[501,0,3,1]");

    orders.clear();
    // Nobody wears the piece any more, so removing it again must not send a second request.
    inventory.removeEquipFromBag(2);
    EXPECT_TRUE(orders.empty());
}

} // namespace
} // namespace kestrel
