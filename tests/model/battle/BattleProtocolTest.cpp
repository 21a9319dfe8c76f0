/*
 * Checks the translation of a fight between the server's compact arrays and typed battle data. On
 * the way out, getParam picks the value a battle type sends. On the way in, analyse reads a reply
 * into stages, roles and result, and createActionList groups the logged actions into ticks with
 * the help of the skill table. Hit handling of a single unit and the naming of animation sheets
 * are checked on their own. Small builders supply skills, attacks and replies, so the cases show
 * just what differs.
 */
#include "model/battle/BattleProtocol.h"

#include "model/ConfigData.h"
#include "model/battle/RoleAnimationConfig.h"

#include <gmock/gmock.h>

#include <limits>

namespace kestrel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Ids of the four test skills; the names describe the targeting that skills() gives them.
constexpr int single = 1, sweep = 2, twice = 3, odd = 4;

// The starget value decides how hits are grouped into an attack. 99 is one that has no class, for
// the case where a hit is left out.
ConfigData skills() {
    ConfigData config;
    for (const auto& [id, target] : {std::pair(single, 21), {sweep, 22}, {twice, 23}, {odd, 99}}) {
        SkillRow row;
        row.mp = 10;
        row.starget = target;
        config.cfg_skill.put(id, row);
    }
    return config;
}

// The attacker is always unit 10 and each hit is a NORMAL one of 5, matching the endings "1,5" in
// the logs below.
Attack attack(int skill, std::initializer_list<int> targets, bool mpFree = false) {
    Attack result{10, skill, {}, mpFree};
    for (const int target : targets)
        result.hits.push_back({target, DamageType::NORMAL, 5});
    return result;
}

// Wraps a record as a successful reply, with the record as its second element.
BattleReply reply(std::string_view record) {
    return {Value::parse(fmt::format("[1, {}, \"2\"]", record))};
}

// One unit against two. "hp" is the maximum and "hp2" the current value, so Ash has 0 of 90. It is
// inserted as a format argument, which is why its braces are not doubled.
constexpr std::string_view units = R"([[{"name":"Ash","job":"1","hp":"90","hp2":0,"mp":40,"picindex":13001}],
    [{"name":"Ogre","hp":70,"isboss":"1","picindex":"10511"}, {"hp":5,"picindex":10001}]])";

TEST(BattleRequest, EachKindSendsItsOwnValue) {
    const std::pair<std::optional<Whole>, std::vector<std::string_view>> cases[] = {
        {std::nullopt, {"pvWb"}},
        {1, {"pve", "pvb", "pvt"}},
        {2, {"pvp", "PetWars", "doCbPvp", "pvsteal", "doTower", "avengeKillBack", "robcar"}},
        {3, {"dailyAct"}},
        {4,
         {"pvpReplay", "cbReplay", "petWarReplay", "robcarReplay", "WvwReplay", "pvpkingReplay", "kvkReplay",
          "HunReplay", "yvyReplay", "getGvgReply", "pvwbReplay", "getLogByID"}},
    };
    // The arguments 1 to 4 equal their own positions, so the result tells which was chosen;
    // nullopt means that nothing is sent.
    for (const auto& [sent, commands] : cases)
        for (const std::string_view command : commands)
            EXPECT_EQ(BattleProtocol::getParam({battleTypeNamed(command).value(), 1, 2, 3, 4}), sent)
                << command;
    EXPECT_THAT([] { BattleProtocol::getParam({BattleType::OFFLINE}); },
                ThrowsMessage<Error>(HasSubstr("rework")));
}

