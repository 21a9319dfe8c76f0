/*
 * Builds battle replies from JSON written by hand and can play one on the overlay as if a server
 * had sent it. Both replies pass through namedFromTables, which gives each monster the name that
 * the game data has for its picture, while the heroes keep the names written here. The shape
 * passed along says whether the log is a single stage or a list of them, and has to fit the text.
 */
#include "features/battle/debug/FightingSimula.h"

#include "contracts/battle.h"
#include "engine/base/Error.h"
#include "model/ConfigData.h"
#include "ui/Game.h"

namespace kestrel::FightingSimula {
namespace {

// oneStage means that the log is itself the stage, stages that it is an array with a stage in each
// element.
enum class LogShape { oneStage, stages };

// What the game data calls the monster or boss of that picture.
const std::string& creatureName(const ConfigData& config, int picture) {
    // Bosses are searched before maps, so where both use a picture the boss's name wins. Among
    // maps the first match counts.
    for (const BossRow& boss : config.cfg_boss)
        if (boss.pic == picture)
            return boss.name;
    for (const MapRow& map : config.cfg_map) {
        // std::tie holds references, so name is the string inside config and can be returned by
        // reference. Tuples holding copies would leave the caller with a dangling one.
        for (const auto& [name, pictureOfName] :
             {std::tie(map.mon1, map.pic1), std::tie(map.mon2, map.pic2), std::tie(map.mon3, map.pic3)})
            if (pictureOfName == picture)
                return name;
    }
    // Stops a reply whose monster the tables do not know, rather than letting it play without a
    // name.
    throw Error("No monster has the picture {}", picture);
}

// The monsters are written without names, so that they bear those of the language in force.
BattleReply namedFromTables(std::string_view written, const ConfigData& config, LogShape shape) {
    Json reply = Json::parse(written);
    // Refers into reply, so what is set on the record is part of what is returned.
    Json& record = reply.array().at(1);
    Json log = record.at("log");
    const auto nameEnemies = [&config](Json& stage) {
        // Element 1 of a stage holds the two sides, and element 1 of those the monsters; the
        // heroes in element 0 are left alone. A monster written with picindex 10502 thus gets the
        // name that creatureName finds for 10502.
        for (Json& enemy : stage.array().at(1).array().at(1).array())
            enemy.set("name", creatureName(config, enemy.at("picindex").integer()));
    };
    if (shape == LogShape::oneStage) {
        nameEnemies(log);
    } else {
        for (Json& stage : log.array())
            nameEnemies(stage);
    }
    // log is a Json value of its own and not a reference into the record, so the names reach the
    // reply through this line.
    record.set("log", std::move(log));
    return {Value(reply)};
}

} // namespace

// A monster added here needs no name, but its picindex must occur in cfg_boss or cfg_map, or the
// call throws. The text is parsed on each call, so the names follow the config passed in.
BattleReply singleStageReply(const ConfigData& config) {
    return namedFromTables(R"([1, {
      "type": "pvb", "battletime": 19, "nowmid": 2, "stat": [92, 150, 18000, 9600, 12],
      "log": [1,
        [[{"name": "Rowan", "job": 1, "sex": 1, "lv": 30, "hp": 900, "mp": 210, "picindex": 13001, "horse": 1},
          {"name": "Isolde", "job": 2, "sex": 2, "lv": 28, "hp": 760, "mp": 206, "picindex": 13004, "horse": 0},
          {"name": "Wren", "job": 3, "sex": 2, "lv": 29, "hp": 640, "mp": 208, "picindex": 13006, "horse": 9}],
         [{"job": 0, "lv": 31, "hp": 1400, "mp": 0, "isboss": 1, "picindex": 10502},
          {"job": 0, "lv": 29, "hp": 420, "mp": 0, "picindex": 10025},
          {"job": 0, "lv": 29, "hp": 380, "mp": 0, "picindex": 10028}]],
        [[{"attid": 10, "log": ["1,10,10501,20,1,160", "1,10,10501,21,2,290", "1,10,10501,22,3,0"]},
          {"attid": 20, "log": ["1,20,40101,10,1,240"]},
          {"attid": 11, "log": ["1,11,20401,20,1,170", "1001,20,4,2"]},
          {"attid": 21, "log": ["1,21,1,11,1,85"]},
          {"attid": 12, "log": ["1,12,30301,22,22,230", "1001,22,18,1"]},
          {"attid": 22, "log": ["2,22,18,12,6,0", "1001,22,18,0"]}],
         [{"attid": 10, "log": ["1,10,11001,21,1,140"]},
          {"attid": 20, "log": ["2,20,4,11,5,45", "1,20,40301,12,1,150", "3,12,4", "1001,20,4,1"]},
          {"attid": 11, "log": ["1,11,20301,10,4,198"]},
          {"attid": 12, "log": ["1,12,31001,20,23,520", "1,12,31001,22,1,260"]}],
         [{"attid": 10, "log": ["1,10,11001,20,1,190", "1,10,11001,20,1,185"]},
          {"attid": 20, "log": ["2,20,4,11,5,45", "1,20,1,11,3,0", "1001,20,4,0"]},
          {"attid": 11, "log": ["1,11,20101,20,2,310"]}]],
        640, 1200,
        [[1, {"eid": 900001, "ceid": 11062, "etype": 1, "ejob": 1, "star": 2, "lv": 30,
              "p1": 10, "p2": 11, "p1value": 120, "p2value": 180}],
         [2, 0, 75, 1],
         [0]]]}])",
                           config, LogShape::oneStage);
}

