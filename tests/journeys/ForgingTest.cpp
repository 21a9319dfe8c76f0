/*
 * Plays the forging dialog: making a material from smelting points, trading it for the others,
 * forging, re-rolling the offer for diamonds and requesting what is missing. Forging stores
 * materials, points and diamonds before it enters at level 30, and then reads the offer and the
 * own material from the open EquipRonglian screen. A test that needs a certain offer places its
 * getForgeEquip answer before entering, since the dialog asks for it on the way in. Runs that
 * change something are mostly closed by a comparison of client and server.
 */
#include "contracts/GameUI.h"
#include "contracts/forge.h"
#include "model/ForgeRules.h"
#include "model/User.h"
#include "server/game/Mailbox.h"
#include "tests/journeys/Journey.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

struct Forging : Journey {
    // At the forging dialog, with so many smelting points.
    void enterWith(Whole points, Whole diamonds = 0, Whole eachMaterial = 0) {
        // These go into the stored player before the login, so the client receives them with its
        // first record.
        for (const int material : ItemId::forgingMaterials)
            player.set(fmt::format("item:{}", material), eachMaterial);
        player.set("forgepoint", points);
        player.set("ug", diamonds);
        enterAtLevel(player, 30);
        player.tap("img_ronglian");
        player.tap("btn_newequip");
    }
    Whole held(int material) { return user().userItems.get(material); }
    // The one material that this character can make from smelting points; the other two come by
    // trade. It needs the forging screen to have been opened.
    int own() { return game().screens.find<EquipRonglian>()->forgeInfo->itemid; }
    // The reference points into the screen's own list, so a caller copies what it needs before a
    // command replaces the offer. A missing offer throws and so fails the test.
    const EquipRecord& offered(ForgeOffer offer) {
        for (const EquipRecord& piece : game().screens.find<EquipRonglian>()->dazaoequips)
            if (offerOf(piece) == offer)
                return piece;
        throw Error("Nothing is on offer");
    }
    // Accepts the first request on the tab until the player holds as many as the piece needs.
    void tradeFor(int tab, int material, Whole need) {
        // A piece that needs none of the material makes no trade. The trades are paid for with the
        // own material, so enough of it must be made beforehand.
        player.tap(fmt::format("btn_m{}", tab));
        while (held(material) < need)
            player.tap("btn_change#1");
    }
};

TEST_F(Forging, TheOwnMaterialIsMadeTheOthersTradedAndThePieceForged) {
    constexpr int madeTimes = 6;
    // Six times 500 points are 3000, so the six makings below bring the balance to exactly 0.
    enterWith(madeTimes * smeltingPointsPerMaterial);
    // A copy, because forging the piece changes the offer while its ceid is still to be compared.
    const EquipRecord piece = offered(ForgeOffer::orange);
    const std::array<Whole, 3> need = forgingNeed(ForgeOffer::orange, piece.etype);
    EXPECT_EQ(player.text("btn_DazaoAndRequest"), "Request All");

    player.tap("btn_cailiao");
    for (int made = 1; made <= madeTimes; ++made)
        player.tap("btn_dazao1#1");
    EXPECT_TRUE(player.toasted("Smelting points -500"));
    EXPECT_EQ(held(own()), madeTimes);
    EXPECT_EQ(player.text("lbl_ronglian"), "0");
    EXPECT_EQ(stored().forgepoint, 0);

    player.tap("btn_requestlist");
    int tab = 0;
    // The needs follow the order of forgingMaterials, but the own material has no tab, so the tab
    // number moves on only for the others. If the second is the own one, the first is on tab 1 and
    // the third on tab 2.
    for (std::size_t k = 0; k < need.size(); ++k)
        if (ItemId::forgingMaterials.at(k) != own())
            tradeFor(++tab, ItemId::forgingMaterials.at(k), need.at(k));
    // Read after the trades, which spend the own material too, so that the last check sees only
    // what the forging took.
    const Whole ownLeft = held(own());
    player.tap("btn_close");

    player.tap("btn_chengzhuang");
    EXPECT_EQ(player.text("btn_DazaoAndRequest"), "Forge");
    EXPECT_EQ(player.text("lbl_btnname"), "Forge") << "the caption is a label of its own";
    const auto pieces = user().userEquips.size();
    player.tap("btn_DazaoAndRequest");
    EXPECT_EQ(user().userEquips.size(), pieces + 1);
    // The new piece is expected at the highest key of the player's pieces.
    EXPECT_EQ(user().userEquips.rbegin()->second.ceid, piece.ceid);
    // The id gives the place in the needs because the materials' ids follow one another: 62 - 61 =
    // 1, the second need.
    EXPECT_EQ(held(own()), ownLeft - need.at(static_cast<std::size_t>(own() - ItemId::forgingMaterials[0])));
    expectInStepWithServer(player);
}

