// What the server tells of the events: the replies of their commands, and the records that their dialogs read
// from an event's whole reply.
#include "contracts/events.h"
#include "contracts/gifts.h"
#include "contracts/pve.h"
#include "features/events/DrawCommands.h"
#include "features/events/FestivalCommands.h"
#include "features/events/ProgressCommands.h"
#include "features/events/RankingCommands.h"
#include "features/events/RechargeCommands.h"
#include "model/MagpieRules.h"
#include "tests/fuzz/targets/Player.h"

namespace kestrel::fuzz {
namespace {

// Reads the payload as a ranking of one kind of entry and asks whether it is over. Entry appears
// in no parameter, so each caller has to name it.
template <class Entry>
void rank(const Value& payload) {
    const auto ranking = RankingRecord<Entry>::from(payload);
    ranking.isOver();
}

// The commands are answered first. The records after them are read from the whole payload rather
// than from one of its elements, and with no regard to which event the reply was meant for.
void readEventReply(std::string_view input) {
    answerEach<command::ActInfo<4>, command::ActInfo<14>, command::GetAct10One, command::GetAct10Ten,
               command::GetAct10OneH, command::GetAct10TenH, command::GetAct12Award, command::Act12Rand,
               command::GetChihuoReward, command::GetGuoqingReward, command::Act15ChangeNanGua,
               command::GetAct15Info, command::Act15BossReward, command::BossBlows, command::Act17Info,
               command::Act17Reward, command::GetAct4Reward, command::Act14Fly, command::GetAct14Award,
               command::PrayHorse, command::Act11Pray, command::GetStartChargeActReward,
               command::IsGetFirstGift, command::GetFirstGift, command::GetAct6Reward, command::GetAct13Award,
               command::BuyAct8Item, command::BuyAct15Item, command::GetGift, command::GetMyBossInfo,
               command::GetGiftInfoNew, command::GetGiftNew, command::GetGiftNewAnnounced>(input);

    const Value payload = Value::parse(input);
    // Must come out complete from any payload at all: a reply with fewer stages, or with none,
    // still has to leave stageCount entries in rewards.
    const PrayerStagesRecord prayer = PrayerStagesRecord::from(payload);
    require("the prayer has its six stages",
            [&] { return std::ssize(prayer.rewards) == PrayerStagesRecord::stageCount; });
    // The total and the step are read independently, so they need not agree. In the fourth seed
    // allfly is "1600" while step is 1, and each is looked up by itself.
    const MagpieRecord magpies = MagpieRecord::from(payload);
    magpie::stagesReachedBy(magpies.allfly);
    magpie::stageAfter(magpies.step);
    // One payload is read as all three kinds of ranking, so entries made for one kind also meet
    // the readers of the other two.
    rank<MountRankingEntry>(payload);
    rank<EquipRankingEntry>(payload);
    rank<PowerRankingEntry>(payload);
}

} // namespace

// The rewards come in uneven shapes. In the third seed the last list has four entries: two lists
// with an item, an empty list, and an object where a list belongs. Another seed gives an item with
// no count, and one equips a reward with a list that begins with a number. The last is a refusal
// with a text, led by 2 instead of 1.
Target eventReplyTarget() {
    return {{R"([1, [{"eid":7,"ceid":11012,"etype":1,"star":2,"lv":5}, {"eid":"8","ceid":11013}], 10, 2])",
             R"([1, [{"itemid":8,"count":3}, {"itemid":14,"count":"2"}], 5, 9, [{"itemid":1,"count":2}], 2])",
             R"([1, 3600, 2, 1, [[{"itemid":8,"count":3}], [], {"x":1}, [{"itemid":14,"count":1}]]])",
             R"([1, {"step":1,"gift":2,"allfly":"1600","xique":3,"fly":4,"time":600,"cost":20},
                [{"ujob":1,"sex":0,"ulv":30,"uname":"Ash","act14fly":9}], 2])",
             R"([1, [{"uid":4,"uname":"Ash","ulv":30,"ujob":1,"sex":0,"zhanli":900,"hlv":3,"star":2,
                     "eid":7,"ceid":11012}], 3600, 1, [[{"itemid":8,"count":3}], [{"itemid":14}]]])",
             R"([1, {"coin":500,"g":"20","equip":[1,{"eid":7,"ceid":11012,"etype":1,"star":2}]}])",
             R"([1, 3, 500, {"itemid":8,"count":3}, [{"gid":1001,"stat":2,"tsleft":0,"gift":[]}]])",
             R"([1, [{"gid":6,"name":"Top-up","tsleft":0,"gift":[{"itemid":8,"count":3}]}], 1, 0, [5, 9]])",
             R"([2, "Not yet", 4])"},
            readEventReply};
}

} // namespace kestrel::fuzz
