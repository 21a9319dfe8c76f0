// The realm's top lists: by power, by power within each job, the arena's ladder and the clubs.
#include "server/game/ArenaLadder.h"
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

Json topList(std::vector<Ranked> all) {
    all.resize(std::min(all.size(), listLength));
    return done(listOf(all, [place = 0](const Ranked& entry) mutable {
        Json row = Archive::save(entry.who);
        row.set("index", ++place);
        if (!entry.sig.empty())
            row.set("sig", entry.sig);
        return row;
    }));
}

Json ofJob(Call& call, int job) {
    auto all = everyone(call);
    std::erase_if(all, [job](const Ranked& entry) { return entry.who.ujob != job; });
    return topList(std::move(all));
}

// The arena's ladder in the order of its ranks, with the scores.
Json getPvprank(Call& call) {
    const ArenaLadder& ladder = arenaLadder(call);
    const std::size_t shown = std::min(ladder.places.size(), listLength);
    Json::Array top;
    for (std::size_t place = 0; place < shown; ++place) {
        const auto& [uid, score] = ladder.places[place];
        Json row = Archive::save(portraitOnLadder(call, uid));
        row.set("index", static_cast<Whole>(place) + 1);
        row.set("score", score);
        top.push_back(std::move(row));
    }
    return done(top);
}

Json topZhanLi(Call& call) {
    return topList(everyone(call));
}

Json topZhanShi(Call& call) {
    return ofJob(call, JobId::warrior);
}

Json topLieRen(Call& call) {
    return ofJob(call, JobId::leader);
}

Json topFaShi(Call& call) {
    return ofJob(call, JobId::mage);
}

// The realm has no clubs yet.
Json topClub(Call&) {
    return done(Json::Array{});
}

} // namespace

void addRankingCommands(Commands& commands) {
    commands.add("getPvprank", getPvprank);
    commands.add("TopZhanLi", topZhanLi);
    commands.add("TopZhanShi", topZhanShi);
    commands.add("TopLieRen", topLieRen);
    commands.add("TopFaShi", topFaShi);
    commands.add("TopClub", topClub);
}

} // namespace kestrel::server