// The second wave carries on from the first, and its figures are written to agree. Alder has 800
// hp and takes 120 in the first wave, hence his hp2 of 680; Brand has 950 and takes 140, hence
// 810. Whoever changes a hit on a hero in the first wave has to change hp2 in the second as well.
BattleReply multiStageReply(const ConfigData& config) {
    return namedFromTables(R"([1, {
      "type": "dailyAct", "logtype": "multi", "battletime": 14, "nowmid": 1, "stat": [100, 160, 9000, 4800, 10],
      "prize": {"item": [{"itemid": 14, "count": 3}, {"itemid": 1, "count": 500}]},
      "log": [
        [1,
         [[{"name": "Alder", "job": 3, "sex": 1, "lv": 40, "hp": 800, "mp": 230, "picindex": 13005},
           {"name": "Brand", "job": 1, "sex": 1, "lv": 40, "hp": 950, "mp": 230, "picindex": 14001}],
          [{"job": 0, "lv": 36, "hp": 300, "mp": 0, "picindex": 10003},
           {"job": 0, "lv": 36, "hp": 280, "mp": 0, "picindex": 10022},
           {"job": 0, "lv": 37, "hp": 320, "mp": 0, "picindex": 10029}]],
         [[{"attid": 10, "log": ["1,10,30501,20,1,210", "1,10,30501,21,2,370", "1,10,30501,22,1,205"]},
           {"attid": 20, "log": ["1,20,1,10,1,120"]},
           {"attid": 11, "log": ["1,11,10101,20,1,260"]},
           {"attid": 22, "log": ["1,22,1,11,1,140"]}],
          [{"attid": 10, "log": ["1,10,12,22,1,190"]}]]],
        [1,
         [[{"name": "Alder", "job": 3, "sex": 1, "lv": 40, "hp": 800, "hp2": 680, "mp": 230, "mp2": 188,
            "picindex": 13005},
           {"name": "Brand", "job": 1, "sex": 1, "lv": 40, "hp": 950, "hp2": 810, "mp": 230, "mp2": 210,
            "picindex": 14001}],
          [{"job": 0, "lv": 38, "hp": 400, "mp": 0, "picindex": 10020},
           {"job": 0, "lv": 40, "hp": 560, "mp": 0, "picindex": 10024},
           {"job": 0, "lv": 38, "hp": 340, "mp": 0, "picindex": 10033}]],
         [[{"attid": 10, "log": ["1,10,31001,20,1,330", "1,10,31001,21,1,320", "1,10,31001,22,1,345"]},
           {"attid": 20, "log": ["1,20,1,11,1,150"]},
           {"attid": 11, "log": ["1,11,10201,20,1,180", "1,11,10201,21,1,175"]},
           {"attid": 21, "log": ["1,21,40101,10,2,290"]}],
          [{"attid": 10, "log": ["1,10,30101,21,1,300"]}]]]]}])",
                           config, LogShape::stages);
}

// Works only after login, because the overlay belongs to the battle page and asking for it without
// one throws. The type agrees with the "pvb" in the record. The last callback is empty, as nothing
// is to follow the fight.
void start(Game& game) {
    game.contract<BattleContract>().overlay().start2(BattleType::PVB, 1, singleStageReply(game.cfg), {},
                                                     [](const auto&) {});
}

} // namespace kestrel::FightingSimula
