/*
 * Drives the bag page by taps: selling, locking, filtering, buying room, rerolling, using items
 * and buying from offer cards. A test fills the stored player, calls enter(), taps through the
 * widgets, and compares the screen, the commands sent and the local model. Many tests end with
 * expectInStepWithServer(), because the client applies a reply to its own copy of the player,
 * which must still match the stored one. Server replies can be scripted, refused or held back, and
 * this has to be arranged before the tap that sends the command.
 */
#include "contracts/bag.h"
#include "contracts/mercenary.h"
#include "model/Model.h"
#include "tests/journeys/Dressing.h"

namespace kestrel {
namespace {

using namespace dressing;

struct Bag : Journey {
    void enter(int level = 30) {
        enterAtLevel(player, level);
        player.tap("btn_bag");
    }
};

TEST_F(Bag, SellingAColourKeepsTheLockedPieceAndClearsTheFullMark) {
    // Room for four and four pieces given below make the bag exactly full, which is what brings up
    // the full mark.
    player.set("bag", 4);
    const Whole kept = give(player, sword(20, Quality::green));
    give(player, sword(10, Quality::green));
    give(player, sword(15, Quality::green));
    const Whole blue = give(player, sword(10, Quality::blue));
    enter();
    EXPECT_TRUE(player.isShown("img_max_bag"));

    tapAll({cell(kept), "btn_lock"});
    EXPECT_EQ(player.text("lbl_lock"), "Unlock");
    player.tap("btn_close");
    EXPECT_TRUE(player.isShown(cell(kept) + "/img_locked"));

    // This button sells the green pieces at once without asking. Two of the three go and the
    // locked one stays, which leaves 2 of 4 places taken.
    tapAll({"btn_sellmul", "btn_star_1"});
    EXPECT_THAT(listed(player, "scv_equipList"), ElementsAre(blue, kept));
    EXPECT_EQ(player.text("bag_capacity"), "2/4");
    EXPECT_FALSE(player.isShown("img_max_bag"));
    EXPECT_FALSE(game().dialogs.isShowing());
    expectInStepWithServer(player);
}

TEST_F(Bag, ALockedPieceIsNotSoldAndAnOrangeOneOnlyAfterAsking) {
    const Whole locked = give(player, sword(20, Quality::green), lock);
    // The luck of 2 comes back as two blessing oils when the piece is sold.
    const Whole orange = give(player, sword(20, Quality::orange), [](EquipRecord& piece) { piece.luck = 2; });
    enter();

    tapAll({cell(locked), "btn_sell"});
    EXPECT_TRUE(player.toasted("Unlock this piece"));
    tapAll({cell(orange), "btn_sell", "btn_cancel"});
    // Neither the locked piece nor the cancelled sale reached the server, so both are stopped on
    // the client.
    EXPECT_THAT(player.sent("sellEquip"), IsEmpty());

    tapAll({cell(orange), "btn_sell", "btn_yes"});
    EXPECT_THAT(listed(player, "scv_equipList"), ElementsAre(locked));
    EXPECT_EQ(game().model.inventory.getItemCount(ItemId::blessingOil), 2);
    expectInStepWithServer(player);
}

TEST_F(Bag, ALateLockReplyGoesToThePieceThatWasSent) {
    const Whole first = give(player, sword(20, Quality::green));
    const Whole second = give(player, sword(20, Quality::blue));
    enter();
    player.tap(cell(first));

    // The lock command's reply is held while another card opens. The driver must stop waiting for
    // replies in the meantime, or the taps below could not go on.
    player.server().holdReplies();
    player.setAwaitsReplies(false);
    tapAll({"btn_lock", "btn_close", cell(second)});
    player.server().releaseReplies();
    player.setAwaitsReplies(true);
    player.settle();

    // The open card shows the second piece, which is still unlocked, so its button must go on
    // offering the lock. The flag belongs to the first piece.
    EXPECT_EQ(player.text("lbl_lock"), "Lock");
    EXPECT_TRUE(user().findEquip(first)->islock);
    expectInStepWithServer(player);
}

// Enchanted, jewelled and strengthened pieces outrank quality, which is why three white swords of
// level 5 stand before the purple one. Quality comes next, then level, as the two blue swords
// show.
TEST_F(Bag, ListsThePreciousFirstAndFiltersUntilItIsOpenedAgain) {
    const Whole plain = give(player, sword(10, Quality::blue));
    const Whole higher = give(player, sword(20, Quality::blue));
    const Whole purple = give(player, sword(5, Quality::purple));
    const Whole strengthened =
        give(player, sword(5, Quality::white), [](EquipRecord& piece) { piece.uplv = 1; });
    const Whole jewelled =
        give(player, sword(5, Quality::white), [](EquipRecord& piece) { piece.gemstr = "101"; });
    const Whole artifact = give(player, sword(5, Quality::white), enchant);
    // A worn piece is neither listed nor counted: it would be a third blue one, yet the filter
    // button says two.
    give(player, sword(30, Quality::blue), putOn);
    enter();
    EXPECT_THAT(listed(player, "scv_equipList"),
                ElementsAre(artifact, jewelled, strengthened, purple, higher, plain));

    player.tap("btn_filter");
    EXPECT_EQ(player.text("btn_star_2"), "Blue ×2");
    player.tap("btn_star_2");
    EXPECT_THAT(listed(player, "scv_equipList"), ElementsAre(higher, plain));
    // Under a filter the label counts the listed pieces, so it shows 2 although six are in the
    // bag.
    EXPECT_EQ(player.text("bag_capacity"), "2/60");

    // Leaving the page and coming back clears the filter.
    tapAll({"btn_main", "btn_bag"});
    EXPECT_THAT(listed(player, "scv_equipList"), SizeIs(6));
}

TEST_F(Bag, ALargeBagBuildsOnlyTheCellsAndRowsNearTheView) {
    player.set("bag", 250);
    for (int count = 0; count < 250; ++count)
        give(player, sword(10, Quality::green));
    enter();
    // Cells are built as the view needs them. The bound of 32 is far below 250, so a list that
    // built everything at once would fail here.
    EXPECT_LE(listed(player, "scv_equipList").size(), 32);

    game().contract<BagContract>().doOpenRonglianEquip();
    EXPECT_LE(listed(player, "equip_list").size(), 20);
    auto& list = dynamic_cast<ListView&>(player.widget("equip_list"));
    // Reaching the end makes the list build more rows, which moves the end further away, so one
    // scroll is not enough. Rows once built stay, and all 250 are there at last.
    while (!list.atEnd())
        list.scrollToEnd();
    EXPECT_THAT(listed(player, "equip_list"), SizeIs(250));
}

TEST_F(Bag, BuysRoom) {
    // One purchase adds ten places, from 200 to 210, and the diamonds set below have to cover its
    // price.
    player.set("bag", 200);
    player.set("ug", 150);
    enter();
    player.tap("btn_buycap");
    EXPECT_TRUE(player.sees("Purchases left: 5"));
    player.tap("btn_yes");
    EXPECT_EQ(player.text("bag_capacity"), "0/210");
    expectInStepWithServer(player);
}

TEST_F(Bag, RerollingAWornPieceShowsItsNewAttributesAndWearsItAgain) {
    const Whole worn = give(player, sword(20, Quality::orange), putOn);
    enter();
    game().dialogs.showDialog(route::EquipDetail{*user().findEquip(worn)});
    const std::string before = player.text("pnl_equip_props");
    // A worn piece cannot be sold from its card.
    EXPECT_FALSE(player.isShown("btn_sell"));
    // Clears the commands sent so far, so that the single setEquip2 expected below can only come
    // from the reroll.
    player.forgetCommands();

    player.tap("btn_xilian");
    EXPECT_NE(player.text("pnl_equip_props"), before);
    EXPECT_THAT(player.sent("setEquip2"), SizeIs(1));
    // The attributes on the client must be those the server rolled, not merely different from the
    // old ones.
    EXPECT_EQ(user().findEquip(worn)->pstr, stored().equips.at(worn).pstr);
}

TEST_F(Bag, ACardOffersWhatThePiecesLevelAndQualityAllow) {
    // The cases sit on both sides of each limit. A green piece can be rerolled from level 10 but
    // not at 9, the lock appears between 15 and 16, and the free label goes between 35 and 36.
    const struct {
        int lv;
        int star;
        std::vector<std::string> shown;
    } cases[] = {{9, Quality::green, {}},
                 {10, Quality::green, {"btn_xilian", "lbl_free"}},
                 {15, Quality::white, {"btn_up"}},
                 {16, Quality::white, {"btn_lock", "btn_up"}},
                 {35, Quality::blue, {"btn_lock", "btn_up", "btn_xilian", "lbl_free"}},
                 {36, Quality::blue, {"btn_lock", "btn_up", "btn_xilian"}}};
    const auto shownFor = [this](const route::EquipDetail& card) {
        game().dialogs.showDialog(card);
        player.settle();
        // Hidden names are erased without reordering the rest, and the vectors are compared in
        // order, so each case must name its widgets in the order used here.
        std::vector<std::string> names{"btn_lock", "btn_up", "btn_xilian", "lbl_free", "btn_sq_pass"};
        std::erase_if(names, [this](const std::string& name) { return !player.isShown(name); });
        return names;
    };
    enter();
    for (const auto& test : cases) {
        // The template is of level 30 throughout. The piece's own lv is overwritten, and it is
        // what the card goes by.
        const Whole eid = give(player, sword(30, test.star), [&](EquipRecord& piece) { piece.lv = test.lv; });
        EXPECT_EQ(shownFor({*user().findEquip(eid)}), test.shown) << test.lv;
    }

    const EquipRecord artifact = *user().findEquip(give(player, sword(30, Quality::orange), enchant));
    EXPECT_THAT(shownFor({artifact}), Contains("btn_sq_pass"));
    // The mere presence of the map, even an empty one, makes it another player's card, on which
    // none of the actions is offered.
    EXPECT_THAT(shownFor({artifact, std::map<int, EquipRecord>{}}), IsEmpty()) << "another player's";
    EXPECT_FALSE(player.isShown("btn_sell") || player.isShown("btn_share"));
}

TEST_F(Bag, AMedalTokenLeadsOnToThePrayerAndKeepsItsCard) {
    player.set("item:54", 1);
    enter();
    // The reply has to be in place before the tap on the use button asks for it. Its 3600 seconds
    // appear as "1h".
    answerNext(player, "getpetHtime", "[1, 3600]");
    tapAll({"btn_item", "cell_item_54", "btn_use"});
    EXPECT_EQ(player.text("lbl_freetime"), "1h");
    // The prayer opens over the item card, which is still there underneath.
    EXPECT_TRUE(game().dialogs.isShowing("ItemDetail"));
}

TEST_F(Bag, GemBagsOpenFromTheirCardUntilNoneIsLeft) {
    player.set("item:12", 8);
    player.set("item:7", 5);
    enter();
    player.tap("btn_item");
    // Item 7 is owned but has no cell on the item page.
    EXPECT_FALSE(player.isShown("cell_item_7"));

    tapAll({"cell_item_12", "btn_one"});
    EXPECT_THAT(player.text("pnl_frame/item_img"), HasSubstr("×7"));
    // Drops the toast of the single bag opened above, so that the seven counted below all come
    // from the second tap.
    player.toasts().clear();
    player.tap("btn_ten");
    player.wait(1);

    // Opening ten takes what is left when there are fewer: 8 minus 1 leaves 7, and the command
    // asks for 7.
    EXPECT_THAT(player.sent("openGem"), ElementsAre("[12,1]", "[12,7]"));
    EXPECT_THAT(player.toasts(), testing::AllOf(SizeIs(7), testing::Each(HasSubstr("Received a Lv.1"))));
    // With the last bag gone, the card closes itself and the cell disappears.
    EXPECT_FALSE(game().dialogs.isShowing());
    EXPECT_FALSE(player.isShown("cell_item_12"));
    expectInStepWithServer(player);
}

TEST_F(Bag, ShardsMakeAnArtifactAndATicketABossChallenge) {
    // Nineteen shards pay for one artifact but not for a second, so the same taps succeed first
    // and are refused afterwards.
    player.set("item:4", 19);
    player.set("item:11", 1);
    enter();
    tapAll({"btn_item", "cell_item_11", "btn_use", "btn_close"});
    EXPECT_EQ(user().pvb, stored().pvb);

    tapAll({"cell_item_4", "btn_build"});
    EXPECT_TRUE(player.sees("1-star artifact"));
    tapAll({"btn_close", "cell_item_4", "btn_build"});
    EXPECT_TRUE(player.sees("Not enough"));
    EXPECT_FALSE(game().dialogs.isShowing());
    expectInStepWithServer(player);
}

TEST_F(Bag, ItemsThatCannotBeUsedYetSaySoAndKeepTheirCard) {
    const std::map<int, std::pair<std::string, std::string>> cases{
        {101, {"btn_gem", "Lv.30"}}, {55, {"btn_build", "20 Medal Shards"}}, {56, {"btn_build", "60 Ore"}}};
    // One level below the 30 that the gem's refusal names.
    enter(29);
    for (const auto& [item, attempt] : cases) {
        // The cards are opened directly, without giving the player the items.
        game().dialogs.showDialog(route::ItemDetail{item, true});
        player.settle();
        player.tap(attempt.first);
        EXPECT_TRUE(player.toasted(attempt.second)) << item;
        EXPECT_TRUE(game().dialogs.isShowing("ItemDetail"));
    }
}

TEST_F(Bag, ARefusalIsToastedAndChangesNothing) {
    const Whole piece = give(player, sword(20, Quality::green));
    player.set("item:11", 1);
    player.set("item:12", 1);
    player.set("item:15", 1);
    player.set("item:54", 1);
    player.set("ug", 100); // else the room's price offers a top-up and nothing is sent
    enter();
    // The order matters. The openGem attempt switches to the item page, and the three after it tap
    // item cells without switching again. An attempt ends with the close button where the card
    // stays open after a refusal.
    const std::vector<std::pair<std::string, std::vector<std::string>>> attempts{
        {"lockEquip", {cell(piece), "btn_lock", "btn_close"}},
        {"resetEquip", {cell(piece), "btn_xilian", "btn_close"}},
        {"sellEquip", {cell(piece), "btn_sell"}},
        {"sellEquipByStar", {"btn_sellmul", "btn_star_1", "btn_close"}},
        {"buyBag", {"btn_buycap", "btn_yes"}},
        {"openGem", {"btn_item", "cell_item_12", "btn_one", "btn_close"}},
        {"useItem", {"cell_item_11", "btn_use", "btn_close"}},
        {"getskill", {"cell_item_15", "btn_use", "btn_close"}},
        {"getpetHtime", {"cell_item_54", "btn_use", "btn_close"}}};

    for (const auto& [command, taps] : attempts) {
        SCOPED_TRACE(command);
        // Every attempt expects the same text, so a toast left from the one before would let a
        // missing refusal pass.
        player.toasts().clear();
        refuseNext(player, command);
        tapAll(taps);
        EXPECT_TRUE(player.toasted(refusal));
        expectInStepWithServer(player);
    }
}

TEST_F(Bag, ATemplateCardBuysUnlessItShowsASuit) {
    constexpr int suitSword = 110841;
    // A shop of another server may offer what our data lacks: the card shows its id.
    constexpr int unknownTemplate = 4999;
    enter();
    std::vector<int> bought;
    // The suit's card only closes, so its id never reaches the list of bought ones. The template
    // without data can still be bought.
    for (const int ceid : {suitSword, sword(5, Quality::white), unknownTemplate}) {
        game().dialogs.showDialog(
            route::EquipBriefDetail{ceid, 0, ShopOffer{[&] { bought.push_back(ceid); }}});
        player.settle();
        EXPECT_EQ(player.text("btn_buy"), ceid == suitSword ? "Close" : "Buy");
        if (ceid == unknownTemplate) {
            EXPECT_THAT(player.text("txt_details"), HasSubstr("4999"));
        }
        player.tap("btn_buy");
        EXPECT_FALSE(game().dialogs.isShowing());
    }
    EXPECT_THAT(bought, ElementsAre(sword(5, Quality::white), unknownTemplate));
}

TEST_F(Bag, AnExchangeIsAppliedAfterItsCardHasClosed) {
    player.set("item:7", 40);
    enter();
    Whole told = 0;
    // Generic because the two offers are of different types. The reply is scripted first, since
    // the tap on the buy button sends the command.
    const auto buy = [&](const auto& offer, const std::string& command, const std::string& payload) {
        answerNext(player, command, payload);
        game().dialogs.showDialog(route::ItemDetail{.itemid = ItemId::skillBook, .offer = offer});
        player.settle();
        player.tap("btn_buy");
    };

    // The price of 30 is taken from the 40 honour held, which leaves 10. The one book here and the
    // two from the club add up to 3.
    buy(HonourOffer{5, [&](Whole id) { told = id; }}, "buyHonorShop",
        R"([1, {"itemid": 15, "count": 1, "price": 30, "buyeid": 5}, 30])");
    buy(ClubOffer{9}, "buyClub", R"([1, {"itemid": 15, "count": 2}])");
    EXPECT_EQ(told, 5);
    // The item's id goes first, then the offer's.
    EXPECT_THAT(player.sent("buyClub"), ElementsAre("[15,9]"));
    EXPECT_EQ(user().userItems.get(ItemId::honour), 10);
    EXPECT_EQ(user().userItems.get(ItemId::skillBook), 3);
}

} // namespace
} // namespace kestrel
