// What the server tells of clubs: the replies of their commands, and the records that the club's views read
// leniently from a reply, put to the uses that the views make of them.
#include "features/club/CaravanCommands.h"
#include "features/club/Commands.h"
#include "features/club/TeamBattleCommands.h"
#include "model/ClubRules.h"
#include "tests/fuzz/targets/Player.h"

#include <algorithm>

namespace kestrel::fuzz {
namespace {

// The orders that sortMembers passes to standsBefore. One that is not listed here is not tried.
constexpr std::array memberOrders{11, 12, 21, 22, 31, 32};

// Puts one club and one membership through the sums that rest on both. The results are dropped:
// what counts is that each call copes with whatever numbers the reply held.
void showMembership(const ClubRecord& club, const ClubMembership& membership) {
    clubProgress(club.clv, club.exp);
    for (const int exchanged : membership.citem)
        clubShopPrice(exchanged, club.shoplv);
    // Slots count from 1 but cskill from 0, so slot 1 reads cskill.at(0).
    for (int slot = 1; slot <= clubSkillSlots; ++slot) {
        const int skill = membership.cskill.at(slot - 1);
        nextClubSkill(slot, skill);
        // The skill read from the slot also sets the bonus, which is laid on the caravan's gold
        // for the player's level.
        withBonus(Caravan::goldPerLevel * level, clubSkillBonus(tables(), skill));
    }
}

// Takes the members by value, since sorting rearranges them. Each order sorts what the order
// before it left, so only the first one meets the members as the reply listed them.
void sortMembers(std::vector<ClubMemberEntry> members) {
    for (const int order : memberOrders) {
        const auto before = [order](const ClubMemberEntry& one, const ClubMemberEntry& other) {
            return standsBefore(one, other, order);
        };
        // std::ranges::sort needs a strict ordering, and its behaviour is undefined when an
        // element stands before itself. The check therefore has to come before the sort. It covers
        // that one part of the requirement, for each member under the order in hand.
        require("no member stands before himself", [&] {
            return std::ranges::none_of(members, [&](const auto& member) { return before(member, member); });
        });
        std::ranges::sort(members, before);
    }
}

// Every reply is taken as the answer to every command, and as each of the records that views read whole.
void readClubReply(std::string_view input) {
    answerEach<command::GetMyClub, command::OpenBoss, command::JoinBoss, command::ApplyList,
               command::GetClubRank, command::PrayGod, command::LearnClubSkill, command::ClubExchange,
               command::DonateClub, command::GetClubMember, command::PrayInfo, command::GetCarInfo,
               command::GetRobcarList, command::GetGvglog, command::GetCvclog, command::GetNowCvcList,
               command::GetNextCvcList, command::CreateGvg, command::DelGvg, command::GetCarReward,
               command::BuyRobTimes, command::GetRobcarHistoryList>(input);

    const Value payload = Value::parse(input);
    // Elements of a reply count from 1. In the first seed, [1, {membership}, {club}], payload[2]
    // is the membership and payload[3] the club.
    showMembership(ClubRecord::from(payload[3]), ClubMembership::from(payload[2]));
    // The number after the list is handed on with each club of it: 80 in the second seed.
    for (const ClubListEntry& club : ClubListEntry::listFrom(payload[2]))
        joinWay(club, payload[3].whole());
    // The same second element is read again, now as members, whatever kind of list it was meant to
    // be.
    sortMembers(payload[2].listOf(ClubMemberEntry::from));
    caravanReward(level, CaravanInfo::from(payload[2]).expadd);
    // The lobby is read from the whole reply, unlike the records around it, which take the second
    // element only. For the lobby, the rounds and the report, the reading itself is the test, and
    // the results are dropped.
    GvgLobby::from(payload);
    payload[2].listOf(GvgRound::from);
    GvgBattleReport::from(payload[2]);
}

} // namespace

// The first seed leaves gaps on purpose of shape: it gives cskill1, cskill3 and cskill8 but not
// the skills between, and citem1 and citem6 alone. Ids and counts come bare in one place and
// quoted in another, so both spellings reach the records.
Target clubReplyTarget() {
    return {
        {R"([1, {"cid":"3","state":2,"score":40,"totalscore":90,"cskill1":101,"cskill3":"305",
                 "cskill8":805,"citem1":2,"citem6":"1"},
                {"cid":3,"cname":"Vale","clv":"2","exp":500,"count":4,"maxcount":20,"note":"Hail","zhanli":100,
                 "allow":1,"prayleft":60,"bosshp":"900","shoplv":1}])",
         R"([1, [{"cid":"4","cname":"Vale","clv":2,"count":3,"maxcount":20,"zhanli":"50","allow":0},
                    {"cid":5,"allow":1}], 80])",
         R"([1, [{"uid":4,"uname":"Ash","ulv":30,"zhanli":900,"state":3,"score":5,"tsleave":60,"ujob":1,
                     "pos":2,"tempscore":7,"clbmoney":"100"}, {"uid":"5","state":0,"tsleave":"-1"}]])",
         R"([1, [{"uid":4,"uname":"Ash","ulv":30,"ujob":1,"sex":0,"zhanli":5,"ts":1700000000}]])",
         R"([1, {"godlv":2,"expadd":150,"gexp":30,"maxexp":100,"godlimit":3,"culv":2,"cname":"Vale",
                    "addexp":9,"prayTimes":1}, 2, 5])",
         R"([1, {"x":2,"ts":60,"startts":0,"iscar":1,"cared":0,"coin":300,"count":"2","clubexp":4,
                    "expadd":200,"carlv":1,"carexp":5,"maxexp":50,"carlimit":2}])",
         R"([1, [{"uid":7,"uname":"Bo","ulv":30,"job":2,"sex":1,"cname":"Vale","zhanli":90,"coin":5,
                     "count":1,"clubexp":2}], 3, 1])",
         R"([1, [{"uname":"Bo","ujob":2,"sex":1,"result":0,"time":"12:00","coin":5,"count":1,"logid":"8"}]])",
         R"([1, {"win":"11","log":{"11":{"1":{"uid":4,"name":"Ash","kill":2,"score":9,"pos":1}},"12":{}}}])",
         R"([1, [{"uid":4,"uname":"Ash","zhanli":9,"ujob":1,"sex":0,"skill":"101,0,201"}], {"uid":4}, 60])",
         R"([4, [{"bout":0,"gid":3,"gname":"Vale","armname":"Red","result":1,"logid":"9","glogid":2}]])",
         R"([1, [{"cname":"Vale","armname":"Red","result":1,"logid":0,"cbid":3}]])",
         R"([1, [{"name":"Vale","cid":3,"week":2,"gid":1}]])", R"([1, 5000, 14, "2", 30])",
         R"([1, "Learnt", 3, 4, 5, {"itemid":14,"count":2}])"},
        readClubReply};
}

} // namespace kestrel::fuzz
