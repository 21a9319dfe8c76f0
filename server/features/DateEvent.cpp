// The festival of dates, and the exchanges of the collectables' reward card.
#include "model/FestivalRules.h"
#include "server/game/FestivalEvents.h"
#include "server/game/Wallet.h"

#include <set>

namespace kestrel::server {
namespace {

// The veiled gifts by kind.
constexpr std::array<std::pair<int, Whole>, festival::veiledKinds> veiledGifts{{
    {ItemId::diamonds, 100},
    {ItemId::artifactFragment, 3},
    {ItemId::luckyCharm, 5},
}};

Json datesInfo(Call& call) {
    const Dates& dates = datesOf(call);
    return done(dates.coins, dates.affection, call.text("节日期间每天赠送{1}软妹币", festival::coinsEachDay));
}

// Spends the suitor's coins, raises the affection by a random amount and pays his gold. The date
// that fills the affection also brings a veiled gift, and its answer then has two more parts: the
// gift and its kind.
Json date(Call& call, int choice) {
    if (choice < 1 || choice > festival::suitors)
        call.refuse("没有这位对象");
    Dates& dates = datesOf(call);
    // Choices count from one and the table from zero, so the range test above must come first.
    const festival::Suitor& suitor = festival::suitorsByChoice[choice - 1];
    if (dates.coins < suitor.coins)
        call.refuse("软妹币不足");
    dates.coins -= suitor.coins;
    // A veiled gift begins the affection anew.
    if (dates.affection >= festival::fullAffection)
        dates.affection = 0;
    const Whole rise =
        call.random.between(static_cast<int>(suitor.leastRise), static_cast<int>(suitor.mostRise));
    // Any rise beyond the full mark is lost: with 5 missing, a rise of 8 adds 5. The full value is
    // kept and sent with the gift; the next date clears it.
    dates.affection = std::min(dates.affection + rise, festival::fullAffection);
    const Json rewards = Json::Array{grantEntry(call, ItemId::gold, suitor.gold)};
    if (dates.affection < festival::fullAffection)
        return done(rewards, dates.affection, dates.coins);
    const int kind = call.random.between(1, festival::veiledKinds);
    // The kind drawn starts at one: kind 2 is the second entry, 3 artifact fragments.
    const auto [item, count] = veiledGifts[kind - 1];
    return done(rewards, dates.affection, dates.coins, Json::Array{grantEntry(call, item, count)}, kind);
}

// Each collectable's reward once a day.
struct CardExchanges {
    static constexpr auto kind = "cardExchanges";
    std::set<int> taken; // event * 10 + kind
};

// Names the fields for the archive; a field added to the struct needs a line here too.
void describe(Archive& field, CardExchanges& exchanges) {
    field("taken", exchanges.taken);
}

// Shared by the three events. The kind must be tested before it is put into the key, where it
// takes the last digit: event 2 with kind 3 gives 23.
Json exchange(Call& call, int event, int kind) {
    if (kind < 1 || kind > festival::snackKinds)
        call.refuse("没有这种收集品");
    // One step both tests and marks: insert reports false when the key is already in today's set.
    if (!call.ownToday<CardExchanges>().taken.insert(event * 10 + kind).second)
        call.refuse("今天已经兑换过了");
    const festival::CardReward reward = festival::cardReward(event, kind);
    return done(Json::Array{grantEntry(call, reward.itemid, reward.count)});
}

Json snackExchange(Call& call, int kind) {
    return exchange(call, festival::snacksEvent, kind);
}

Json letterExchange(Call& call, int kind) {
    return exchange(call, festival::lettersEvent, kind);
}

// This command numbers its kinds downwards, so pumpkinKindsFrom - 1 means kind 1 and lower numbers
// mean higher kinds. Pumpkins have an upper limit of their own, tested here; a kind below 1 is
// refused in exchange.
Json pumpkinExchange(Call& call, int countedDown) {
    const int kind = festival::pumpkinKindsFrom - countedDown;
    if (kind > festival::pumpkinKinds)
        call.refuse("没有这种收集品");
    return exchange(call, festival::pumpkinsEvent, kind);
}

} // namespace

// The command names follow no common pattern and differ from the handlers' names, so this table is
// the place to look up which handler answers a command.
void addDateEventCommands(Commands& commands) {
    commands.add("act17info", datesInfo);
    commands.add("Act17Reward", date);
    commands.add("getChihuoReward", snackExchange);
    commands.add("getGuoqingReward", letterExchange);
    commands.add("Act15changeNanGua", pumpkinExchange);
}

} // namespace kestrel::server
