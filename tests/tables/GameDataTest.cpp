#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "model/battle/RoleAnimationConfig.h"
#include "tests/tables/PackagedTables.h"

#include <gmock/gmock.h>

namespace kestrel {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class GameData : public testing::Test {
protected:
    const ConfigData cfg = packagedTables();
};

// Each row's range starts where the one before ended, and is not empty.
template <class Rows, class Row>
void expectUnbroken(const Rows& rows, Whole Row::*from, Whole Row::*to) {
    Whole reached = 0;
    for (const Row& row : rows) {
        EXPECT_EQ(row.*from, reached);
        EXPECT_GT(row.*to, reached);
        reached = row.*to;
    }
}

TEST(GameDataFiles, DifferOnlyInWhatAPlayerReads) {
    const std::set<std::string> readable = {"name",    "desc",  "ename", "sname",  "tips",  "mname",
                                            "hname",   "pname", "bname", "tzname", "sinfo", "ndesc",
                                            "monster", "mon1",  "mon2",  "mon3",   "sig"};
    const Json english = Json::parse(packagedTablesText("en"));
    const Json chinese = Json::parse(packagedTablesText("zh_TW"));
    ASSERT_EQ(english.object().size(), 27U);
    for (const auto& [list, rows] : english.object()) {
        ASSERT_EQ(chinese.at(list).array().size(), rows.array().size()) << list;
        for (std::size_t index = 0; index < rows.array().size(); ++index) {
            for (const auto& [field, value] : rows.at(index).object()) {
                const std::string& text = value.string();
                const std::string& other = chinese.at(list).at(index).at(field).string();
                const bool sound = readable.contains(field)
                                       ? !text.empty() && !containsChinese(text) && containsChinese(other)
                                       : text == other;
                ASSERT_TRUE(sound) << list << "." << field << ": " << text << " and " << other;
            }
        }
    }
    EXPECT_EQ(packagedTables("zh_TW").cfg_horse.at(10).hname, "馬");
}

TEST_F(GameData, HasEveryRowOnceUnderItsId) {
    const Json file = Json::parse(packagedTablesText("en"));
    const std::tuple<const char*, int, int> lists[] = {
        {"cfg_exp", cfg.cfg_userlv.size(), 100},
        {"cfg_map", cfg.getMaxPveMapId(), 100},
        {"cfg_boss", cfg.cfg_boss.size(), 100},
        {"cfg_equip", cfg.cfg_equip.size(), 3 * 8 * 20 * 5 + 7 * 3 * 5},
        {"cfg_skill", cfg.cfg_skill.size(), 3 * 10 * 9 + 3 + 8},
        {"cfg_vip", cfg.cfg_vip_max + 1, 16},
        {"cfg_tower", cfg.cfg_tower.size(), 3 * 12},
        {"cfg_daily", cfg.cfg_daily.size(), 3 * 6},
        {"cfg_dark_tower", cfg.cfg_dark_tower.size(), 12},
        {"cfg_gem", cfg.cfg_gem.size(), 6 * 8},
        {"cfg_pet", cfg.cfg_pet.size(), 3 * 8},
        {"cfg_pet_buff", cfg.cfg_pet_buff.size(), 3 * 5},
        {"cfg_club_skill", cfg.cfg_club_skill.size(), 8 * 5},
        {"cfg_npc", cfg.cfg_npc.size(), 60},
    };
    for (const auto& [list, indexed, expected] : lists) {
        EXPECT_EQ(indexed, expected) << list;
        EXPECT_EQ(std::ssize(file.at(list).array()), expected) << list;
    }
}

TEST_F(GameData, HasTheItemsThatScreensNameById) {
    for (const int id : {1,  2,  3,  4,  5,  7,  8,  10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22,
                         23, 31, 32, 33, 41, 42, 43, 51, 52, 53, 54, 55, 56, 60, 61, 62, 63})
        EXPECT_TRUE(cfg.cfg_item.contains(id)) << id;
    for (const GemRow& gem : cfg.cfg_gem) {
        EXPECT_EQ(cfg.cfg_item.at(gem.itemid).desc,
                  fmt::format("{} +{}", cfg.getPropName(gem.type), gem.value));
        EXPECT_EQ(gem.count > 0, cfg.cfg_gem.contains(gem.itemid + 1)) << gem.itemid;
    }
    for (const TowerRow& floor : cfg.cfg_tower)
        for (const int id : {floor.item1, floor.item2, floor.item3})
            EXPECT_TRUE(cfg.cfg_item.contains(id)) << floor.tid;
}

TEST_F(GameData, ForgesEachSuitPieceFromAWeakerOrangeOne) {
    std::map<std::pair<int, int>, std::set<int>> typesBySuitAndJob;
    for (const EquipRow& piece : cfg.cfg_equip_suit) {
        const EquipRow& orange = cfg.cfg_equip.at(piece.eid / 10);
        EXPECT_EQ(std::tuple(orange.star, orange.lv, orange.etype, orange.ejob, orange.ismain),
                  std::tuple(4, piece.lv, piece.etype, piece.ejob, 0));
        EXPECT_GT(piece.p1min, orange.p1min);
        EXPECT_GT(cfg.cfg_tz.at(orange.eid * 10 + 1).red, 0);
        EXPECT_GT(cfg.cfg_tz2.at(piece.ismain).skill1, 0);
        typesBySuitAndJob[{piece.ismain, piece.ejob}].insert(piece.etype);
    }
    EXPECT_EQ(typesBySuitAndJob.size(), 7U * 3);
    for (const auto& suit : typesBySuitAndJob)
        EXPECT_THAT(suit.second, testing::ElementsAre(1, 2, 3, 4, 8));
}

TEST_F(GameData, HasOnlySkillsThatABattleCanShow) {
    for (const SkillRow& skill : cfg.cfg_skill) {
        SCOPED_TRACE(skill.sid);
        EXPECT_TRUE((skill.effect >= 1 && skill.effect <= 22) ||
                    (skill.effect >= 501 && skill.effect <= 505));
        EXPECT_THAT(skill.starget, AnyOf(10, 11, 12, 13, 21, 22, 23, 24));
        EXPECT_TRUE(skill.buff == 0 || (cfg.cfg_buff.contains(skill.buff) && skill.rounds > 0));
        if (skill.sid > 10000 && skill.sid % 100 > 1) {
            EXPECT_GT(skill.power, cfg.cfg_skill.at(skill.sid - 1).power);
            EXPECT_TRUE(cfg.cfg_skill_exp.contains(skill.sid % 10));
        }
    }
    for (const int plainAttack : {1, 11, 12})
        EXPECT_EQ(cfg.getSkillMpCost(plainAttack), 0);
}

TEST_F(GameData, HasOnlyCreaturesThatABattleCanShow) {
    const std::vector<int> pictures = RoleAnimationConfig::allPictures();
    for (const MapRow& map : cfg.cfg_map)
        for (const int picture : {map.pic1, map.pic2, map.pic3})
            EXPECT_THAT(pictures, Contains(picture));
    for (const TrialRow& stage : cfg.cfg_daily)
        EXPECT_THAT(pictures, Contains(stage.pic));

    const auto checkBosses = [&](const auto& bosses) {
        for (const auto& boss : bosses) {
            EXPECT_THAT(pictures, Contains(boss.pic));
            for (const int sid : boss.skill)
                EXPECT_TRUE(cfg.cfg_skill.contains(sid)) << boss.name;
        }
    };
    checkBosses(cfg.cfg_boss);
    checkBosses(cfg.cfg_tower);
    checkBosses(cfg.cfg_dark_tower);
}

TEST_F(GameData, DescribesEveryAttributeAndEnhancesNoEnhancer) {
    for (const ConfigData& tables : {cfg, packagedTables("zh_TW")}) {
        for (const int id : Props::all) {
            const PropRow& attribute = tables.cfg_equip_prop.at(id);
            EXPECT_THAT(attribute.desc, HasSubstr(":"));
            for (const int enhancer : attribute.enhancedBy)
                EXPECT_THAT(tables.getPropEnhanceTable(enhancer), IsEmpty()) << id;
            for (const int derived : attribute.secondProps)
                EXPECT_EQ(tables.getPropType(derived), PropsType::RATE) << id;
        }
    }
}

TEST_F(GameData, LeavesNoGapsInItsLadders) {
    expectUnbroken(cfg.cfg_userlv, &LevelRow::allexp, &LevelRow::maxexp);
    expectUnbroken(cfg.cfg_skill_exp, &SkillExpRow::minexp, &SkillExpRow::maxexp);
    for (auto medals = cfg.cfg_pet.begin(); medals != cfg.cfg_pet.end(); medals += 8)
        expectUnbroken(std::span(medals, 8), &MedalRow::minexp, &MedalRow::maxexp);

    int priced = 0;
    for (const BuyCoinRow& tier : cfg.cfg_buy_coin)
        EXPECT_EQ(tier.min, std::exchange(priced, tier.max) + 1);
    EXPECT_GT(priced, cfg.cfg_vip.at(cfg.cfg_vip_max).buycoin);

    for (int stage = 1; stage < 10; ++stage)
        for (int star = 0; star < 10; ++star)
            EXPECT_EQ(cfg.cfg_horse.contains(10 * stage + star), star <= std::max(0, stage - 2));
    EXPECT_TRUE(cfg.cfg_horse.contains(100));
}

} // namespace
} // namespace kestrel
