/*
 * Checks the player's state as server replies change it: level and experience, what a new login
 * clears, suits and upgrade levels from worn pieces, activation counters, discounts and the
 * step-by-step hint guides. The fixture tests feed JSON to the user object and read results back
 * from it and the model around it. The guides need no fixture: they are loaded with steps, asked
 * for a plan at a level and then advanced.
 */
#include "model/Model.h"
#include "tests/model/ModelFixture.h"

namespace kestrel {
namespace {

using testing::ElementsAre;
using Player = ModelFixture;

TEST_F(Player, AppliesARecordAndTellsHowTheLevelChanged) {
    cfg.cfg_userlv.put(14, {14, 100, 300});
    user.init();
    // The first record after init sets the level and so counts as a change, but not as a rise.
    LevelChange change = user.applyUinfo(json(R"({"ulv": "14", "uexp": 150, "sex": "2", "nowchid": "x"})"));
    EXPECT_TRUE(change.changed() && !change.rose() && !change.rowMissing);
    EXPECT_EQ(user.usex, Sex::female);
    // The row spans 100 to 300, so 150 is 50 of 200, or 25 percent.
    EXPECT_EQ(user.expPercent(), 25);
    EXPECT_EQ(std::pair(user.levelExp(), user.levelExpSpan()), std::pair(Whole{50}, Whole{200}));
    EXPECT_FALSE(user.applyUinfo(json(R"({"ulv": 14})")).changed());

    change = user.applyUinfo(json(R"({"ulv": 16, "uexp": 900, "guide": "4"})"));
    // Going from 14 to 16 passes 15, which therefore counts as reached, while the starting level
    // 14 does not. Level 16 has no row, hence rowMissing and 0 percent below.
    EXPECT_TRUE(change.roseTo(15) && !change.roseTo(14) && change.rowMissing);
    EXPECT_EQ(user.newPlayerGuideStage, 4);
    EXPECT_EQ(user.expPercent(), 0);

    // A record's experience can be anything at all.
    user.applyUinfo(json(R"({"ulv": 14, "uexp": -9223372036854775808})"));
    // Subtracting the row's lower bound of 100 would overflow here, so the result stops at the
    // smallest Whole.
    EXPECT_EQ(user.levelExp(), std::numeric_limits<Whole>::min());
}

TEST_F(Player, NothingButTheAccountOutlivesTheLogin) {
    user.server = ServerEntry::from(json(R"({"index": "3"})"));
    user.uidkey = "key";
    user.OnHorse = true;
    user.zhanli = 50;
    loadPartners();
    inventory.addEquipToBag(piece(1, EquipType::weapon, 5));
    model.hero.applyGetSkill(json("[1, []]"));
    model.hero.chatLink.emplace();
    model.hero.notePower();

    model.resetLogin();
    EXPECT_EQ(user.server.value().index, 3);
    EXPECT_EQ(user.uidkey, "key");
    EXPECT_FALSE(user.OnHorse);
    EXPECT_EQ(inventory.bagNum(), 0);
    EXPECT_FALSE(model.marks.isNew(heroWearer, EquipType::weapon));
    EXPECT_FALSE(model.hero.optionSkill() || model.hero.chatLink || model.partners.curPartner());
    user.zhanli = 80;
    // The first power noted after the reset reports no gain, even though 80 differs from the 50
    // noted before it.
    EXPECT_EQ(model.hero.notePower(), 0);
}

TEST_F(Player, SuitAndWholeBodyLevelNeedEverySlot) {
    // The expectations in the loop hold before the slot is dressed. The whole-body level stays 0
    // until the last slot is filled, but the suit is complete once the slots up to clothes are, so
    // the second bracer and second ring do not matter to it.
    for (const int slot : WearSlot::all) {
        EXPECT_EQ(user.getEquipMinUpLv(), 0);
        EXPECT_EQ(user.wornSuit().has_value(), slot > EquipType::clothes);
        EquipRecord worn = piece(slot, typeOfSlot(slot), 40);
        worn.uplv = 20 - slot;
        // A necklace with ismain 0 does not break the suit of 3.
        worn.ismain = slot == EquipType::necklace ? 0 : 3;
        dressHero(slot, worn);
    }
    // The level is the lowest uplv worn, 20 - 10 in the last slot.
    EXPECT_EQ(user.getEquipMinUpLv(), 10);
    EXPECT_EQ(user.wornSuit(), 3);

    // The pieces were given their slot number as eid, so the type constant works as the id to
    // remove.
    inventory.removeEquipFromBag(EquipType::belt);
    EXPECT_EQ(user.getEquipMinUpLv(), 0);
    EXPECT_EQ(user.suitEquiped(*user.wornPiece(EquipType::weapon)), 4);
}

TEST_F(Player, CountsSuitActivationsAndDiscounts) {
    cfg.cfg_vip.put(0, {.tzfree = 2});
    const std::pair<const char*, std::array<int, 3>> cases[] = {
        {"[1, 0, 3, 1]", {0, 1, 1}}, {R"([1, 0, "1", 0])", {1, 0, 0}}, {"[0, 0, 9, 9]", {1, 0, 0}}};
    // The third element is the number of activations used: 3 against the 2 free ones leaves none
    // free and one bought. The refused last reply must leave the previous counters alone.
    for (const auto& [reply, counters] : cases) {
        user.applySuitCondition(json(reply));
        EXPECT_EQ((std::array{user.userSuitFreeActivate, user.userSuitBuyActivate, user.isSuitActivating}),
                  counters);
    }
    user.applyDiscount(json("79"));
    EXPECT_EQ(user.discountpic.PartnerGetPet, 7);
    // An empty reply puts the value back to 10 instead of keeping the 7.
    user.applyDiscount({});
    EXPECT_EQ(user.discountpic.PartnerGetPet, 10);
}

TEST(HintGuides, PlansByStepAndLevel) {
    const struct {
        const char* type;
        int step, level;
        std::vector<std::string> marks;
        bool dialog;
    } cases[] = {
        {"boss", 0, 1, {"battle", "quickbattle"}, true},
        {"boss", 1, 4, {}, false},
        {"boss", 1, 5, {"role", "horse", "horseUp"}, true},
        {"boss", 2, 1, {"main", "shop"}, true},
        {"boss", 3, 14, {}, false},
        {"boss", 5, 15, {}, true},
        {"boss", 6, 99, {}, false},
        {"partner", 0, 14, {}, false},
        {"partner", 0, 15, {"partner"}, false},
        {"delequipnew", 0, 1, {"delequipnew"}, false},
        {"delequipnew", 1, 1, {}, false},
        {"skill", 0, 99, {}, false},
    };
    // Steps can wait for a level: boss step 1 plans nothing at 4 and its marks at 5. Marks and
    // dialog are independent, as boss step 5 has a dialog without marks and partner the reverse.
    for (const auto& [type, step, level, marks, dialog] : cases) {
        SCOPED_TRACE(fmt::format("{} step {} level {}", type, step, level));
        HintGuides guides;
        // Before load nothing is due, whatever the level.
        EXPECT_FALSE(guides.isDue(type, level));
        guides.load(Value(Json::Object{{type, step}}));
        EXPECT_EQ(guides.plan(type, level).marks, marks);
        EXPECT_EQ(guides.plan(type, level).showsDialog, dialog);
    }
}

TEST(HintGuides, AdvanceToTheirLastStep) {
    HintGuides guides;
    EXPECT_THAT(guides.load(Value::parse(R"({"boss": "5", "club": 0, "partner": "0", "map": 1})")),
                ElementsAre("partner"));
    // Club reaches 1 on its first advance, and the second must not carry it further.
    for (const char* type : {"boss", "boss", "club", "club"})
        guides.advance(type);
    EXPECT_EQ(guides.step("boss"), GUIDE_BOSS_MAX_STEP);
    EXPECT_EQ(guides.step("club"), 1);
}

} // namespace
} // namespace kestrel
