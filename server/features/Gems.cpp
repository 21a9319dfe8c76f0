// Gems: upgrading them, compounding ore into them, and the sockets of pieces that hold them.
#include "engine/base/Strings.h"
#include "server/game/Equipment.h"
#include "server/game/Wallet.h"

#include <fmt/format.h>

namespace kestrel::server {
namespace {

// The paid commands check every condition first, then take the cost with charge, and only then
// grant a gem or change the piece. A socket is held in three fields of the piece: sock says
// whether it is open, sock1 is its colour, and gemstr is the gem list as text. A piece passes
// through openSock, onGem and offGem in that order, and a gem has to come out before the socket
// can be opened again or take another one.
constexpr int orePerGem = 60;
constexpr int diamondsPerSocket = 30;
constexpr int emptySocket = 0;
// Of the level that a piece's name shows, which is its own rounded up to a step.
constexpr int lowestSocketedLevel = 30;
constexpr int levelStep = 5;

// The row's count is how many gems of this id one upgrade uses up. With a count of 3, three of the
// gem are charged and one of the next id is granted.
Json upGemZr(Call& call, int gem) {
    // An id that is not a gem skips the table and ends in the same refusal as a gem without a row.
    const GemRow* row = ItemId::isGem(gem) ? call.tables.cfg_gem.find(gem) : nullptr;
    if (!row)
        call.refuse("该道具不能这样使用");
    if (row->count <= 0)
        call.refuse("当前宝石为最高等级");
    charge(call, gem, row->count);
    grant(call, gem + 1, 1);
    return done(gem + 1);
}

Json mixGem(Call& call, int colour) {
    if (colour < 1 || colour > ItemId::gemColours)
        call.refuse("没有这种颜色的宝石");
    const int gem = ItemId::gem(colour, 1);
    charge(call, ItemId::ore, orePerGem);
    grant(call, gem, 1);
    return done(gem, 1, orePerGem);
}

// The first socket, which is the one that pieces have.
int gemInSocket(const EquipRecord& piece) {
    const std::vector<int> gems = piece.socketedGems();
    return gems.empty() ? emptySocket : gems.front();
}

// Replaces the first entry and writes the whole list back, so later entries survive: 3 and 0 with
// gem 5 become "5,0".
void setGemInSocket(EquipRecord& piece, int gem) {
    std::vector<int> gems = piece.socketedGems();
    gems.front() = gem;
    piece.gemstr = fmt::format("{}", fmt::join(gems, ","));
}

// A hammer when the player has one, else diamonds.
Json openSock(Call& call, Whole eid) {
    EquipRecord& piece = ownedPiece(call, eid);
    // An lv of 26 gives 30 / 5 * 5 = 30 and passes, while 25 gives 29 / 5 * 5 = 25 and is refused.
    if ((piece.lv + levelStep - 1) / levelStep * levelStep < lowestSocketedLevel)
        call.refuse("30级以上的装备才能开孔");
    // An open but empty socket may be opened again, which costs the same and draws a new colour. A
    // gem left inside would be overwritten below.
    if (piece.sock != 0 && gemInSocket(piece) != emptySocket)
        call.refuse("请先卸下宝石");
    const bool hammer = owned(call.player, ItemId::copperHammer) > 0;
    const int spentItem = hammer ? ItemId::copperHammer : ItemId::diamonds;
    const Whole spent = hammer ? 1 : diamondsPerSocket;
    charge(call, spentItem, spent);
    piece.sock = 1;
    piece.sock1 = call.random.between(1, ItemId::gemColours);
    setGemInSocket(piece, emptySocket);
    return done(piece.sock, piece.sock1, Json::Array{rewardEntry(spentItem, spent)});
}

Json onGem(Call& call, Whole eid, int gem) {
    EquipRecord& piece = ownedPiece(call, eid);
    if (piece.sock == 0)
        call.refuse("这件装备还没有开孔");
    if (gemInSocket(piece) != emptySocket)
        call.refuse("请先卸下宝石");
    if (!ItemId::isGem(gem) || ItemId::gemColour(gem) != piece.sock1)
        call.refuse("宝石的颜色与孔不符");
    charge(call, gem, 1);
    setGemInSocket(piece, gem);
    return done(piece);
}

Json offGem(Call& call, Whole eid) {
    EquipRecord& piece = ownedPiece(call, eid);
    // A closed socket counts as empty, so both cases share one refusal.
    const int gem = piece.sock == 0 ? emptySocket : gemInSocket(piece);
    if (gem == emptySocket)
        call.refuse("孔里没有宝石");
    grant(call, gem, 1);
    setGemInSocket(piece, emptySocket);
    return done(piece);
}

} // namespace

void addGemCommands(Commands& commands) {
    commands.add("upGemZr", upGemZr);
    commands.add("mixGem", mixGem);
    commands.add("openSock", openSock);
    commands.add("onGem", onGem);
    commands.add("offGem", offGem);
}

} // namespace kestrel::server
