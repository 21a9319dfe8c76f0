/*
 * Ranks the realm's heroes by mount, fighting mercenary's power and best worn equipment, and
 * settles the week's round. rankingsNow asks rankingRoundAt for the round, then reads either the
 * live lists, shared by the realm and retaken when stale, or the final ones, taken once. Both come
 * from rank, which gathers entries with addPlaces, then sorts and cuts them. Taking the final
 * lists also mails the equipment prizes, so the round number stored with them is what keeps prizes
 * from going out twice.
 */
#include "server/game/RankingEvents.h"

#include "model/PlayerRecords.h"
#include "server/game/CountryWeek.h"
#include "server/game/Hero.h"
#include "server/game/Mailbox.h"
#include "server/game/Mercenaries.h"

#include <algorithm>

namespace kestrel::server {

void describe(Archive& field, MountPlace& place) {
    field("uid", place.uid);
    field("stage", place.stage);
    field("star", place.star);
}

void describe(Archive& field, PowerPlace& place) {
    field("uid", place.uid);
    field("power", place.power);
    field("job", place.job);
}

void describe(Archive& field, EquipPlace& place) {
    field("uid", place.uid);
    field("piece", place.piece);
}

void describe(Archive& field, Rankings& rankings) {
    field("mounts", rankings.mounts);
    field("powers", rankings.powers);
    field("equips", rankings.equips);
}

namespace {

constexpr int roundStartHour = 6;
constexpr int roundEndHour = 22;
// Of each list, more than any page shows.
constexpr std::size_t placesKept = 20;
// Ranking the running round reads every player of the realm, so a look reads the lists as they were taken
// this long ago at most.
constexpr Whole rankingsRetakenAfter = 60;

// The lists as the last round ended, taken at the first look after its end.
struct FinalRankings {
    static constexpr auto kind = "finalRankings";
    // -1 matches no round, so the first look takes the lists.
    Whole round = -1;
    Rankings rankings;
};

void describe(Archive& field, FinalRankings& final) {
    field("round", final.round);
    field("rankings", final.rankings);
}

// The running round's lists as they were last taken.
struct LiveRankings {
    static constexpr auto kind = "liveRankings";
    Whole round = -1;
    Whole takenAt = 0;
    Rankings rankings;
};

void describe(Archive& field, LiveRankings& live) {
    field("round", live.round);
    field("takenAt", live.takenAt);
    field("rankings", live.rankings);
}

// Every hero of the realm, computer-run or not.
std::vector<const Player*> heroes(Visit& visit) {
    // The pointers are used after further players have been opened, which relies on the store
    // keeping opened records in place. A player whose job is still JobId::any is left out.
    std::vector<const Player*> all;
    for (const std::string& uid : visit.store.keys<Player>())
        if (const Player& player = visit.store.open<Player>(uid); player.ujob != JobId::any)
            all.push_back(&player);
    return all;
}

// Null when nothing is worn. Of equal scores the first met stays, as only a higher one replaces
// it.
const EquipRecord* bestWornPiece(const Player& player) {
    const EquipRecord* best = nullptr;
    for (const auto& [eid, piece] : player.equips)
        if (piece.euser != 0 && (!best || piece.score > best->score))
            best = &piece;
    return best;
}

// A player's entries, where he has any.
void addPlaces(Visit& visit, Rankings& rankings, const Player& player) {
    if (player.ulv >= ConfigData::cfg_playlv.horse)
        rankings.mounts.push_back({player.uid, player.mountStage, player.mountStar});
    // Job 0 means that no mercenary fights, and then there is no power entry.
    if (const int job = fightingMercenaryJob(player))
        rankings.powers.push_back({player.uid, powerOf(mercenaryPanel(visit.tables, player, job)), job});
    // The piece is copied, so a ranking keeps it as it was when taken, whatever the player does
    // with it later.
    if (const EquipRecord* piece = bestWornPiece(player))
        rankings.equips.push_back({player.uid, *piece});
}

template <class Place>
void keepFirst(std::vector<Place>& places) {
    // Cuts and never pads: 7 entries stay 7, 35 become 20. The list has to be sorted by now.
    places.resize(std::min(places.size(), placesKept));
}

// Strongest first, and no more than are shown.
void sortAndKeepFirst(Rankings& rankings) {
    // Pairs compare the stage first, so stage 3 with star 0 stands above stage 2 with star 9.
    // Equal entries keep the order they were added in, here and in the two sorts below.
    std::ranges::stable_sort(rankings.mounts, std::greater(),
                             [](const MountPlace& place) { return std::pair(place.stage, place.star); });
    std::ranges::stable_sort(rankings.powers, std::greater(), &PowerPlace::power);
    std::ranges::stable_sort(rankings.equips, std::greater(),
                             [](const EquipPlace& place) { return place.piece.score; });
    keepFirst(rankings.mounts);
    keepFirst(rankings.powers);
    keepFirst(rankings.equips);
}

Rankings rank(Visit& visit) {
    Rankings rankings;
    for (const Player* player : heroes(visit))
        addPlaces(visit, rankings, *player);
    sortAndKeepFirst(rankings);
    return rankings;
}

// With the player's own entries as they stand now.
Rankings withPlayerNow(Visit& visit, Rankings rankings, const Player& player) {
    // The rankings came by value, so the shared lists stay as they were. The old entries go first,
    // or he would stand twice; the new ones are added at the end, which puts him behind others of
    // equal strength.
    const auto isHis = [uid = player.uid](const auto& place) { return place.uid == uid; };
    std::erase_if(rankings.mounts, isHis);
    std::erase_if(rankings.powers, isHis);
    std::erase_if(rankings.equips, isHis);
    addPlaces(visit, rankings, player);
    sortAndKeepFirst(rankings);
    return rankings;
}

void mailEquipPrizes(Visit& visit, const std::vector<EquipPlace>& equips) {
    // A short list prizes fewer: two entries give places 1 and 2.
    const int prized = std::min<int>(prizedPlaces, static_cast<int>(equips.size()));
    for (int place = 1; place <= prized; ++place) {
        const Whole uid = equips[place - 1].uid;
        // The place is used up all the same; its prize does not pass to the next player.
        if (isComputerPlayer(uid))
            continue;
        std::map<int, Whole> items;
        for (const RewardEntry& prize : equipPrizes(place))
            items[prize.itemid] += prize.count;
        deliver(visit, uid,
                {.text = {.key = "恭喜您在装备评分排行中获得第{1}名，奖励请查收",
                          .arguments = {std::to_string(place)}},
                 .items = items});
    }
}

// Once the round is over.
Rankings finalRankings(Visit& visit) {
    const RankingRound round = rankingRoundAt(visit.now);
    FinalRankings& final = visit.store.open<FinalRankings>();
    if (final.round != round.number) {
        final = {round.number, rank(visit)};
        mailEquipPrizes(visit, final.rankings.equips);
    }
    return final.rankings;
}

} // namespace

RankingRound rankingRoundAt(Whole now) {
    Whole week = weekOf(now);
    // Early Monday still belongs to last week's round: at 05:59 the week goes back by one, and
    // that round ended on Sunday at 22:00, so it reads as over.
    if (now < momentOf(week, Weekday::monday, roundStartHour))
        --week;
    return {week, momentOf(week, Weekday::monday, roundStartHour),
            momentOf(week, Weekday::sunday, roundEndHour)};
}

Rankings rankingsNow(Call& call) {
    const RankingRound round = rankingRoundAt(call.now);
    if (round.isOver(call.now))
        return finalRankings(call);
    LiveRankings& live = call.store.open<LiveRankings>();
    // Lists taken at 1000 serve until 1059 and are retaken at 1060. A clock behind takenAt also
    // retakes them, since their age would be negative and they would stay too long.
    if (live.round != round.number || call.now < live.takenAt ||
        call.now - live.takenAt >= rankingsRetakenAfter)
        live = {round.number, call.now, rank(call)};
    return withPlayerNow(call, live.rankings, call.player);
}

// Worked out afresh rather than read from the lists, so it can differ from a power shown there.
Whole mercenaryPower(Visit& visit, Whole uid) {
    const Player& player = visit.store.open<Player>(uid);
    const int job = fightingMercenaryJob(player);
    return job ? powerOf(mercenaryPanel(visit.tables, player, job)) : 0;
}

// The cases have to cover places 1 to prizedPlaces, where the mailing loop stops; other places
// give an empty list.
std::vector<RewardEntry> equipPrizes(int place) {
    switch (place) {
    case 1:
        return {{.itemid = ItemId::diamonds, .count = 300}, {.itemid = ItemId::artifactFragment, .count = 5}};
    case 2:
        return {{.itemid = ItemId::diamonds, .count = 200}, {.itemid = ItemId::artifactFragment, .count = 3}};
    case 3:
        return {{.itemid = ItemId::diamonds, .count = 100}};
    default:
        return {};
    }
}

} // namespace kestrel::server
