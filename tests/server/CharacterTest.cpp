/*
 * Checks the rules around the hero's person: that a failed transaction leaves no trace, what may
 * be worn, how pieces rank, how suits are activated and when mercenaries join. Wearing is judged
 * through the power the server reports, and suits and mercenaries through the battle log, so the
 * tests see the effect of a command as well as its answer.
 */
#include "model/EquipRules.h"
#include "server/game/Equipment.h"
#include "server/game/Mercenaries.h"
#include "tests/server/TestRealm.h"

namespace kestrel::server {
namespace {

constexpr int sword = 11010, greenSword = 11011, level20Sword = 11040, staff = 31010, ring = 17010;

TEST(Transactions, ARefusalOrAFaultUndoesWhatCameBefore) {
    TestRealm realm;
    // The whole saved player is compared at the end, so a leftover change in any saved field would
    // show.
    const Json before = Archive::save(realm.player());
    // The grant works and the charge fails by one diamond, so the experience already given has to
    // be taken back.
    const auto overspend = [](Call& call) {
        grant(call, ItemId::experience, 5000);
        charge(call, ItemId::diamonds, call.player.ug + 1);
    };
    EXPECT_THROW(realm.server.act(realm.account, overspend), Error);
    EXPECT_THROW(realm.server.act(realm.account, [](Call& call) { charge(call, ItemId::gold, -5); }), Error);
    // A level past the highest, an unknown key, a value that is no number and an unknown item.
    for (const auto& [key, value] :
         {std::pair("ulv", "101"), {"nothing", "1"}, {"ucoin", "much"}, {"item:999", "1"}})
        EXPECT_THROW(realm.server.set(realm.account, key, value), Error) << key;
    EXPECT_EQ(Archive::save(realm.player()), before);
}

TEST(Character, WearsOnlyWhatFitsAndGrowsStrongerByIt) {
    TestRealm realm;
    const Whole naked = realm.ask("getZhanli")[2].whole();
    const Whole first = realm.give(sword), second = realm.give(greenSword), band = realm.give(ring);
    const Value reply = realm.ask("setEquip2", first, 1, 1);
    EXPECT_EQ(parseProps(reply[2].text()).get(Props::MIN_PHYSIC_DMG), tables().cfg_equip.at(sword).p1min);
    EXPECT_GT(reply[3]["zhanli"].whole(), naked);

    EXPECT_TRUE(realm.ask("setEquip2", first, 1, 1).succeeded()) << "again, after an upgrade";
    EXPECT_TRUE(realm.ask("setEquip2", band, 7, 2).succeeded());
    // Each row is piece, type and slot: a staff, a sword of too high a level, a wrong type, a
    // wrong slot for the sword and for the ring, an unknown piece, and an unknown type with no
    // piece.
    const std::array<Whole, 3> misfits[] = {{realm.give(staff), 1, 1},
                                            {realm.give(level20Sword), 1, 1},
                                            {second, 2, 1},
                                            {second, 1, 2},
                                            {band, 7, 1},
                                            {999, 1, 1},
                                            {0, 9, 1}};
    for (const auto& [eid, etype, slot] : misfits)
        EXPECT_TRUE(realm.refuses("setEquip2", eid, etype, slot));

    // The second sword takes the place of the first, which goes back to being unworn.
    realm.ask("setEquip2", second, 1, 1);
    EXPECT_EQ(realm.player().equips.at(first).euser, 0);
    // Piece 0 empties the slot. Once the ring is off as well, the power must be exactly what it
    // was at the start.
    realm.ask("setEquip2", 0, 1, 1);
    EXPECT_EQ(realm.ask("setEquip2", 0, 7, 2)[3]["zhanli"].whole(), naked);
}

TEST(Character, TheClientRanksPiecesOfOneStepByTheirQuality) {
    TestRealm realm;
    // The pieces are given from white upwards and the bag lists them in that order, so below a
    // star is also the position of its piece.
    for (int star = Quality::white; star <= Quality::orange; ++star)
        realm.give(level20Sword + star);
    const auto pieces = realm.ask("getBag")[2].listOf(EquipRecord::from);
    for (int star = Quality::green; star <= Quality::orange; ++star) {
        EXPECT_TRUE(equipCompare(tables(), &pieces.at(star), &pieces.at(star - 1)));
        // A piece has as many extra properties as its star, so white has none.
        EXPECT_EQ(std::ssize(pieces.at(star).ptable), star);
    }
}

TEST(Character, ASuitIsActivatedForOneBossFightWithinTheDaysAllowance) {
    TestRealm realm;
    realm.set("ulv", 40);
    EXPECT_TRUE(realm.refuses("activeTz"));
    for (const int type : WearSlot::ofSuit)
        realm.ask("setEquip2", realm.give(equipTemplate(tables(), 1, type, 40, Quality::orange).eid * 10 + 1),
                  type, 1);

    const int free = tables().cfg_vip.at(0).tzfree;
    for (int used = 0; used < free; ++used)
        EXPECT_TRUE(realm.ask("activeTz").succeeded());
    EXPECT_TRUE(realm.refuses("activeTz"));
    EXPECT_EQ(realm.ask("pvb", 1)[2]["log"][2][1][1]["suit"].integer(), 1);
    // The last two numbers are the activations made today and those still unspent, one fewer
    // because the boss fight used one.
    EXPECT_EQ(realm.ask("checkTzinf").dump(), list(1, 1, free, free - 1).dump());

    realm.set("vip", 2);
    const Whole diamonds = realm.player().ug;
    realm.ask("activeTz");
    // Once the free ones are gone, VIP 2 pays 10 diamonds for an activation.
    EXPECT_EQ(realm.player().ug, diamonds - 10);
}

TEST(Character, AMercenaryJoinsAtLevel15AndFightsWhenSent) {
    TestRealm realm;
    EXPECT_EQ(realm.ask("getPartner")[2].size(), 0);
    EXPECT_TRUE(realm.refuses("setPartner", mercenaryId(JobId::leader), 1));

    realm.set("ulv", 15);
    const auto mercenaries = realm.ask("getPartner")[2].listOf(PartnerRecord::from);
    ASSERT_EQ(mercenaries.size(), 3);
    realm.ask("setPartner", mercenaries.front().partnerid, 1);
    // In the log's first team the hero comes first and the mercenary sent to fight second.
    EXPECT_EQ(realm.ask("pve", 1)[2]["log"][2][1][2]["name"].text(), mercenaries.front().name);
}

} // namespace
} // namespace kestrel::server
