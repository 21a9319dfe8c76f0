// The team-battle lobby: signing up alone, founding a team to which four members are drawn, replacing a
// member, and each player's standing in the next battle.
#include "server/game/TeamBattles.h"
#include "model/ClubRules.h"
#include "server/frame/Deferred.h"
#include "server/game/Population.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// The first element of "getMygvg".
enum class LobbyStanding { underWay = 0, leader = 1, waiting = 2, free = 3, member = 4 };

// The team is set for a leader or a member and null otherwise. It points into the entries' vector
// of teams, so it must not be used after a team is added or removed.
struct Place {
    LobbyStanding standing = LobbyStanding::free;
    FoundedTeam* team = nullptr;
};

// Teams are searched before the pool. A leader is listed among his own team's members and is told
// apart by the team's leader field.
Place placeOf(TeamBattleEntries& entries, Whole uid) {
    for (FoundedTeam& team : entries.teams)
        if (std::ranges::find(team.members, uid) != team.members.end())
            return {team.leader == uid ? LobbyStanding::leader : LobbyStanding::member, &team};
    if (std::ranges::find(entries.pool, uid) != entries.pool.end())
        return {LobbyStanding::waiting, nullptr};
    return {};
}

// The idle skills stand in when no arena skills are set. The list is then padded with 0 or cut to
// six places: skills 11 and 12 become 11, 12, 0, 0, 0, 0.
std::string skillText(const Player& player) {
    std::vector<int> skills = player.arenaSkills.empty() ? player.idleSkills : player.arenaSkills;
    skills.resize(6, 0);
    return commaList(skills);
}

Json membersOf(Call& call, const FoundedTeam& team) {
    return listOf(team.members, [&](Whole uid) {
        const Player& player = call.store.open<Player>(uid);
        const Portrait who = portraitOf(call.tables, player);
        return Record{{"uid", uid},       {"uname", who.uname}, {"zhanli", who.zhanli},
                      {"ujob", who.ujob}, {"sex", who.sex},     {"skill", skillText(player)}};
    });
}

Json teamRecord(const FoundedTeam& team) {
    return Record{{"uid", team.leader}};
}

Json getMygvg(Call& call) {
    TeamBattleEntries& entries = teamBattleEntries(call);
    // During a battle everyone gets 0 and a message, whatever his place, so the countdown is sent
    // only between battles.
    if (isTeamBattleUnderWay(call))
        return list(static_cast<int>(LobbyStanding::underWay), call.text("正在团战中,请稍后..."));
    const Whole seconds = entries.mark - call.now;
    const Place place = placeOf(entries, call.player.uid);
    // The first element tells the client how to read the rest: 1 and 4 bring the members, the
    // leader and the seconds left, while 2 and 3 bring the seconds and the champion's item.
    if (place.team)
        return list(static_cast<int>(place.standing), membersOf(call, *place.team), teamRecord(*place.team),
                    seconds);
    return list(static_cast<int>(place.standing), seconds, teamBattleChampionItem);
}

// The checks that joining alone and founding a team share. The caller passes its own words for too
// little power and gets back the entries to add to.
TeamBattleEntries& entriesToJoin(Call& call, std::string_view weakRefusal) {
    TeamBattleEntries& entries = teamBattleEntries(call);
    if (isTeamBattleUnderWay(call))
        call.refuse("正在比赛中,请稍后...");
    if (portraitOf(call.tables, call.player).zhanli < TeamBattle::lowestPower)
        call.refuse(weakRefusal);
    if (placeOf(entries, call.player.uid).standing != LobbyStanding::free)
        call.refuse("你已经报名了");
    // The delay is what remains until the mark, so the action for this player falls due at the
    // mark however early he signs up.
    doLater(call, entries.mark - call.now, teamBattleAction, call.player.uid);
    return entries;
}

Json joinGvg(Call& call) {
    entriesToJoin(call, "战力1200以上可以加入队伍").pool.push_back(call.player.uid);
    return done();
}

Json cancelGvg(Call& call) {
    TeamBattleEntries& entries = teamBattleEntries(call);
    // Only the pool is searched, so a leader or member cannot leave his team this way: nothing is
    // erased and he is refused.
    if (std::erase(entries.pool, call.player.uid) == 0)
        call.refuse("你还没有报名");
    return done();
}

// A player waiting in the pool first, else a computer player in no team.
Whole drawMember(Call& call, TeamBattleEntries& entries) {
    if (!entries.pool.empty()) {
        // Both bounds are positions in the pool: with three waiting they are 0 and 2.
        const auto drawn =
            entries.pool.begin() + call.random.between(0, static_cast<int>(entries.pool.size()) - 1);
        // Copied out first, because the erase makes the iterator invalid.
        const Whole uid = *drawn;
        entries.pool.erase(drawn);
        return uid;
    }
    std::vector<Whole> spare;
    for (const Portrait& rival : rivals(call))
        if (placeOf(entries, rival.uid).standing == LobbyStanding::free)
            spare.push_back(rival.uid);
    if (spare.empty())
        call.refuse("暂时没有可以加入的队员");
    return call.random.pick(spare);
}

Json createGvg(Call& call) {
    TeamBattleEntries& entries = entriesToJoin(call, "战力1200以上可以创建队伍");
    charge(call, ItemId::diamonds, TeamBattle::foundingPrice);
    FoundedTeam team{.leader = call.player.uid, .members = {call.player.uid}};
    // The team is entered before the draws, since drawMember asks placeOf who is free: each
    // computer player drawn already counts as taken at the next draw. The reference to the last
    // team stays good because drawing adds no team.
    entries.teams.push_back(team);
    FoundedTeam& founded = entries.teams.back();
    while (founded.members.size() < teamSize)
        founded.members.push_back(drawMember(call, entries));
    return done(membersOf(call, founded), teamRecord(founded));
}

// The one replaced goes back to wait in the pool, if he is a player.
Json delGvg(Call& call, Whole uid) {
    TeamBattleEntries& entries = teamBattleEntries(call);
    const Place place = placeOf(entries, call.player.uid);
    if (place.standing != LobbyStanding::leader)
        call.refuse("只有队长可以更换队员");
    auto& members = place.team->members;
    const auto replaced = std::ranges::find(members, uid);
    // The leader is in the members too, so his own uid has to be turned away separately.
    if (replaced == members.end() || uid == call.player.uid)
        call.refuse("该玩家不在你的队伍中");
    charge(call, ItemId::diamonds, TeamBattle::replacingPrice);
    const std::size_t at = static_cast<std::size_t>(replaced - members.begin());
    // During the draw the one replaced is still in the team and not yet in the pool, so he cannot
    // be drawn as his own replacement. The newcomer takes over his position in the list.
    members.at(at) = drawMember(call, entries);
    // A computer player needs no place in the pool: out of the team, he counts as free and may be
    // drawn again.
    if (!isComputerPlayer(uid))
        entries.pool.push_back(uid);
    return done(membersOf(call, *place.team), teamRecord(*place.team));
}

} // namespace

void addTeamBattleCommands(Commands& commands) {
    commands.add("getMygvg", getMygvg);
    commands.add("joinGvg", joinGvg);
    commands.add("cancelGvg", cancelGvg);
    commands.add("createGvg", createGvg);
    commands.add("delGvg", delGvg);
}

} // namespace kestrel::server