// A log entry starts with its code: 1 is a hit of attacker, skill, target, damage type and value,
// 2 a buff trigger, 3 a resist and 1001 a state. Each inner list of the expected result is one
// tick. In the sweep case the hit on 21 is logged after a trigger but still moves into the first
// attack, and the triggers of 3 and 4 on unit 10 merge into one of 7, while the one on 20 stays
// apart. Unknown or empty entries take a tick of their own.
TEST(BattleProtocol, GroupsActionsIntoTicks) {
    const struct {
        const char* name;
        const char* log;
        ActionList ticks;
    } cases[] = {
        {"leading and trailing states join the attack",
         R"("1001,10,7,1", " 1, 10,1,20,1,5", "1001,20,8,2", "2,10,9,10,4,3")",
         {{BuffState{10, 7, 1}, attack(single, {20}), BuffState{20, 8, 2}}, {BuffTrigger{10, 9, 10, 3}}}},
        {"the hits of a sweep come first and like triggers add up",
         R"("1,10,2,20,1,5", "1001,20,8,2", "2,10,9,10,4,3", "2,20,9,10,5,1", "1,10,2,21,1,5", "3,21,8", "2,10,9,10,4,4")",
         {{attack(sweep, {20, 21}), BuffState{20, 8, 2}, BuffResist{21, 8}},
          {BuffTrigger{10, 9, 10, 7}},
          {BuffTrigger{20, 9, 10, 1}}}},
        {"a second blow is free and has its own tick",
         R"("1,10,3,20,1,5", "1,10,3,20,1,5")",
         {{attack(twice, {20})}, {attack(twice, {20}, true)}}},
        {"a sweep survives a hit of another class",
         R"("1,10,2,20,1,5", "1,10,2,21,1,5", "1,10,1,22,1,5", "1001,22,8,2")",
         {{attack(sweep, {20, 21})}, {attack(single, {22}), BuffState{22, 8, 2}}}},
        {"a hit of no class is left out", R"("1,10,4,20,1,5", "3,20,8")", {{BuffResist{20, 8}}}},
        {"unknown actions keep their place", R"("7,1", "")", {{UnknownAction{7}}, {UnknownAction{}}}},
    };
    for (const auto& [name, log, ticks] : cases) {
        // The doubled braces are literal ones for fmt; the single pair takes the log.
        const Value turns = Value::parse(fmt::format(R"([[{{"attid":10,"log":[{}]}}]])", log));
        EXPECT_EQ(BattleProtocol::createActionList(turns, skills()), ticks) << name;
    }
}

// After the result come the units, the turns, experience, coins, equipment, two more currencies
// and the items. The turns are an empty object here, which must pass as no turns at all. Numbers
// may be text, as in "120".
TEST(BattleProtocol, ReadsASingleStage) {
    const FightingData data = BattleProtocol::analyse(
        reply(fmt::format(
            R"({{"type":"pvb","battletime":"12","nowmid":"4","stat":[80,1,2,3,4],"log":["1",{},{{}},
            30,"120",[[1,{{"eid":9}}],[2,1,55,2],[0]],6,7,0,0,[{{"itemid":8,"count":"3"}}]]}})",
            units)),
        skills());

    const RoleList& roles = data.stages.at(0).roleList;
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(roles.size(), 3);
    // Ids start at 10 on the first side and 20 on the second, then count up: 10, 20, 21. A boss
    // gets a suffix to its name.
    EXPECT_EQ(std::tuple(roles[0].id, roles[0].currentHp, roles[0].maxHp, roles[0].currentMp),
              std::tuple(10, 0, 90, 40));
    EXPECT_EQ(std::tuple(roles[1].id, roles[1].name, roles[2].id), std::tuple(20, "Ogre[BOSS]", 21));
    EXPECT_EQ(std::tuple(data.battleType, data.maxFightingTime), std::tuple(BattleType::PVB, 12));

    // The new map comes from "nowmid" and the win rate from the first element of "stat".
    const auto& [result, prize, newMapId, statistics] = data.resultData;
    EXPECT_EQ(std::tuple(result, newMapId, statistics.value().winRate), std::tuple(BattleResult::win, 4, 80));
    EXPECT_EQ(std::tuple(prize.exp, prize.coin, prize.jinghua, prize.diamond, prize.darkKey),
              std::tuple(30, 120, 6, 7, 2));
    // Equipment entries differ by kind: one carries a piece, the other gold.
    EXPECT_EQ(std::tuple(prize.equip.at(0).piece.eid, prize.equip.at(1).gold, prize.items.at(0).count),
              std::tuple(9, 55, 3));
}