TEST_F(Forging, AnOrangeHelmetListsOnlyTheTwoMaterialsThatItNeeds) {
    const int helmet = equipKind(EquipType::helmet, 30, Quality::orange);
    answerNext(player, "getForgeEquip",
               fmt::format(R"([1, [{{"eid": 900, "ceid": {}, "etype": 2, "ejob": 1, "lv": 30, "star": 4}}]])",
                           helmet));
    enterWith(0);
    EXPECT_EQ(player.text("lbl_name1"), "Star Iron");
    EXPECT_EQ(player.text("lbl_num1"), "(0/2)");
    EXPECT_EQ(player.text("lbl_name2"), "Drake Hide");
    EXPECT_EQ(player.text("lbl_num2"), "(0/1)");
    // The third material is not needed, so its row is hidden instead of showing a need of zero.
    EXPECT_FALSE(player.isShown("img_cailiao3"));

    player.tap("btn_shenqi");
    EXPECT_FALSE(player.isShown("btn_DazaoAndRequest")) << "no artifact is on offer";
}

TEST_F(Forging, TheOfferIsReRolledForDiamonds) {
    enterWith(0, 300);
    player.tap("btn_shenqi");
    // The id is copied before the re-roll replaces the piece. The price of 200 leaves 100 of the
    // 300 diamonds.
    const Whole before = offered(ForgeOffer::artifact).eid;
    player.tap("btn_reset");
    EXPECT_TRUE(player.sees("200"));
    player.tap("btn_yes");
    EXPECT_EQ(user().ug, 100);
    EXPECT_NE(offered(ForgeOffer::artifact).eid, before);
    // The new offer again holds two pieces, so the re-roll has not added to the old ones.
    EXPECT_EQ(game().screens.find<EquipRonglian>()->dazaoequips.size(), 2U);
    expectInStepWithServer(player);
}

TEST_F(Forging, RefusedOrLostCommandsChangeNothing) {
    // Points for one making, diamonds for one re-roll and two of each material: every attempt
    // could succeed, so only the refusal or the loss can stop it.
    enterWith(smeltingPointsPerMaterial, 300, 2);
    const Whole orange = offered(ForgeOffer::orange).eid, artifact = offered(ForgeOffer::artifact).eid;
    const auto expectUnchanged = [&] {
        EXPECT_EQ(offered(ForgeOffer::orange).eid, orange);
        EXPECT_EQ(offered(ForgeOffer::artifact).eid, artifact);
        EXPECT_EQ(player.text("lbl_ronglian"), "500");
        EXPECT_EQ(stored().forgepoint, smeltingPointsPerMaterial);
    };
    // Two of each material forge any orange piece and no artifact.
    const struct {
        // The taps of before lead to the control, those of press send the command, and those of
        // after bring the dialog back for the next attempt.
        const char* command;
        std::vector<std::string> before, press, after;
    } attempts[] = {
        {"dazaoEquip", {"btn_chengzhuang"}, {"btn_DazaoAndRequest"}, {}},
        {"randEquip", {"btn_shenqi", "btn_reset"}, {"btn_yes"}, {}},
        {"oneKeyRequest", {"btn_shenqi"}, {"btn_DazaoAndRequest"}, {}},
        {"changeItem", {"btn_cailiao"}, {"btn_dazao1#1"}, {}},
        {"changeThings", {"btn_requestlist"}, {"btn_change#1"}, {"btn_close"}},
    };
    for (const auto& attempt : attempts) {
        SCOPED_TRACE(attempt.command);
        expectRefusedThenLostChangeNothing({.command = attempt.command,
                                            .before = tapping(attempt.before),
                                            .press = tapping(attempt.press),
                                            .after = tapping(attempt.after)},
                                           expectUnchanged);
    }
}

