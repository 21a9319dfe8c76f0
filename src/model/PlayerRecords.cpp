/*
 * Turns the server's rows of top lists and defence logs into structs. PlayerSummary::from reads
 * what both rows have in common; RankEntry and DefenceLogEntry hand it the value that holds the
 * player's fields and then read their own.
 */
#include "model/PlayerRecords.h"

#include "core/Value.h"

namespace kestrel {

PlayerSummary PlayerSummary::from(const Value& record) {
    PlayerSummary player;
    player.uid = record["uid"].whole();
    player.uname = record["uname"].text();
    player.ujob = record["ujob"].integer();
    player.sex = record["sex"].integer();
    player.ulv = record["ulv"].integer();
    player.zhanli = record["zhanli"].whole();
    player.cname = record["cname"].text();
    return player;
}

RankEntry RankEntry::from(const Value& record) {
    RankEntry entry;
    // The player's fields lie beside the row's own, so the whole record is passed on.
    entry.player = PlayerSummary::from(record);
    entry.cid = record["cid"].integer();
    entry.clv = record["clv"].integer();
    entry.index = record["index"].whole();
    entry.score = record["score"].whole();
    entry.sid = record["sid"].whole();
    entry.sig = record["sig"].text();
    return entry;
}

DefenceLogEntry DefenceLogEntry::from(const Value& record, bool challengerInline) {
    DefenceLogEntry entry;
    entry.puid = record["puid"].whole();
    entry.challenger = PlayerSummary::from(challengerInline ? record : record["uinfo"]);
    // Must follow the assignment above, which replaces the whole summary, uid included. The
    // entry's puid decides the id in both forms of the log.
    entry.challenger.uid = entry.puid;
    entry.sid = record["sid"].whole();
    entry.result = record["result"].integer();
    entry.logid = record["logid"].whole();
    entry.newrank = record["newrank"].whole();
    entry.score = record["score"].whole();
    entry.time = record["time"].text();
    return entry;
}

} // namespace kestrel
