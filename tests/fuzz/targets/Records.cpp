// The records that views read from replies and lists: other players, their cards and ranks, the mount's
// steps, and the servers of the list.
#include "model/MountSteps.h"
#include "model/PlayerDetail.h"
#include "model/PlayerRecords.h"
#include "model/Props.h"
#include "tests/fuzz/targets/Player.h"

namespace kestrel::fuzz {
namespace {

// The panel's value is dropped; computing it is the test, as an exception would leave this
// function.
void showCard(const PlayerDetailRecord& detail) {
    for (const auto& [slot, piece] : detail.slots)
        require("a card's piece stands in its own slot", [&] { return cardSlotOf(piece) == slot; });
    panelOf(tables(), detail);
}

void showMount(const MountRecord& mount) {
    mountStars(mount);
    mountRunInterval(mount.hlv);
    // The level is the fixed 30 from Player.h, not one from the payload.
    nextMountGains(tables(), level, mount, parseProps(mount.horseep));
}

// Every reply is taken as each record, and its list as a list of each.
void readRecords(std::string_view input) {
    const Value payload = Value::parse(input);
    // Nothing here is wrapped in attempt, so an exception from one record skips those after it. A
    // payload has to pass as a card and as a mount before its list is read.
    showCard(PlayerDetailRecord::from(payload));
    // Indexes count from one: in the second seed, payload[2] is the object that holds "hlv", right
    // after the leading 1.
    showMount(MountRecord::from(payload[2]));
    MountAttempt::from(payload);
    const Value list = payload[2];
    list.listOf(PlayerSummary::from);
    list.listOf(RankEntry::from);
    // The entries do not say which form they have, so the same list is read both ways.
    for (const bool challengerInline : {false, true})
        list.listOf([challengerInline](const Value& entry) {
            return DefenceLogEntry::from(entry, challengerInline);
        });
    list.listOf(ServerEntry::from);
}

} // namespace

// One seed for a card, one for a mount and one for the lists. The last mixes a flat player, a log
// entry with a nested "uinfo" and a server, since readRecords takes each entry as each kind of
// record anyway.
Target recordsTarget() {
    return {{R"([1, {"uinfo":{"uid":"4","ujob":1,"sex":0,"ulv":30,"uname":"Ash","zhanli":"900","cname":"Vale",
                     "nowchid":3},
                 "uequip":{"horse":1,"ep":"26|40","horseep":"26|100","partneraura":"8|3",
                           "equip":[{"eid":7,"ceid":11012,"etype":1,"euser":1,"star":2,"lv":5,"pstr":"26|40"},
                                    {"eid":8,"ceid":11061,"etype":6,"euser":2}, {"eid":9,"etype":12}]}}])",
             R"([1, {"hlv":4,"star":2,"uluck":30,"horseep":"26|900,39|1500"}, 2, "26|900", 1, 3, 2])",
             R"([1, [{"uid":4,"uname":"Ash","ujob":1,"sex":0,"ulv":30,"zhanli":"90","cname":"Vale","cid":3,
                     "clv":2,"index":1,"score":40,"sid":2,"sig":"Hi"},
                    {"puid":5,"uinfo":{"uid":5,"uname":"Bo"},"sid":1,"result":3,"logid":"8","newrank":4,
                     "score":9,"time":"12:00"},
                    {"index":1,"name":"Vale","url":"http://localhost:1","state":1,"chatserver":"localhost:2"}]])"},
            readRecords};
}

} // namespace kestrel::fuzz