// A server's reply may name slot types and items that no table has, and counts beyond what the player holds.
TEST_F(Forging, CountsStayAtZeroAndWhatTheTablesLackIsShownBlankOrByItsId) {
    constexpr int unknown = 4999;
    answerNext(
        player, "getForgeEquip",
        fmt::format(R"([1, [{{"eid": 901, "ceid": {}, "etype": 12, "lv": 30, "star": 4}}]])", unknown));
    // One of each material is held, less than the coming reply takes away.
    enterWith(0, 0, 1);
    for (int row = 1; row <= 3; ++row)
        EXPECT_FALSE(player.isShown(fmt::format("img_cailiao{}", row))) << "a slot type without a price";
    EXPECT_EQ(player.text("btn_DazaoAndRequest"), "Forge");
    player.tap("equip1_img");
    EXPECT_TRUE(game().dialogs.isShowing("EquipRonglianBriefDetail")) << "a blank card";
    player.tap("btn_close");

    // The reply takes five of each where one is held; 1 - 5 would be -4, and the count must stop
    // at 0. The piece that it grants has an unknown kind as well and must still be kept.
    answerNext(
        player, "dazaoEquip",
        fmt::format(
            R"([1, [{{"itemid": 61, "count": 5}}, {{"itemid": 62, "count": 5}}, {{"itemid": 63, "count": 5}}],
                              {{"eid": 902, "ceid": {}, "etype": 12}}])",
            unknown));
    player.tap("btn_DazaoAndRequest");
    for (const int material : ItemId::forgingMaterials)
        EXPECT_EQ(held(material), 0) << material;
    EXPECT_NE(user().findEquip(902), nullptr);

    answerNext(player, "requireList",
               fmt::format(R"([1, [{{"itid": 5, "uname": "Stranger", "ujob": 9, "sex": 0, "count": 2,
                                    "myitemid": {}}}]])",
                           unknown));
    player.tap("btn_requestlist");
    EXPECT_THAT(player.text("pnl_detail"), HasSubstr("Stranger"));
    // The trade brings two of an item that no table has, paid for with an own material that
    // already stands at 0.
    answerNext(player, "changeThings", fmt::format("[1, {}, 2]", unknown));
    player.tap("btn_change#1");
    EXPECT_EQ(held(unknown), 2);
    EXPECT_EQ(held(own()), 0);
    EXPECT_EQ(player.text("lbl_num"), "0");
}

// The dialog and its offer belong to one character: the next one sees only its own.
TEST_F(Forging, TheNextCharacterSeesItsOwnOfferAndRequests) {
    enterWith(0);
    player.tap("btn_shenqi");
    ASSERT_TRUE(player.isShown("btn_DazaoAndRequest"));
    const int firstOwn = own();
    player.tap("btn_close");
    game().contract<GameUI>().doExitGame();
    player.waitFor("pnl_login");

    // This offer holds an orange weapon alone, so an artifact on screen could only be left over
    // from the first character.
    answerNext(player, "getForgeEquip",
               fmt::format(R"([1, [{{"eid": 903, "ceid": {}, "etype": 1, "ejob": 1, "lv": 30, "star": 4}}]])",
                           equipKind(EquipType::weapon, 30, Quality::orange)));
    enterAtLevel(player, 30, "Birch");
    tapAll({"img_ronglian", "btn_newequip", "btn_shenqi"});
    EXPECT_FALSE(player.isShown("btn_DazaoAndRequest")) << "the last character's artifact";
    // If both characters made the same material, the request checked below could not show whose
    // material the dialog used.
    ASSERT_NE(own(), firstOwn);
    player.tap("btn_requestlist");
    // The first tab belongs to the first material that is not the own one: the second of the three
    // if the first is the own, otherwise the first.
    const int firstWanted =
        own() == ItemId::forgingMaterials[0] ? ItemId::forgingMaterials[1] : ItemId::forgingMaterials[0];
    EXPECT_EQ(player.sent("requireList").back(), fmt::format("[{}]", firstWanted));
}

TEST_F(Forging, RequestsAreAnsweredByMailAndTheListOpensOnTheMaterialOfItsRow) {
    enterWith(0);
    player.tap("btn_DazaoAndRequest");
    EXPECT_TRUE(player.toasted("Other players will trade with you soon"));
    player.wait(601);
    player.tap("btn_close");
    player.tap("btn_newequip");
    std::size_t mails = 0;
    // The mails are counted in the server's mailbox itself, so the check does not depend on what
    // the client has fetched.
    player.server().act(player.account(),
                        [&](server::Call& call) { mails = server::mailOf(call, call.player.uid).size(); });
    EXPECT_GE(mails, 1U);

    player.tap("btn_cailiao");
    // The same button makes the own material in the first row, but for a material that is not the
    // own it leads to the request list, here to its second tab.
    player.tap("btn_dazao1#3");
    EXPECT_FALSE(player.isShown("cailiao_list"));
    EXPECT_TRUE(dynamic_cast<Button&>(player.widget("btn_m2")).selected());
    // The second tab belongs to the last material that is not the own one: the second if the third
    // is the own, otherwise the third.
    const int second =
        own() == ItemId::forgingMaterials[2] ? ItemId::forgingMaterials[1] : ItemId::forgingMaterials[2];
    EXPECT_EQ(player.sent("requireList").back(), fmt::format("[{}]", second));
}

} // namespace
} // namespace kestrel
