/*
 * Keeps a log of the newest defences for each player on each ladder, and stores the record of each
 * fight apart from it. recordDefence numbers the defence, stores its fight and puts the entry in
 * front; whenever an entry leaves the log, by trimming or by deleteDefence, its stored record is
 * set to null as well.
 */
#include "server/game/Defences.h"

#include "server/game/KeptFights.h"

#include <fmt/format.h>

namespace kestrel::server {
namespace {

constexpr std::size_t entriesKept = 20;

struct DefenceFight : KeptFight {
    static constexpr auto kind = "defenceFight";
};

std::string logKey(Ladder ladder, Whole defender) {
    return fmt::format("{}:{}", ladderName(ladder), defender);
}

DefenceFight& fightOf(Visit& visit, Ladder ladder, Whole defender, Whole logid) {
    // Ladder, defender and log id together form the key, so a log id finds its fight only under
    // the ladder and the defender it was recorded for.
    return visit.store.open<DefenceFight>(fmt::format("{}:{}", logKey(ladder, defender), logid));
}

} // namespace

void describe(Archive& field, Defence& defence) {
    field("logid", defence.logid);
    field("challenger", defence.challenger);
    // The archive works on an int, so the enum goes through a local copy and is set again from
    // whatever the archive left there.
    int result = static_cast<int>(defence.result);
    field("result", result);
    defence.result = static_cast<DefenceEnd>(result);
    field("score", defence.score);
    field("newrank", defence.newrank);
    field("at", defence.at);
}

void describe(Archive& field, DefenceLog& log) {
    field("entries", log.entries);
    field("nextChallengeAt", log.nextChallengeAt);
}

DefenceLog& defenceLog(Visit& visit, Ladder ladder, Whole defender) {
    return visit.store.open<DefenceLog>(logKey(ladder, defender));
}

void recordDefence(Visit& visit, Ladder ladder, Whole defender, Defence defence, Json fightRecord) {
    defence.logid = visit.store.nextNumber("defence");
    fightOf(visit, ladder, defender, defence.logid).record = std::move(fightRecord);
    auto& entries = defenceLog(visit, ladder, defender).entries;
    entries.insert(entries.begin(), std::move(defence));
    while (entries.size() > entriesKept) {
        // Done before pop_back, while the last entry still gives its log id.
        fightOf(visit, ladder, defender, entries.back().logid).record = Json();
        entries.pop_back();
    }
}

const Json& defenceFight(Visit& visit, Ladder ladder, Whole defender, Whole logid) {
    return fightOf(visit, ladder, defender, logid).record;
}

bool deleteDefence(Visit& visit, Ladder ladder, Whole defender, Whole logid) {
    auto& entries = defenceLog(visit, ladder, defender).entries;
    // An id that is not in this log changes nothing, not even a stored fight.
    if (std::erase_if(entries, [logid](const Defence& entry) { return entry.logid == logid; }) == 0)
        return false;
    fightOf(visit, ladder, defender, logid).record = Json();
    return true;
}

} // namespace kestrel::server
