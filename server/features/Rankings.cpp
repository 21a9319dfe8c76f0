// The realm's top lists: by power, by power within each job, the arena's ladder and the clubs; and their
// leaders together, for the ranking overview.
#include "server/game/ArenaLadder.h"
#include "server/game/Clubs.h"
#include "server/game/Population.h"

#include <algorithm>

namespace kestrel::server {
namespace {

constexpr std::size_t listLength = 20;

struct Ranked {
    Portrait who;
    std::string sig;
};

// Computer-run players and heroes alike, strongest first.
std::vector<Ranked> everyone(Call& call) {
    std::vector<Ranked> all;
    for (const Portrait& rival : rivals(call))
        all.push_back({rival, signatureOf(call, rival.uid)});
    for (const std::string& uid : call.store.keys<Player>())
        if (const Player& player = call.store.open<Player>(uid);
            player.ujob != JobId::any && !isComputerPlayer(player.uid))
            all.push_back({portraitOf(call.tables, player), ""});
    std::ranges::stable_sort(all, std::greater(), [](const Ranked& entry) { return entry.who.zhanli; });
    return all;
}

// A player's row of a top list, with his club's name.
Json rowOf(Call& call, const Portrait& who, Whole index) {
    Json row = Archive::save(Portrait{who});
    row.set("cname", clubNameOf(call, who.uid));
    row.set("index", index);
    return row;
}

Json::Array topList(Call& call, std::vector<Ranked> all) {
    all.resize(std::min(all.size(), listLength));
    Json::Array top;
    for (const Ranked& entry : all) {
        Json row = rowOf(call, entry.who, static_cast<Whole>(top.size()) + 1);
        if (!entry.sig.empty())
            row.set("sig", entry.sig);
        top.push_back(std::move(row));
    }
    return top;
}

Json::Array ofJob(Call& call, int job) {
    auto all = everyone(call);
    std::erase_if(all, [job](const Ranked& entry) { return entry.who.ujob != job; });
    return topList(call, std::move(all));
}

// The arena's ladder in the order of its ranks, with the scores.
Json::Array arenaTop(Call& call) {
    const ArenaLadder& ladder = arenaLadder(call);
    const std::size_t shown = std::min(ladder.places.size(), listLength);
    Json::Array top;
    for (std::size_t place = 0; place < shown; ++place) {
        const auto& [uid, score] = ladder.places[place];
        Json row = rowOf(call, portraitOnLadder(call, uid), static_cast<Whole>(place) + 1);
        row.set("score", score);
        top.push_back(std::move(row));
    }
    return top;
}

// A club's row is its leader's, with the club's id, name and level.
Json::Array clubsTop(Call& call) {
    const Clubs& clubs = clubsOf(call);
    Json::Array top;
    for (const Club* club : clubsByStanding(clubs)) {
        if (top.size() == listLength)
            break;
        const Whole leader = leaderOf(*club);
        if (leader == 0)
            continue;
        Json row = rowOf(call, portraitOnLadder(call, leader), static_cast<Whole>(top.size()) + 1);
        row.set("cid", club->cid);
        row.set("cname", shownName(call, *club));
        row.set("clv", club->clv);
        top.push_back(std::move(row));
    }
    return top;
}

Json getPvprank(Call& call) {
    return done(arenaTop(call));
}

Json topZhanLi(Call& call) {
    return done(topList(call, everyone(call)));
}

Json topZhanShi(Call& call) {
    return done(ofJob(call, JobId::warrior));
}

Json topLieRen(Call& call) {
    return done(ofJob(call, JobId::leader));
}

Json topFaShi(Call& call) {
    return done(ofJob(call, JobId::mage));
}

Json topClub(Call& call) {
    return done(clubsTop(call));
}

// The first of each list, in the overview's order: power, the three jobs, the arena and the clubs.
Json topTop(Call& call) {
    auto leaderOnly = [](Json::Array list) {
        list.resize(std::min<std::size_t>(list.size(), 1));
        return Json(std::move(list));
    };
    return done(Json::Array{leaderOnly(topList(call, everyone(call))),
                            leaderOnly(ofJob(call, JobId::warrior)), leaderOnly(ofJob(call, JobId::leader)),
                            leaderOnly(ofJob(call, JobId::mage)), leaderOnly(arenaTop(call)),
                            leaderOnly(clubsTop(call))});
}

} // namespace

void addRankingCommands(Commands& commands) {
    commands.add("getPvprank", getPvprank);
    commands.add("TopZhanLi", topZhanLi);
    commands.add("TopZhanShi", topZhanShi);
    commands.add("TopLieRen", topLieRen);
    commands.add("TopFaShi", topFaShi);
    commands.add("TopClub", topClub);
    commands.add("TopTop", topTop);
}

} // namespace kestrel::server
