// What the server tells of the countries: the replies of their commands, the events' states that their
// dialogs read, and the cheer bonus lists.
#include "features/country/Commands.h"
#include "features/country/HunCommands.h"
#include "features/country/KnockoutCommands.h"
#include "features/country/Regicide.h"
#include "features/country/StealCommands.h"
#include "features/country/Throne.h"
#include "features/country/ThroneCommands.h"
#include "model/TheftRules.h"
#include "model/ThroneRules.h"
#include "tests/fuzz/targets/Player.h"

namespace kestrel::fuzz {
namespace {

// Past the free ones, so that a cheer is paid.
constexpr int paidCheers = freeCheers + 2;

// Asks a box for all that is drawn of it. Nothing is kept, so the type and the other value may be
// whatever the reply gave.
void showBox(const StealBox& box) {
    box.name();
    box.color();
    box.picture();
    box.contents();
}

void showTheft(const StealState& theft) {
    showBox(theft.own.box);
    // An entry in the list of thieves gives a type but no box of its own, so one is made up from
    // that type with 1 as its second value.
    for (const ThiefEntry& thief : theft.thieves)
        showBox({thief.type, 1});
    // Each time left is measured against its own full length, boxleft against the search and
    // homeleft against the escape. The two must not be swapped.
    progressOf(theft.own.boxleft, theft::searchSeconds);
    progressOf(theft.own.homeleft, theft::escapeSeconds);
}

// Takes the throne's kings through the rounds, the sums over all of them and their titles. The
// seconds come separately, since the caller reads them from the reply and not from the state.
void showThrone(const ThroneState& throne, Whole secondsRunning) {
    // Rounds count from 1 to lastRound inclusive, and the groups are worked out afresh for each.
    // The limit of two must hold even when the reply puts many kings in one team.
    for (int round = 1; round <= throne::lastRound; ++round)
        for (const ThroneGroup& group : groupsOf(throne.kings, round))
            require("a group of the throne holds at most two kings", [&] { return group.size() <= 2; });
    deepestRound(throne.kings);
    roundsOver(throne.kings);
    // The course asks the round only of a running contest.
    if (secondsRunning > 0)
        throne::roundShown(secondsRunning, static_cast<int>(throne.kings.size()));
    for (const ThroneKing& king : throne.kings)
        kingTitle(king.countryIndex());
}

// Every reply is taken as the answer to every command, and as the state of every event.
void readCountryReply(std::string_view input) {
    answerEach<command::GetMyCountry, command::CreatCountry, command::JoinCountry, command::CountryInfo,
               command::ChangeCountry, command::KingInfo, command::King2Info, command::GetMoneyInfo,
               command::GetEveryDayMoney, command::PrayKingInfo, command::PrayKing,
               command::GetCountryListNew, command::GetHuninfo, command::Myhun, command::GetHunBossList,
               command::GetHunList, command::GetHunAwardInfo, command::GetHunAward, command::WvwStartTime,
               command::GetWvwInfo, command::GetWvwList, command::GetYvyinfo, command::GetYvyAward,
               command::GetYvyList, command::GetStealInfo, command::GetStealLogId, command::RandBox,
               command::GetItemByType, command::GetServerTime, command::GetKvkList, command::GetVsKingInfo,
               command::GetKvkInfo>(input);

    const Value payload = Value::parse(input);
    // One player takes all eight answers below: two counts of cheers, two values of confirm and
    // two commands. Whatever an answer leaves in him is there for the next.
    Player player;
    // The cheer commands are built with arguments, so they stand apart from answerEach, which is
    // given types alone. The count 0 tries a cheer while free ones remain, and paidCheers one
    // after they are spent, each with and without confirmation.
    for (const int cheersUsed : {0, paidCheers})
        for (const bool confirm : {false, true}) {
            answer(player, payload, command::CheerWvw{{level, cheersUsed, confirm}});
            answer(player, payload, command::CheerYvyNew{{level, cheersUsed, confirm}});
        }

    HunInfo::from(payload);
    RegicideState::from(payload);
    showTheft(StealState::from(payload));
    // A reply may hold no throne state, and then nothing is shown. Otherwise the reply's second
    // element, counted from 1, is passed as the seconds running.
    if (const std::optional<ThroneState> throne = ThroneState::from(payload))
        showThrone(*throne, payload[2].whole());
}

// Reads the list, looks at each bonus in it, then writes it out and reads it back.
void readCheers(std::string_view input) {
    const CheerBonusList bonuses = CheerBonusList::parse(input);
    for (const double percent : bonuses.percent) {
        // Rules out infinities as well as NaN, and does so before the number is turned into text.
        require("a bonus is a number", [&] { return std::isfinite(percent); });
        bonusText(percent);
    }
    // The writing is compared with its own second writing and not with the input. The input may be
    // spelled in ways that a writer need not repeat, such as "+2" or " 4 " with its blanks.
    const std::string written = bonuses.text();
    require("a written list reads as it was written",
            [&] { return CheerBonusList::parse(written).text() == written; });
}

} // namespace

// The first element varies between 1, 2, 3 and 4 in the commands' answers at large, and here
// between 1, 2 and 3, so more than one branch on it is reached. The lists are of differing depth:
// one seed holds a list of lists with an object in each.
Target countryReplyTarget() {
    return {
        {R"([1, {"cid":1003,"gold":"5000"}, "Ash", {"state":2,"mark":"Onward"}])",
         R"([3, [{"state":1}, {"state":0}, {"state":"1"}]])",
         R"([1, {"1001":{"gold":10,"uname":"Ash","ulv":40}, "x":{}, "1009":{"gold":"7"}}])",
         R"([1, [{"name":"Ash","ts":1700000000}, {"name":"Bo","ts":"5"}]])",
         R"([1, 1, {"ulv":40,"uname":"Ash"}, 300, 90000, "Hail"])",
         R"([1, 500, 2, [{"type":1,"itemid":8,"count":3}], [{"type":2,"itemid":14,"count":1}], 20])",
         R"([2, [{"type":1,"name1":"Ash","name2":"Bo"}, {"type":4}]])",
         R"([1, [{"name":"Qin","cid":1001,"score":9}], [{"name":"Ash","cid":1001,"score":"3"}], 40, 2, 60, 1, 1])",
         R"([1, 40, 2, 500, [{"itemid":8,"count":3}], 1000])", R"([1, 3600, 4, 2, "1.5,2,0,3,0,0,2.5,1"])",
         R"([1, [{"cid":1001,"team":1,"turn":2,"isover":0}, {"cid":"1002","team":2,"turn":1,"isover":1}]])",
         R"([1, [[{"logid":4,"uname":"Ash"}], [{"logid":"5"}]]])",
         R"([1, [{"isover":1}, {"isover":0}], 1003, 1, 3600, 1, 0, "1,2,3,4,5,6,7,8", 4])",
         R"([1, 1, [{"uid":4,"uname":"Ash","ulv":40,"ujob":2,"sex":1,"type":2}], 1003, {"times":3}])",
         R"([1, 2, {"times":2,"type":3,"type2":1,"boxleft":20,"homeleft":0,"isdie":1,"isget":0}, 1001])",
         R"([2, 25])",
         R"([1, [{"cid":1001,"uname":"Ash","team":1,"turn":3}, {"cid":1012,"team":8,"turn":1}], 900, 1])",
         R"([3, [{"cid":1003,"team":3,"turn":4}], {"uname":"Ash"}])",
         R"([1, [{"uname":"Ash","ujob":1,"sex":0,"result":1,"cid":1002,"time":"12:00","logid":9}], 600])"},
        readCountryReply};
}

// From the plain to the odd: an empty list, a single value, eight values, ten values, and one with
// a letter, empty places, a sign, an exponent and blanks.
Target cheersTarget() {
    return {{"", "0", "1.5,2,0,3,0,0,2.5,1", "1,2,3,4,5,6,7,8,9,10", "x,,-3,1e3, 4 ,+2,"}, readCheers};
}

} // namespace kestrel::fuzz
