/*
 * Loads small data files into ConfigData and checks the indexes, lookups and attribute texts built
 * from them. A helper completes each file, because loading insists on the full set of lists.
 * Loading happens once per object and either fills everything or leaves it empty, so every test
 * starts with a fresh ConfigData. Numbers arrive as text in these files.
 */
#include "model/ConfigData.h"

#include "engine/base/Json.h"
#include "model/Descriptions.h"

#include <gmock/gmock.h>

namespace kestrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The given lists, and every other one empty.
Json dataFile(std::string_view lists) {
    Json file = Json::parse(lists);
    // A list named here is added only when the test has not supplied it. Without this, loading
    // would throw over the first missing list, as the test of incomplete files shows.
    for (const char* name :
         {"equip", "boss",       "tz",        "tz2",      "skill",         "map",         "exp",
          "vip",   "chenghao",   "tower",     "buy_coin", "item",          "horse",       "pet",
          "gem",   "club_skill", "skill_exp", "daily",    "buff",          "pet_buff",    "dark_tower",
          "name",  "npc",        "npc_sig",   "activity", "activity_tier", "petwar_award"})
        if (const std::string list = std::string("cfg_") + name; !file.find(list))
            file.set(list, Json::Array{});
    return file;
}

TEST(ConfigData, IndexesEachListByItsKey) {
    ConfigData cfg;
    cfg.loadCfgData(dataFile(R"({
        "cfg_item": [{"itemid": "3", "name": "Old"}, {"itemid": "x"}, {"itemid": "3", "name": "Stone"}],
        "cfg_horse": [{"hlv": "10", "star": "0"}, {"hlv": "3", "star": "1", "hname": "Deer"}],
        "cfg_vip": [{"vip": "3"}, {"vip": "0"}, {"vip": "15"}, {"vip": "7"}],
        "cfg_map": [{"mid": "2"}, {"mid": "1"}, {"mid": "4"}],
        "cfg_exp": [{"lv": "100", "allexp": "9000000000"}],
        "cfg_tz": {}})")
                        .dump());

    // Two rows share key 3 and the later one wins. The key "x" is not a number, so its row is
    // stored under 0.
    EXPECT_EQ(cfg.getItemName(3), "Stone");
    EXPECT_TRUE(cfg.cfg_item.contains(0));
    EXPECT_EQ(cfg.getItemName(4), _TEXT("错误的道具名称"));
    // A horse is found by its level times 10 plus its stars: level 3 with 1 star is 31, and level
    // 10 with none is 100.
    EXPECT_EQ(cfg.cfg_horse.at(31).hname, "Deer");
    EXPECT_TRUE(cfg.cfg_horse.contains(100));
    EXPECT_EQ(cfg.cfg_vip_max, 15);
    // Map 4 exists, but the run of ids starting at 1 breaks at the missing 3, so the last
    // reachable map is 2.
    EXPECT_EQ(cfg.getMaxPveMapId(), 2);
    // This total does not fit in 32 bits.
    EXPECT_EQ(cfg.cfg_userlv.at(100).allexp, 9'000'000'000);
    EXPECT_THAT([&] { cfg.getMapName(3); }, ThrowsMessage<Error>(HasSubstr("cfg_map has no row 3")));

    std::vector<int> levels;
    for (const VipRow& row : cfg.cfg_vip)
        levels.push_back(row.vip);
    // Rows come out in order of their key, whatever their order in the file.
    EXPECT_THAT(levels, ElementsAre(0, 3, 7, 15));
}

TEST(ConfigData, FillsEverythingOnceOrNothing) {
    const Json whole =
        dataFile(R"({"cfg_equip": [{"eid": "1", "ismain": ""}, {"eid": "2", "ismain": "3"}]})");
    Json lacking = whole;
    lacking.erase("cfg_dark_tower");

    ConfigData cfg;
    EXPECT_THAT([&] { cfg.loadCfgData(lacking.dump()); }, ThrowsMessage<Error>(HasSubstr("cfg_dark_tower")));
    EXPECT_ANY_THROW(cfg.loadCfgData("{"));
    EXPECT_FALSE(cfg.cfgInited);
    // The first file did contain equipment, so an empty table shows that a failed load keeps
    // nothing it had already read.
    EXPECT_TRUE(cfg.cfg_equip.empty());

    cfg.loadCfgData(whole.dump());
    // This second successful load is ignored; otherwise its empty lists would replace the two
    // rows.
    cfg.loadCfgData(dataFile("{}").dump());
    EXPECT_EQ(cfg.cfg_equip.size(), 2);
    ASSERT_EQ(cfg.cfg_equip_suit.size(), 1U);
    // Only equipment with a main type joins the suit list, so the row with an empty ismain stays
    // out.
    EXPECT_EQ(cfg.cfg_equip_suit[0].eid, 2);
}

TEST(ConfigData, DescribesAttributes) {
    ConfigData cfg;
    cfg.loadCfgData(dataFile(R"({"cfg_name": [
        {"nid": "26", "name": "HP", "ntype": "1", "nenhanceby": "39,7"},
        {"nid": "39", "name": "Boost", "ntype": "2"},
        {"nid": "8", "ntype": "1", "ndesc": "Both: %d, %0.1f%%", "ndescparam": "26,39"},
        {"nid": "9", "ntype": "1", "ndesc": "%n"}]})")
                        .dump());

    // The fraction of a plain number is cut off, so 12.9 shows as 12. A value of type 2 counts
    // hundredths of a percent, so 250 shows as 2.5%. A description of its own takes its values in
    // the order of ndescparam: 26 first, then 39.
    const PropTable panel{{26, 12.9}, {39, 250}};
    EXPECT_THAT(cfg.getPropEnhanceTable(26), ElementsAre(39, 7));
    EXPECT_EQ(getPropDesc(cfg, 26), "HP: %d");
    EXPECT_EQ(createPropDescText(cfg, 26, panel), "HP: 12");
    EXPECT_EQ(createPropDescText(cfg, 39, panel), "Boost: 2.5%");
    EXPECT_EQ(createPropDescText(cfg, 8, panel), "Both: 12, 2.5%");
    // A placeholder such as %n is refused with an Error instead of being formatted.
    EXPECT_THROW(createPropDescText(cfg, 9, panel), Error);
}

TEST(ConfigData, FixedNamesFollowTheLanguage) {
    // The language is loaded through a static call and must be in place before the name is asked
    // for. Numbers that stand for no job give an empty name.
    Lang::load("en", Json::Object{{"领袖", "Leader"}});
    EXPECT_EQ(ConfigData::getJobName(JobId::leader), "Leader");
    EXPECT_EQ(ConfigData::getJobName(0), "");
    EXPECT_EQ(ConfigData::getJobName(4), "");
    EXPECT_EQ(ConfigData::cfg_equip_etype2[14], "戒指");
}

} // namespace
} // namespace kestrel