TEST(BattleProtocol, OnlyTheLastOfSeveralStagesCounts) {
    // The first stage ends with 0 and the last with 1, so a win proves that the last decides. The
    // prize sits beside the log and not inside a stage, and an empty "stat" leaves the statistics
    // unset. {0} puts the same units into both stages.
    const FightingData data = BattleProtocol::analyse(
        reply(fmt::format(R"({{"logtype":"multi","stat":"","log":[[0,{0},[]],[1,{0},[]]],
            "prize":{{"item":[{{"itemid":14,"count":2}}]}}}})",
                          units)),
        skills());
    EXPECT_EQ(data.stages.size(), 2);
    EXPECT_EQ(data.resultData.result, BattleResult::win);
    EXPECT_EQ(data.resultData.prize.items.at(0).itemid, 14);
    EXPECT_FALSE(data.resultData.statisticsData);
}

TEST(BattleProtocol, RefusesWhatCannotBePlayed) {
    const std::pair<BattleReply, const char*> cases[] = {
        {{Value::parse(R"([0, "later"])")}, "not fighting log"},
        {reply(R"({"log":[1,[[{"name":"Ash"}],[]],[]]})"), "picindex: Ash/0"},
        {reply(R"({"log":[1]})"), "side 1"},
        {reply(fmt::format(R"({{"log":[1,{},[[{{"log":["1,10,77,20,1,5"]}}]]]}})", units)), "no row 77"},
        {reply(fmt::format(R"({{"logtype":"multi","log":[[1,{},[]]]}})", units)), "no prize"},
        {reply(R"({"logtype":"multi","log":{},"prize":{}})"), "no stage"},
    };
    // A refusal is an exception whose text names its cause, such as "picindex: Ash/0" for a unit
    // without a picture or "no row 77" for a skill missing from the table.
    for (const auto& refused : cases)
        EXPECT_THAT([&] { BattleProtocol::analyse(refused.first, skills()); },
                    ThrowsMessage<Error>(HasSubstr(refused.second)));
}

TEST(BattleUnit, StaysWithinItsMaximums) {
    using enum DamageType;
    const std::tuple<DamageType, Whole, Whole, Whole> cases[] = {
        {LUCKY_HIT, 500, 0, 20}, {HEAL_HP, std::numeric_limits<Whole>::max(), 100, 20},
        {HEAL_MP, 5, 60, 25},    {DAMAGE_MP, 40, 60, 0},
        {MISS, 9, 60, 20},       {MAGIC_SHILD, 9, 60, 20},
    };
    // Damage of 500 to 60 stops at 0, and the largest possible heal stops at 100 without
    // overflowing. Mana is bounded in the same way. A miss or a shield changes neither value,
    // although both carry 9.
    for (const auto& [type, value, hp, mp] : cases) {
        // A fresh unit for each case keeps one hit from affecting the next.
        BattleUnit unit{{.name = "Ash", .maxHp = 100, .currentHp = 60, .maxMp = 30, .currentMp = 20}};
        unit.takeHit({unit.id, type, value});
        EXPECT_EQ(std::pair(unit.currentHp, unit.currentMp), std::pair(hp, mp)) << static_cast<int>(type);
    }
}

TEST(RoleAnimationConfig, NamesTheSheetOfAUnit) {
    using namespace RoleAnimationConfig;
    EXPECT_EQ(allPictures().size(), 103);
    // The sheet need not carry the picture's own number.
    EXPECT_EQ(getAniIndex(10520), "10082");
    EXPECT_EQ(getAniIndex(13005, 1), "13005_q");
    EXPECT_EQ(getAniIndex(13005, 9), "13005_f");
    // A number that is not a known picture throws, whereas an unknown hero gives nullopt below.
    EXPECT_THROW(getAniIndex(10004), Error);
    EXPECT_EQ(getHeroAniIndex(2, 1), 13003);
    EXPECT_EQ(getHeroAniIndex(2, 0), 13004);
    EXPECT_EQ(getHeroAniIndex(0, 1), std::nullopt);
}

} // namespace
} // namespace kestrel
