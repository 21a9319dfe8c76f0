#include "contracts/forge.h"
#include "model/ForgeRules.h"
#include "server/game/Mailbox.h"
#include "tests/journeys/Journey.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

struct Forging : Journey {
    // At the forging dialog, with so many smelting points.
    void enterWith(Whole points, Whole diamonds = 0, Whole eachMaterial = 0) {
        for (const int material : ItemId::forgingMaterials)
            player.set(fmt::format("item:{}", material), eachMaterial);
        player.set("forgepoint", points);
        player.set("ug", diamonds);
        enterAtLevel(player, 30);
        player.tap("img_ronglian");
        player.tap("btn_newequip");
    }
    Whole held(int material) { return user().userItems.get(material); }
    int own() { return game().screens.find<EquipRonglian>()->forgeInfo->itemid; }
    const EquipRecord& offered(ForgeOffer offer) {
        for (const EquipRecord& piece : game().screens.find<EquipRonglian>()->dazaoequips)
            if (offerOf(piece) == offer)
                return piece;
        throw Error("Nothing is on offer");
    }
    // Accepts the first request on the tab until the player holds as many as the piece needs.
    void tradeFor(int tab, int material, Whole need) {
        player.tap(fmt::format("btn_m{}", tab));
        while (held(material) < need)
            player.tap("btn_change#1");
    }
};

TEST_F(Forging, TheOwnMaterialIsMadeTheOthersTradedAndThePieceForged) {
    constexpr int madeTimes = 6;
    enterWith(madeTimes * smeltingPointsPerMaterial);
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
    for (std::size_t k = 0; k < need.size(); ++k)
        if (ItemId::forgingMaterials.at(k) != own())
            tradeFor(++tab, ItemId::forgingMaterials.at(k), need.at(k));
    const Whole ownLeft = held(own());
    player.tap("btn_close");

    player.tap("btn_chengzhuang");
    EXPECT_EQ(player.text("btn_DazaoAndRequest"), "Forge");
    EXPECT_EQ(player.text("lbl_btnname"), "Forge") << "the caption is a label of its own";
    const auto pieces = user().userEquips.size();
    player.tap("btn_DazaoAndRequest");
    EXPECT_EQ(user().userEquips.size(), pieces + 1);
    EXPECT_EQ(user().userEquips.rbegin()->second.ceid, piece.ceid);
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
    EXPECT_FALSE(player.isShown("img_cailiao3"));

    player.tap("btn_shenqi");
    EXPECT_FALSE(player.isShown("btn_DazaoAndRequest")) << "no artifact is on offer";
}

TEST_F(Forging, TheOfferIsReRolledForDiamonds) {
    enterWith(0, 300);
    player.tap("btn_shenqi");
    const Whole before = offered(ForgeOffer::artifact).eid;
    player.tap("btn_reset");
    EXPECT_TRUE(player.sees("200"));
    player.tap("btn_yes");
    EXPECT_EQ(user().ug, 100);
    EXPECT_NE(offered(ForgeOffer::artifact).eid, before);
    EXPECT_EQ(game().screens.find<EquipRonglian>()->dazaoequips.size(), 2U);
    expectInStepWithServer(player);
}

TEST_F(Forging, RefusedOrLostCommandsChangeNothing) {
    enterWith(smeltingPointsPerMaterial, 0, 2);
    refuseNext(player, "dazaoEquip");
    player.tap("btn_DazaoAndRequest");
    EXPECT_TRUE(player.toasted("Failed: Not today"));

    player.tap("btn_cailiao");
    player.server().goDown();
    player.tap("btn_dazao1#1");
    player.server().comeBack();
    game().alerts.closeAlert();
    EXPECT_EQ(player.text("lbl_ronglian"), "500");

    refuseNext(player, "changeItem");
    player.tap("btn_dazao1#1");
    EXPECT_TRUE(player.toasted("Not today"));
    EXPECT_EQ(stored().forgepoint, smeltingPointsPerMaterial);
    expectInStepWithServer(player);
}

TEST_F(Forging, RequestsAreAnsweredByMailAndTheListOpensOnTheMaterialOfItsRow) {
    enterWith(0);
    player.tap("btn_DazaoAndRequest");
    EXPECT_TRUE(player.toasted("Other players will trade with you soon"));
    player.wait(601);
    player.tap("btn_close");
    player.tap("btn_newequip");
    std::size_t mails = 0;
    player.server().act(player.account(),
                        [&](server::Call& call) { mails = server::mailOf(call, call.player.uid).size(); });
    EXPECT_GE(mails, 1U);

    player.tap("btn_cailiao");
    player.tap("btn_dazao1#3");
    EXPECT_FALSE(player.isShown("cailiao_list"));
    EXPECT_TRUE(dynamic_cast<Button&>(player.widget("btn_m2")).selected());
    const int second =
        own() == ItemId::forgingMaterials[2] ? ItemId::forgingMaterials[1] : ItemId::forgingMaterials[2];
    EXPECT_EQ(player.sent("requireList").back(), fmt::format("[{}]", second));
}

} // namespace
} // namespace kestrel
