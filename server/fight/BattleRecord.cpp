/*
 * Turns finished fights into the JSON record that a battle reply carries. Both record builders put
 * their logs through one helper, which adds the command, the duration and the map. A single stage
 * appends its prize to the fight's own log by position, whereas several stages nest one log per
 * stage and keep their prize under a separate key. The drop helpers build the entries that a
 * caller places in the prize's equipment list.
 */
#include "server/fight/BattleRecord.h"

namespace kestrel::server {
namespace {

// The number leads each drop entry and tells its shape: [1, record] for a kept piece, [2, star,
// gold, stones] for a sold one.
enum class Drop { kept = 1, sold = 2 };

// The first tick of a later stage waits one second longer than that of the first.
constexpr int stageChangeSeconds = 1;

// An empty list travels as "{}".
Json listOrEmpty(Json::Array list) {
    return list.empty() ? Json(Json::Object{}) : Json(std::move(list));
}

// The map id travels as a string, unlike the duration, which stays a number.
Json record(std::string_view type, Json log, int seconds, int mapId) {
    return Json::Object{
        {"type", type}, {"log", std::move(log)}, {"battletime", seconds}, {"nowmid", std::to_string(mapId)}};
}

} // namespace

Json keptDrop(Json equipRecord) {
    return Json::Array{Drop::kept, std::move(equipRecord)};
}

Json soldDrop(int star, Whole gold, Whole stones) {
    return Json::Array{Drop::sold, star, gold, stones};
}

Json singleStageRecord(std::string_view type, const FightOutcome& fight, const FightPrize& prize, int mapId) {
    // Without skills that gain proficiency the field is the number 0, not an empty list.
    const Json skills =
        prize.skills.empty() ? Json(0) : Json::Array(prize.skills.begin(), prize.skills.end());
    const Json clubPrize = 0;
    // Copies [result, units, turns], so the outcome stays as it was. The nine prize values then
    // take indexes 3 to 11, and since they are known by position alone, their order must hold.
    Json::Array log = fight.log.array();
    log.insert(log.end(), {prize.exp, prize.coin, listOrEmpty(prize.equip), prize.stones, prize.diamonds,
                           skills, prize.proficiency, listOrEmpty(prize.items), clubPrize});
    return record(type, std::move(log), fight.seconds, mapId);
}

Json multiStageRecord(std::string_view type, const std::vector<FightOutcome>& stages, Json::Array items,
                      int mapId) {
    Json::Array log;
    int seconds = 0;
    for (const FightOutcome& stage : stages) {
        // An empty log marks the first stage, so this sum has to come before the push. Stages of
        // 10, 8 and 12 seconds give 10 + 9 + 13 = 32.
        seconds += stage.seconds + (log.empty() ? 0 : stageChangeSeconds);
        log.push_back(stage.log);
    }
    Json result = record(type, std::move(log), seconds, mapId);
    // Marks that "log" holds a list of stage logs here instead of one flat log.
    result.set("logtype", "multi");
    result.set("prize", Json::Object{{"item", listOrEmpty(std::move(items))}});
    return result;
}

} // namespace kestrel::server
