/*
 * Forges the last piece of a level-40 suit from a worn orange plate, then wears it and activates
 * the suit before a fight; failed attempts and the list of suits are covered too. The fixture
 * dresses the player on the server before login and then gives exactly the essence that one
 * forging costs, so a wrong charge shows. Tests open the forge for a suit, put in a material and
 * press btn_forge, in that order, since forging without a material is turned down.
 */
#include "contracts/forge.h"
#include "model/Model.h"
#include "server/game/Equipment.h"
#include "tests/journeys/Dressing.h"
#include "tools/drive/BossFights.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

using namespace dressing;

constexpr int suitLevel40Plate = 180841;
// In the order red, yellow, blue, which holdStones relies on when it pairs stones with counts by
// index.
constexpr std::array suitStones{ItemId::redSuitStone, ItemId::yellowSuitStone, ItemId::blueSuitStone};

// A level-40 champion who wears four pieces of the first suit and orange clothes.
struct SuitForging : Journey {
    SuitForging() {
        setUpChampion(player, 40);
        player.server().act("Ash", [](server::Call& call) {
            for (const EquipRow& kind : call.tables.cfg_equip_suit)
                if (kind.ismain == 1 && kind.ejob == JobId::warrior && kind.etype != EquipType::clothes)
                    wear(call, server::theHero, putInBag(call, makeEquipment(call, kind.eid)).eid, kind.etype,
                         1);
        });
        pauseIdleLoop(player);
        player.login();
        const SuitCostRow& cost = game().cfg.cfg_tz.at(suitLevel40Plate);
        holdStones({cost.red, cost.yellow, cost.blue});
    }

    // Sets the server's count and the client's copy alike, as this runs after login; changing one
    // alone would put the two out of step.
    void holdStones(std::array<Whole, 3> counts) {
        for (std::size_t k = 0; k < suitStones.size(); ++k) {
            player.set(fmt::format("item:{}", suitStones.at(k)), counts.at(k));
            game().model.inventory.setItemCount(suitStones.at(k), counts.at(k));
        }
    }

    ListView& suitList() { return dynamic_cast<ListView&>(player.widget("suit_list")); }
    std::vector<Whole> listedSuits() {
        std::vector<Whole> eids;
        for (int k = 0; k < suitList().rowCount(); ++k) {
            // The suit's id follows the last underscore: suit_180841 gives 180841.
            const std::string& name = suitList().row(k).name();
            eids.push_back(toWhole(name.substr(name.rfind('_') + 1)));
        }
        return eids;
    }

    void openForge(Whole suit) {
        tapAll({"img_ronglian", "btn_newsuit"});
        listedSuits();
        player.tap(fmt::format("suit_{}/btn_merge", suit));
    }
    void putInMaterial(Whole eid) {
        player.tap("item_img_material");
        choose(player, eid);
    }
    Whole wornClothes() { return user().userEquip.get(EquipType::clothes); }
    // Found by its kind, as a test can't know the new piece's own id beforehand. Returns 0 when
    // nothing has been forged.
    Whole forgedPiece() {
        for (const auto& [eid, piece] : user().userEquips)
            if (piece.ceid == suitLevel40Plate)
                return eid;
        return 0;
    }
};

TEST_F(SuitForging, TheWornPlateBecomesTheLastSuitPieceAndTheSuitIsActivatedBeforeAFight) {
    const Whole plate = wornClothes();
    openForge(suitLevel40Plate);
    EXPECT_EQ(player.text("lbl_title"), "Forge Ahuizotl Plate");
    player.tap("btn_forge");
    EXPECT_TRUE(player.toasted("Put in the matching orange piece first"));

    putInMaterial(plate);
    player.tap("btn_forge");
    EXPECT_TRUE(player.toasted("New gear: Lv.40 Ahuizotl Plate"));
    EXPECT_TRUE(player.isShown("btn_xilian"));
    EXPECT_EQ(user().findEquip(plate), nullptr);
    EXPECT_EQ(wornClothes(), 0);
    EXPECT_THAT(player.sent("setEquip2"), ElementsAre(R"([0,8,1])"));
    EXPECT_EQ(player.text("lbl_piece_amount"), "You have: Red Essence 0, Yellow Essence 0, Blue Essence 0");
    expectInStepWithServer(player);

    // The emptied slot offers pieces to wear rather than a card.
    tapAll({"btn_close", "btn_close", "btn_close", "pnl_bar/btn_equip", "equip_8"});
    EXPECT_FALSE(player.isShown("btn_change"));
    choose(player, forgedPiece());
    // The forged plate fills the one gap, so the worn pieces now count as a whole suit.
    EXPECT_EQ(user().wornSuit(), 1);

    openMapList(player);
    player.tap("btn_pkBoss");
    EXPECT_EQ(player.text("lbl_dscrb"),
              "You wear all of the Lv.40 Ahuizotl Set. Activate it for this fight?");
    player.forgetCommands();
    player.tap("btn_activate");
    std::vector<std::string> sent = player.commandNames();
    std::erase(sent, "pve");
    EXPECT_THAT(sent, ElementsAre("activeTz", "pvb"));
    watchFight(player);
    expectInStepWithServer(player);
}

TEST_F(SuitForging, AShortageARefusalOrALostReplyChangesNothingAndKeepsTheMaterial) {
    const Whole plate = wornClothes();
    const SuitCostRow& cost = game().cfg.cfg_tz.at(suitLevel40Plate);
    // One red essence short with the rest in full, so a single shortage is enough to keep the
    // command from being sent.
    holdStones({cost.red - 1, cost.yellow, cost.blue});
    openForge(suitLevel40Plate);
    putInMaterial(plate);
    player.tap("btn_forge");
    EXPECT_TRUE(player.toasted("Not enough essence"));
    EXPECT_THAT(player.sent("taoZhuangEquip"), IsEmpty());

    // Back to the exact price: had the refused or the lost attempt taken any essence, the last
    // forging couldn't succeed.
    holdStones({cost.red, cost.yellow, cost.blue});
    expectRefusedThenLostChangeNothing({.command = "taoZhuangEquip", .press = tapping({"btn_forge"})},
                                       [&] { EXPECT_EQ(wornClothes(), plate); });

    player.tap("btn_forge");
    // One command each for the refused, the lost and the successful press; the same plate in all
    // three shows that the material stayed in place.
    EXPECT_THAT(player.sent("taoZhuangEquip"), ElementsAre(fmt::format("[{},{}]", suitLevel40Plate, plate),
                                                           fmt::format("[{},{}]", suitLevel40Plate, plate),
                                                           fmt::format("[{},{}]", suitLevel40Plate, plate)));
    EXPECT_NE(forgedPiece(), 0);
    player.tap("btn_close");
    player.tap("btn_forge");
    EXPECT_TRUE(player.toasted("Put in the matching orange piece first"));
}

TEST_F(SuitForging, TheListHoldsTheJobsSuitsUpToTenLevelsAheadUntilTheNextLogin) {
    const std::vector<Whole> warriorsSuits{111041, 121041, 131041, 141041, 181041,
                                           110841, 120841, 130841, 140841, 180841};
    game().dialogs.showDialog(route::EquipSuitSelect{});
    player.settle();
    EXPECT_EQ(listedSuits(), warriorsSuits);
    player.tap("btn_close2");
    // Changed in the client only. The list stays the same at level 50, so it isn't worked out anew
    // at each opening.
    user().ulv = 50;
    game().dialogs.showDialog(route::EquipSuitSelect{});
    player.settle();
    EXPECT_EQ(listedSuits(), warriorsSuits);
}

} // namespace
} // namespace kestrel
