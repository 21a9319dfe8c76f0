// What the server tells of the map bosses' sweeps, the elite dungeon, the world boss, the bag, the chat
// window's links, the shell and the login: the replies of their commands, put to the uses that the views
// make of them before they write a report.
#include "contracts/pve.h"
#include "features/bag/Commands.h"
#include "features/chat/Commands.h"
#include "features/login/Commands.h"
#include "features/pve/Commands.h"
#include "features/shell/Commands.h"
#include "tests/fuzz/targets/Player.h"

namespace kestrel::fuzz {
namespace {

// Gives a command's reply, or nothing when the reader refuses the payload with a ReplyError. Other
// exceptions are not caught here and pass on to the caller, so a refusal is the only failure that
// an empty result stands for.
template <class C>
std::optional<typename C::Reply> readAs(const Value& payload) {
    try {
        return C::read(ReplyReader(C::name, payload));
    } catch (const ReplyError&) {
        return std::nullopt;
    }
}

// The input first goes to every command named below. Two of the replies are then read once more
// through readAs, because the checks after the answers need the records themselves.
void readAdventureReply(std::string_view input) {
    answerEach<command::PvbQuick, command::BuyPvb, command::GetPvtRank, command::GetMyPvtInfo,
               command::PvtQuickAll, command::Refreshpvt, command::GetPvwbRand, command::GetPvwbList,
               command::GetMyBossInfo>(input);
    answerEach<command::GetBag, command::BuyBag, command::SellEquip, command::SellEquipByStar,
               command::LockEquip, command::OpenGem, command::ComposeArtifact, command::UseBossTicket,
               command::BuyHonourGoods, command::BuyClub>(input);
    answerEach<command::GetChatRecent, command::GetEquipInfo, command::FriendListForMessages>(input);
    answerEach<command::TopTop, command::FriendList, command::GetMailForTheDot, command::GetUserSig,
               command::LevelGiftsForTheButton, command::GetUinfo, command::CheckTzinf, command::Discount,
               command::GetGuideInfo, command::ViewGuide, command::ChangeLanguage>(input);
    answerEach<command::SetUinfoZr, command::BindFacebook, command::Login>(input);

    // Parsed outside readAs, so whatever the parser throws on malformed text leaves this function.
    const Value payload = Value::parse(input);
    // The payload may have been meant for another command. A refused reading gives nullopt, and
    // the floors are skipped.
    if (const auto swept = readAs<command::PvtQuickAll>(payload))
        for (const FloorSweep& floor : swept->floors)
            floor.knownItems(tables());
    // Difficulties count from 1 up to and including towerDifficulties. The frontier is asked only
    // of an open difficulty, and what it returns goes straight to checkIsOver of the same
    // progress.
    if (const auto info = readAs<command::GetMyPvtInfo>(payload))
        for (int difficulty = 1; difficulty <= towerDifficulties; ++difficulty)
            if (info->progress.isOpen(difficulty))
                info->progress.checkIsOver(info->progress.frontier(difficulty));
}

} // namespace

Target adventureReplyTarget() {
    // The seeds spell numbers both bare and quoted, as in the second one, where one item has the
    // count "4" and the next has 1. Odd shapes stand among them too, such as a tid of "x" and an
    // empty object for a whole reply.
    return {
        {R"([1, {"log": [1, [], []], "box": 31, "boxitem": 8, "boxcount": "2"}])",
         R"([1, {"log": [{"tid": 1001, "item": [{"itemid": 51, "count": "4"}, {"itemid": 9999, "count": 1}]}]}])",
         R"([1, {"saodang": 1, "pvtquick": "0", "tids": "1001,1002", "pvtleft": -1, "maxtid1": 1003}])",
         R"([1, [{"tid": 1001, "uname": "Ash"}, {"tid": "x"}]])", R"([1, {}])", R"([1, [], {"id": 2}])",
         R"([1, [121, "123", 9999], {}, {}])", R"([1, 300, "2", 1])", R"([1, {"bag": 60}])",
         R"([1, {"eid": 77, "ceid": 11010, "etype": 1, "ejob": 1, "lv": 5, "star": 5}])",
         R"([1, {"itemid": 15, "count": 1, "price": 30, "buyeid": 5}, 30])",
         R"([1, [{"uid": 4, "uname": "Ash", "ujob": 2, "sex": 1, "ulv": "30"}]])"},
        readAdventureReply};
}

} // namespace kestrel::fuzz
