/*
 * Checks the figures of the hero and the mercenaries: panel properties, skill sets, power and the
 * loading of the mercenary list. Server replies enter through the apply methods of model.hero and
 * model.partners, which store them for later queries. The two sides are linked by user.partnerid,
 * since the mercenary who fights lends the hero an aura.
 */
#include "model/Model.h"
#include "model/UserProps.h"
#include "tests/model/ModelFixture.h"

namespace kestrel {
namespace {

using namespace Props;
using testing::ElementsAre;
using Fighters = ModelFixture;

TEST_F(Fighters, PanelSumsBoostsAndDerives) {
    // Rates count in ten-thousandths, so 39|1000 raises HP by ten percent and 190 becomes 209.
    const PropTable worn = parseProps("0|9,1|9,39|1000,31|72,12|100,8|100,46|100,52|100,13|2000,62|500");
    const PropTable panel =
        UserProps::getPanelProps(cfg, 10, {UserProps::getBaseProps(JobId::warrior, 10), worn});
    const std::pair<int, double> cases[] = {
        {MAX_HP, 209},
        {MAX_MP, 170},
        {MAX_PHYSIC_DMG, 33},
        {MIN_MAGIC_DMG, 11},
        {CC_DMG_RATE, 20000},
        {PHYSIC_DMG_REDUCE_RATE, 5000},
        {MAGIC_DMG_REDUCE_RATE, 0},
        {CC_RATE, 2487.56},
        {DODGE_RATE, 2049.18},
        {PHYSIC_DEF_REDUCE_RATE, 5000},
        {DRAIN_HP_RATE, 0.5}, // of kind VALUE in this fixture
    };
    for (const auto& [id, value] : cases)
        EXPECT_NEAR(panel.at(id), value, 0.01) << id;
    // The panel also has entries for properties that neither the base nor the gear gives, so
    // lookups by id find a value.
    EXPECT_EQ(panel.size(), Props::all.size());
}

TEST_F(Fighters, HeroGetsTheMountAndTheFightingMercenarysAura) {
    model.hero.applyGetEquip(json(R"([1, {"ep": "26|10,39|1000", "partnerid": "503"}])"));
    model.hero.applyGetHorse(json(R"([1, {"hlv": "1", "horseep": "26|7,26|500"}, "1"])"));
    // The reply already names mercenary 503, but the list with the aura has not arrived, so only
    // the gear's ten percent applies: 1000 becomes 1100.
    EXPECT_DOUBLE_EQ(model.hero.getPanelPropsOfUser().at(MAX_HP), 1100);
    EXPECT_EQ(model.hero.mountRow(), nullptr);

    loadPartners();
    // Boosts are added before they multiply: 10 % of gear and 10 % of aura make 1000 into 1200,
    // not 1210.
    EXPECT_DOUBLE_EQ(model.hero.getPanelPropsOfUser().at(MAX_HP), 1200);
    // The mount's part gets the same boosts. Its second entry for property 26 replaces the first,
    // so 500 counts and not 507.
    EXPECT_DOUBLE_EQ(model.hero.getMountProps().at(MAX_HP), 600);
    EXPECT_DOUBLE_EQ(model.partners.getPanelProps(*model.partners.fighting()).at(MAX_HP), 539);

    // Without a fighter the aura is gone at the next query, and 500 grows to 550.
    user.partnerid = 0;
    EXPECT_DOUBLE_EQ(model.hero.getMountProps().at(MAX_HP), 550);
}

TEST_F(Fighters, SkillSetsFollowTheLearnedLevels) {
    for (const auto& [sid, unlockLevel] : {std::pair{10103, 1}, {10201, 5}}) {
        SkillRow row;
        row.slv = unlockLevel;
        cfg.cfg_skill.put(sid, row);
    }
    user.userPvbSkill = {10102};
    model.hero.applyGetEquip(json(R"([1, {"skill": "0,10201,,10101", "pvpskill": 10101}])"));
    // Learning 10103 as skill 101 lifts the older 10101 and 10102 in the sets to 10103. Skill 777
    // has no row in cfg_skill and must not show up among the options.
    model.hero.applyGetSkill(json(R"([1, [{"skillid": 10201, "nowsid": 102}, {"skillid": 777, "nowsid": 7},
                                           {"skillid": "10103", "nowsid": "101"}]])"));
    EXPECT_EQ(skillSetText(model.hero.skillSet(SkillSetKind::Idle)), "10201,10103");
    EXPECT_THAT(model.hero.skillSet(SkillSetKind::Arena), ElementsAre(10103));
    EXPECT_THAT(model.hero.skillSet(SkillSetKind::Boss), ElementsAre(10103));
    const auto skillNumber = [](int number) { return testing::Field(&LearnedSkill::nowsid, number); };
    EXPECT_THAT(model.hero.optionSkill().value(), ElementsAre(skillNumber(101), skillNumber(102)));

    // One slot at first and one more per five levels, up to six: level 24 gives 1 + 4.
    for (const auto& [level, slots] : {std::pair{4, 1}, {5, 2}, {24, 5}, {25, 6}, {100, 6}}) {
        user.ulv = level;
        EXPECT_EQ(model.hero.getSkillNum(), slots);
    }
}

TEST_F(Fighters, PowerIsToastedAgainstTheLastShown) {
    // The first value only sets the baseline and an equal one is silent, so four calls lead to two
    // toasts.
    for (const Whole power : {100, 100, 130, 120}) {
        user.zhanli = power;
        model.hero.notePower();
    }
    loadPartners();
    // This call sets the mercenary's baseline of 90, apart from the hero's, so that 95 is reported
    // as +5.
    model.partners.notePower();
    model.partners.doSoul(mageId, "26|5", "", 95);
    EXPECT_EQ(model.partners.notePower(), 5);
    EXPECT_THAT(toasts, ElementsAre("战力+30", "战力-10", "战力+5"));
}

TEST_F(Fighters, MercenaryListIsAskedForUntilItArrivesAndAfterALevel) {
    Partners& partners = model.partners;
    partners.beginLoad();
    partners.applyList(json(R"([0, "Busy"])"));
    EXPECT_TRUE(partners.needsReload());
    EXPECT_EQ(partners.curPartner(), nullptr);

    loadPartners();
    EXPECT_FALSE(partners.needsReload());
    EXPECT_EQ(partners.curParId(), JobId::mage);
    // A list counts as current only for the level at which it was loaded.
    ++user.ulv;
    EXPECT_TRUE(partners.needsReload());

    partners.applyList(json(R"([1, [{"partnerid": 502, "mainp": 2}, {"partnerid": 501, "mainp": 1}], 0])"));
    EXPECT_EQ(partners.curParId(), JobId::leader);
}

} // namespace
} // namespace kestrel
