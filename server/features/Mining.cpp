// The mining field: a field of deposits for each player, three free digs a day and gold for the rest, the gem
// that one deposit hides, digging all that is left once it is found, and a new field every few hours.
#include "model/MiningRules.h"
#include "server/game/Wallet.h"

#include <algorithm>
#include <numeric>

namespace kestrel::server {
namespace {

// Runs the mining commands on one MineField kept for each player. The commands reach it through
// fieldOf, which checks the level and lays out a new field when the kept one has the wrong size or
// its time is up, so they work on a current field. Digging only marks deposits as dug, and whether
// the gem's deposit is among them decides if the rest may be taken at once. Free digs are counted
// apart, in a MiningDay record for the day, so a new field does not give them back.
constexpr int miningLevel = ConfigData::cfg_playlv.mining;
constexpr int lowestGemLevel = 1;

struct MineDeposit {
    int find = static_cast<int>(mining::Find::poorOre); // a mining::Find
    // Stays 0 for the gem's deposit, whose find is counted as one gem instead.
    Whole ore = 0;
    bool dug = false;
};

void describe(Archive& field, MineDeposit& deposit) {
    field("find", deposit.find);
    field("ore", deposit.ore);
    field("dug", deposit.dug);
}

struct MineField {
    static constexpr auto kind = "mineField";
    std::vector<MineDeposit> deposits;
    // The moment, on the clock of call.now, from which the field is no longer used.
    Whole replacedAt = 0;
    int gemColour = 1;
};

void describe(Archive& field, MineField& mine) {
    field("deposits", mine.deposits);
    field("replacedAt", mine.replacedAt);
    field("gemColour", mine.gemColour);
}

struct MiningDay {
    static constexpr auto kind = "miningDay";
    int freeDigs = 0; // used
};

void describe(Archive& field, MiningDay& day) {
    field("freeDigs", day.freeDigs);
}

// The rich deposits and the gem lie anywhere.
void layOut(Call& call, MineField& mine) {
    std::vector<MineDeposit> deposits(mining::deposits);
    std::vector<int> places(mining::deposits);
    std::iota(places.begin(), places.end(), 0);
    // Taking shuffled positions from the front gives each find a place of its own: the first is
    // the gem's, the next richDeposits are rich, and the rest keep the default of poor ore. There
    // must be more deposits than rich ones, or at() throws.
    call.random.shuffle(places);
    deposits.at(static_cast<std::size_t>(places.front())).find = static_cast<int>(mining::Find::gem);
    for (int rich = 1; rich <= mining::richDeposits; ++rich)
        deposits.at(static_cast<std::size_t>(places.at(static_cast<std::size_t>(rich)))).find =
            static_cast<int>(mining::Find::richOre);
    // The amounts are rolled after the places are settled. The gem's deposit matches neither case.
    for (MineDeposit& deposit : deposits) {
        if (deposit.find == static_cast<int>(mining::Find::richOre))
            deposit.ore = call.random.between(static_cast<int>(mining::richOreCount),
                                              static_cast<int>(mining::mostRichOre));
        else if (deposit.find == static_cast<int>(mining::Find::poorOre))
            deposit.ore = call.random.between(1, static_cast<int>(mining::mostPoorOre));
    }
    // The whole record is assigned in place, so a caller's reference to it stays good and shows
    // the new deposits, time and colour. refreshMine relies on this when it counts after layOut.
    mine = {.deposits = std::move(deposits),
            .replacedAt = call.now + mining::fieldSeconds,
            .gemColour = call.random.between(1, ItemId::gemColours)};
}

// A new record has no deposits, so the size test lays out a player's first field, and it also
// replaces a kept field if the number of deposits changes. With replacedAt at 5000, a call at 4999
// keeps the field and one at 5000 gets a new one.
MineField& fieldOf(Call& call) {
    call.requireLevel(miningLevel);
    MineField& mine = call.own<MineField>();
    if (mine.deposits.size() != mining::deposits || call.now >= mine.replacedAt)
        layOut(call, mine);
    return mine;
}

int gemOf(const MineField& mine) {
    return ItemId::gem(mine.gemColour, lowestGemLevel);
}

// Counts undug deposits only, so the result falls as the player digs.
int countLeft(const MineField& mine, mining::Find find) {
    return static_cast<int>(std::ranges::count_if(mine.deposits, [find](const MineDeposit& deposit) {
        return !deposit.dug && deposit.find == static_cast<int>(find);
    }));
}

// layOut places exactly one gem, so none left undug means that it has been dug.
bool gemFound(const MineField& mine) {
    return countLeft(mine, mining::Find::gem) == 0;
}

// The floor of 0 matters if the daily number is ever lowered below what a player has already used
// today. With three a day and two used, one is left.
int freeDigsLeft(Call& call) {
    return std::max(0, mining::freeDigsADay - call.ownToday<MiningDay>().freeDigs);
}

// Sends the find of dug deposits only. Of the others the client learns how many of each kind are
// left, not where they lie.
Json getMineInfo(Call& call) {
    const MineField& mine = fieldOf(call);
    Json::Array cells;
    for (std::size_t mineid = 0; mineid < mine.deposits.size(); ++mineid)
        if (mine.deposits[mineid].dug)
            cells.push_back(Record{
                {"mineid", static_cast<Whole>(mineid)}, {"isget", 1}, {"rich", mine.deposits[mineid].find}});
    return done(cells, mine.replacedAt - call.now, freeDigsLeft(call), countLeft(mine, mining::Find::richOre),
                countLeft(mine, mining::Find::poorOre), countLeft(mine, mining::Find::gem));
}

// The new field gets its full time again, while the free digs used today stay used.
Json refreshMine(Call& call) {
    MineField& mine = fieldOf(call);
    layOut(call, mine);
    // The poor count comes before the rich one here, the other way round from getMineInfo, so the
    // two replies cannot be read by the same positions.
    return done(mine.replacedAt - call.now, countLeft(mine, mining::Find::poorOre),
                countLeft(mine, mining::Find::richOre));
}

Json getMine(Call& call, Whole mineid) {
    MineField& mine = fieldOf(call);
    // This has to come first, because mineid is narrowed to int and used as an index below.
    if (!mining::isDeposit(mineid))
        call.refuse("没有这个矿藏");
    // Every state but diggable is refused, with the same message.
    if (mining::stateOf(mining::dugOf(mine.deposits), static_cast<int>(mineid)) !=
        mining::CellState::diggable)
        call.refuse("这里还挖不到");
    // Stays 0 for a free dig, so the reply tells what the dig cost.
    Whole gold = 0;
    if (freeDigsLeft(call) > 0) {
        ++call.ownToday<MiningDay>().freeDigs;
    } else {
        gold = mining::digPrice;
        charge(call, ItemId::gold, gold);
    }
    MineDeposit& deposit = mine.deposits.at(static_cast<std::size_t>(mineid));
    deposit.dug = true;
    const bool isGem = deposit.find == static_cast<int>(mining::Find::gem);
    // The gem is of the field's colour and the lowest level, and comes as a single item; any other
    // deposit gives its rolled amount of ore.
    const int itemid = isGem ? gemOf(mine) : ItemId::ore;
    const Whole count = isGem ? 1 : deposit.ore;
    grant(call, itemid, count);
    return done(itemid, count, gold);
}

// All the ore that is left, for a quarter of the price of each dig.
Json getAllMine(Call& call) {
    MineField& mine = fieldOf(call);
    // Since the gem's deposit is already dug here, the loop below skips it and meets nothing but
    // ore.
    if (!gemFound(mine))
        call.refuse("挖到宝石矿后才能全部挖走");
    Whole ore = 0;
    Whole left = 0;
    for (MineDeposit& deposit : mine.deposits)
        if (!deposit.dug) {
            deposit.dug = true;
            ore += deposit.ore;
            ++left;
        }
    if (left == 0)
        call.refuse("矿藏已经挖完了");
    // The price depends on the number of deposits, not on their ore: five left cost five times
    // digAllPricePerDeposit. Free digs are not used for it.
    charge(call, ItemId::gold, mining::digAllPricePerDeposit * left);
    grant(call, ItemId::ore, ore);
    return done(ItemId::ore, ore);
}

} // namespace

void addMiningCommands(Commands& commands) {
    commands.add("getMineInfo", getMineInfo);
    commands.add("refreshMine", refreshMine);
    commands.add("getMine", getMine);
    commands.add("getAllMine", getAllMine);
}

} // namespace kestrel::server
