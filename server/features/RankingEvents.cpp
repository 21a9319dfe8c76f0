// The ranking events of mounts (5), mercenary power (7) and equipment scores (11): their top lists, and the
// worship of the leaders once a day while a round runs.
#include "server/game/RankingEvents.h"
#include "server/game/EventCalendar.h"
#include "server/game/Population.h"
#include "server/game/Wallet.h"

#include <algorithm>

namespace kestrel::server {
namespace {

namespace RankingEvent {
inline constexpr int mounts = 5, powers = 7, equips = 11;
}

// Used twice: act5Info shows this many riders and prayhrose accepts a worship for these same
// riders, so changing it changes both the list and who can be chosen.
constexpr std::size_t mountPlaces = 3;
constexpr std::size_t powerPlaces = 10;
constexpr std::size_t equipPlaces = 3;
// A worship's reward.
constexpr Whole mountStonesForWorship = 2;
constexpr Whole goldForWorship = 5000;

// Opened through ownToday, so the flags stand for one day. Event 7 has no flag because it has no
// worship command here.
struct RankingWorships {
    static constexpr auto kind = "rankingWorships";
    bool mounts = false;
    bool equips = false;
};

void describe(Archive& field, RankingWorships& worships) {
    field("mounts", worships.mounts);
    field("equips", worships.equips);
}

// Takes the list by value and cuts that copy, so the ranking itself keeps its full length. The
// smaller of the two sizes matters because resize would otherwise pad a short list with blank
// places: 2 entries cut to 3 stay 2.
template <class Place>
std::vector<Place> firstOf(std::vector<Place> places, std::size_t count) {
    places.resize(std::min(places.size(), count));
    return places;
}

const Player& playerOf(Call& call, Whole uid) {
    return call.store.open<Player>(uid);
}

// Turns negative once the round's end has passed; act11Info holds it at zero for that reason.
Whole secondsLeft(Call& call) {
    return rankingRoundAt(call.now).end - call.now;
}

// Mixes two sources: stage and star come from the ranking entry, while the name and level are read
// from the player's record at the time of the request.
Json mountPlace(Call& call, const MountPlace& place) {
    const Player& player = playerOf(call, place.uid);
    return Record{{"uid", place.uid},
                  {"uname", shownName(call.tables, player)},
                  {"ulv", player.ulv},
                  {"hlv", place.stage},
                  {"star", place.star}};
}

Json act5Info(Call& call) {
    openEvent(call, RankingEvent::mounts);
    const auto places = firstOf(rankingsNow(call).mounts, mountPlaces);
    // The last value is 1 when today's worship is already spent and 0 while it is still open.
    return done(listOf(places, [&](const MountPlace& place) { return mountPlace(call, place); }),
                secondsLeft(call), call.ownToday<RankingWorships>().mounts ? 1 : 0);
}

// While the round runs both powers are the present one.
Json act7Info(Call& call) {
    openEvent(call, RankingEvent::powers);
    const auto places = firstOf(rankingsNow(call).powers, powerPlaces);
    return done(listOf(places,
                       [&](const PowerPlace& place) {
                           // "zhanli" is worked out anew for each request, "pzhanli" is the power
                           // held in the ranking entry.
                           return Record{{"uid", place.uid},
                                         {"name", shownName(call.tables, playerOf(call, place.uid))},
                                         {"zhanli", mercenaryPower(call, place.uid)},
                                         {"pzhanli", place.power},
                                         {"ujob", place.job}};
                       }),
                secondsLeft(call));
}

// The piece is the one recorded in the ranking entry, so the player's own bag is not consulted;
// the player's record supplies just the level and the name.
Json equipPlace(Call& call, const EquipPlace& place) {
    const Player& player = playerOf(call, place.uid);
    const EquipRecord& piece = place.piece;
    return Record{{"uid", place.uid},
                  {"equip", Record{{"ceid", piece.ceid},
                                   {"star", piece.star},
                                   {"ismain", piece.ismain},
                                   {"uplv", piece.uplv},
                                   {"advp", piece.advp}}},
                  {"score", piece.score},
                  {"ulv", player.ulv},
                  {"uname", shownName(call.tables, player)}};
}

Json equipPrizeLists() {
    Json::Array places;
    // equipPrizes counts places from 1, while the client's array starts at 0: the prizes of place
    // 1 are element 0.
    for (int place = 1; place <= prizedPlaces; ++place)
        places.push_back(listOf(equipPrizes(place), [](const RewardEntry& prize) {
            return rewardEntry(prize.itemid, prize.count);
        }));
    return places;
}

Json act11Info(Call& call) {
    openEvent(call, RankingEvent::equips);
    const auto places = firstOf(rankingsNow(call).equips, equipPlaces);
    // The remaining time is clamped, so a request made 30 seconds after the end reports 0 and not
    // -30. The prize lists close the reply and do not depend on who holds the places.
    return done(listOf(places, [&](const EquipPlace& place) { return equipPlace(call, place); }),
                std::max<Whole>(0, secondsLeft(call)), call.ownToday<RankingWorships>().equips ? 1 : 0,
                equipPrizeLists());
}

// Refused after the round's end, and a second time in a day.
void requireWorship(Call& call, int event, bool& worshipped, std::string_view already) {
    // The event is checked first, then the round, then the day's flag, which decides the refusal a
    // player sees when several apply. Each check relies on refuse not returning.
    openEvent(call, event);
    if (rankingRoundAt(call.now).isOver(call.now))
        call.refuse("活动已结束");
    if (worshipped)
        call.refuse(already);
    // The parameter is a reference into the day's record, so this assignment is what spends the
    // worship. The caller must therefore pass the flag of the same event whose number it passes.
    worshipped = true;
}

// The reply repeats the item and count just granted, so both come from the same arguments and
// cannot differ.
Json worshipped(Call& call, int itemid, Whole count) {
    grant(call, itemid, count);
    return done(itemid, count);
}

// Only a leader on show may be worshipped.
Json prayhrose(Call& call, Whole uid) {
    requireWorship(call, RankingEvent::mounts, call.ownToday<RankingWorships>().mounts, "每天只可以膜拜一次");
    // The same cut as in act5Info: a player in fourth place is in the ranking but is refused here.
    const auto places = firstOf(rankingsNow(call).mounts, mountPlaces);
    if (std::ranges::find(places, uid, &MountPlace::uid) == places.end())
        call.refuse("该玩家不在排行榜上");
    return worshipped(call, ItemId::mountStone, mountStonesForWorship);
}

// Takes no player id, unlike prayhrose: the worship goes to the event's leaders as a whole, so
// there is no place to look up.
Json act11pray(Call& call) {
    requireWorship(call, RankingEvent::equips, call.ownToday<RankingWorships>().equips, "今日您已经膜拜");
    return worshipped(call, ItemId::gold, goldForWorship);
}

} // namespace

void addRankingEventCommands(Commands& commands) {
    commands.add("Act5Info", act5Info);
    commands.add("Act7Info", act7Info);
    commands.add("Act11Info", act11Info);
    commands.add("prayhrose", prayhrose);
    commands.add("Act11pray", act11pray);
}

} // namespace kestrel::server
