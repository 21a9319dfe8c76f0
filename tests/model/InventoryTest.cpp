/*
 * Checks what enters and leaves the player's bag: the login reply, amounts of goods, equipment and
 * sales. Replies are arrays whose first element tells success; on a refusal the stored goods must
 * stay as they were. Inventory writes to the shared User, which the tests read back, and announces
 * through the events whose toasts the fixture collects. Amounts with a field of their own, such as
 * gold, go there and not into userItems.
 */
#include "model/Model.h"
#include "tests/model/ModelFixture.h"

#include <limits>

namespace kestrel {
namespace {

using namespace EquipType;
using testing::ElementsAre;
using Bag = ModelFixture;

TEST_F(Bag, FilesTheLoginReplyWithoutMarks) {
    EXPECT_FALSE(inventory.fileBag(json(R"([0, "Busy", [{"itemid": 4, "count": 1}]])")));
    EXPECT_THAT(toasts, ElementsAre("Busy"));
    EXPECT_TRUE(user.userItems.empty());

    // The wearer decides where a piece goes: euser 1 and 2 are the hero's two ring slots, and
    // euser 501 with euser2 2 is the guard's second bracer. Worn pieces take no room, so bagNum
    // counts just eid 4.
    inventory.fileBag(json(R"([1,
        [{"eid": "1", "etype": "7", "euser": "1"}, {"eid": 2, "etype": 7, "euser": 2},
         {"eid": 3, "etype": 6, "euser": 501, "euser2": 2}, {"eid": 4, "etype": 1, "ceid": 11090}],
        [{"itemid": "3", "count": "20"}],
        [{"pid": 8, "plv": 2}, {"pid": 9, "partnerid": 501, "pettype": 4}]])"));
    // Stones in s1 count along with those in the bag: 20 + 5 gives 25.
    user.s1 = 5;
    EXPECT_EQ(user.userEquip, (WornSlots{{ring, 1}, {WearSlot::secondRing, 2}}));
    EXPECT_EQ(user.userPartnerEquip.get(guardId), (WornSlots{{WearSlot::secondBracer, 3}}));
    EXPECT_EQ(user.userEquips.at(4).ename, "Sword");
    EXPECT_EQ(inventory.bagNum(), 1);
    EXPECT_EQ(inventory.getItemCount(ItemId::strengtheningStone), 25);
    EXPECT_TRUE(user.souls.get(2).contains(8));
    EXPECT_EQ(user.userPartnerSouls.get(guardId).at(4).pid, 9);
    EXPECT_FALSE(model.marks.isNew(heroWearer, weapon));
}

TEST_F(Bag, RoutesAmountsAndKeepsThemInRange) {
    int reloads = 0;
    events.levelReached.connect(lifetime, [&] { ++reloads; });
    user.ulvExpMax = 10;
    // The ids 0 and -1 are dropped, and 1, 2 and 5 are routed past userItems. Item 5 brings the
    // experience to 9, one short of the level.
    inventory.addItemArr({{1, 50}, {2, 7}, {5, 9}, {3, 20}, {0, 5}, {-1, 5}}, false);
    // Taking 50 of 20 stops at 0 and keeps the entry, which is why userItems still holds {3, 0}.
    inventory.reduceItem(ItemId::strengtheningStone, 50);
    inventory.reduceItem(ItemId::gold, 8);
    EXPECT_EQ(user.ucoin, 42);
    EXPECT_EQ(user.userItems, (ZeroMap<int, Whole>{{3, 0}}));
    EXPECT_EQ(reloads, 0);
    EXPECT_TRUE(toasts.empty());

    inventory.addUserExp(1);
    EXPECT_EQ(reloads, 1);
    // The sum stops at the largest Whole instead of wrapping round.
    inventory.addUserUg(std::numeric_limits<Whole>::max());
    EXPECT_EQ(user.ug, std::numeric_limits<Whole>::max());
}

TEST_F(Bag, CreditsAndAnnouncesAWholeListWhateverIsUnknown) {
    // An unknown name must not stop the rest of the list. For equipment the count is the piece
    // itself; the toasts show level 43 as 40 and level 2 as 5.
    inventory.addItemArr(json(R"([{"itemid": "99", "count": "2"},
        {"itemid": 6, "count": {"eid": 1, "ceid": 5, "etype": 6, "lv": 43, "star": 4}},
        {"itemid": 6, "count": {"eid": 2, "etype": 1, "lv": 2, "advp": 5}},
        {"itemid": 6, "count": {"eid": 3, "etype": 1, "lv": 5, "advp": 2005}}])"));
    EXPECT_THAT(toasts, ElementsAre("获得错误的道具名称*2", "获得40级橙色护腕L", "获得5级神器武器",
                                    "获得5级双属性神器武器"));
    // Each toast overwrites the colour, so this is the colour of the last one.
    EXPECT_EQ(toastColor, (Rgb{255, 0, 0}));
    EXPECT_EQ(inventory.getItemCount(99), 2);
    EXPECT_EQ(user.userEquips.at(1).ename, "错误装备");
    EXPECT_TRUE(inventory.isFull());
}

TEST_F(Bag, SaleByColourKeepsWhatThePlayerCaresFor) {
    // Eight green belts, of which the first alone stays as made. The others are worn, an artifact,
    // strengthened, set with a gem, blessed, of another colour or locked, and each of these
    // reasons must be enough to keep a piece.
    std::vector<EquipRecord> pieces;
    for (Whole eid = 1; eid <= 8; ++eid)
        pieces.emplace_back(piece(eid, belt, 5)).star = Quality::green;
    pieces[1].euser = 1;
    pieces[2].advp = 13;
    pieces[3].uplv = 1;
    pieces[4].gemstr = "101";
    pieces[5].luck = 1;
    pieces[6].star = Quality::blue;
    for (const EquipRecord& each : pieces)
        inventory.addEquipToBag(each);
    inventory.setLocked(8, true);

    inventory.doDoSellMulti(json(R"([0, "No"])"), Quality::green);
    EXPECT_EQ(user.userEquips.size(), 8U);
    inventory.doDoSellMulti(json(R"([1, "30", 2, 1])"), Quality::green);
    EXPECT_EQ(user.userEquips.size(), 7U);
    EXPECT_EQ(user.findEquip(1), nullptr);
    EXPECT_EQ(user.ucoin, 30);
    EXPECT_THAT(toasts, ElementsAre("No", "共卖出1件 获得30金币 2强化石"));
}

TEST_F(Bag, OnlyAGemInASocketKeepsAPieceFromTheSale) {
    // A 0 stands for an empty socket, so "0,405" holds a gem in the second one while "0,0" holds
    // none.
    for (const auto& [gems, held] : std::vector<std::pair<std::string, bool>>{
             {"", false}, {"0", false}, {"0,0", false}, {"101", true}, {"0,405", true}}) {
        EquipRecord jewelled = piece(1, belt, 5);
        jewelled.sock = 2;
        jewelled.gemstr = gems;
        EXPECT_EQ(jewelled.isSoldInBulk(), !held) << gems;
    }
}

TEST_F(Bag, SellsOnePiece) {
    inventory.addEquipToBag(piece(1, belt, 5));
    // A refused sale shows a text of its own, not the one in the reply, and leaves the piece in
    // the bag.
    inventory.doSellEquip(1, json(R"([0, "!"])"));
    EXPECT_EQ(inventory.roomLeft(), 2);
    inventory.doSellEquip(1, json("[1, 30, 2, 1]"));
    EXPECT_EQ(inventory.roomLeft(), 3);
    EXPECT_EQ(user.ucoin, 30);
    EXPECT_EQ(user.userItems, (ZeroMap<int, Whole>{{3, 2}, {16, 1}}));
    EXPECT_THAT(toasts, ElementsAre("卖出装备失败!", "获得 30金币 2强化石 1祝福油"));
}

TEST_F(Bag, HasAWeaponOnlyIfTheHeroCouldPutItOn) {
    dressHero(weapon, piece(1, weapon, 5));
    // Neither the weapon already worn nor one for a mage counts for a warrior; one for any job
    // does.
    inventory.addEquipToBag(piece(2, weapon, 5, JobId::mage));
    EXPECT_FALSE(inventory.hasWeapon());
    inventory.addEquipToBag(piece(3, weapon, 5, JobId::any));
    EXPECT_TRUE(inventory.hasWeapon());
}

} // namespace
} // namespace kestrel
