/*
 * Reads the replies about the countries' knockout and the Central Plains war into the structures
 * their views use. Fields that may be absent or come as text are read through the reply's lenient
 * view, the others straight from the reply. The war's reply has a layout for each stage, so its
 * state is read first and picks the branch.
 */
#include "features/country/KnockoutCommands.h"

#include "model/CountryRules.h"

namespace kestrel::command {
namespace {

constexpr int signedUpState = 2;

// What an absent bonus list reads as.
std::string bonusesOf(const Value& text) {
    // The bonus parser thus gets "0" for an absent list.
    return text.present() ? text.text() : "0";
}

KnockoutEntry entryOf(const Value& entry) {
    return {.cid = entry["cid"].whole(),
            .team = entry["team"].integer(),
            .turn = entry["turn"].integer(),
            .isover = entry["isover"].integer() == 1};
}

} // namespace

KnockoutSignUp WvwStartTime::read(const ReplyReader& reply) {
    return {.secondsToStart = reply[2].whole(),
            .cheersUsed = reply[3].integer(),
            .signedUp = reply[4].integer() == signedUpState,
            .bonuses = CheerBonusList::parse(bonusesOf(reply.lenient()[5]))};
}

std::vector<KnockoutEntry> GetWvwInfo::read(const ReplyReader& reply) {
    return reply[2].listOf([](const ReplyReader& entry) { return entryOf(entry.lenient()); });
}

std::optional<Value> GetWvwList::read(const ReplyReader& reply) {
    const Value table = reply.lenient()[2];
    // No table gives nullopt, which a caller can tell from a table without fights, as that gives
    // an empty list.
    if (!table.isTable())
        return std::nullopt;
    Json::Array rows;
    // The table holds lists of rows, and the replay needs one flat list: lists of 3 and 2 rows
    // become 5 rows in the same order. Each row is copied by writing it out and parsing it again.
    for (const Value& list : table.list())
        for (const Value& row : list.list())
            rows.push_back(Json::parse(row.dump()));
    return Value(Json(std::move(rows)));
}

CentralPlainsInfo GetYvyinfo::read(const ReplyReader& reply) {
    using Stage = CentralPlainsInfo::Stage;
    const Value payload = reply.lenient();
    const int state = reply[1].integer();
    // Only in sign-up is slot 3 the countdown and slot 5 the main country; in the later stages
    // slot 3 is the main country.
    if (state == static_cast<int>(Stage::signUp))
        return {.stage = Stage::signUp,
                .mainCid = reply[5].whole(),
                .secondsToStart = reply[3].whole(),
                .signedUp = reply[4].integer() == 1,
                .bonuses = CheerBonusList::parse(bonusesOf(payload[7])),
                .cheersUsed = payload[8].integer(),
                .rewardWaits = payload[6].integer() == 1};
    if (state == static_cast<int>(Stage::fighting))
        return {.stage = Stage::fighting, .mainCid = reply[3].whole()};
    CentralPlainsInfo ended{.stage = Stage::ended, .mainCid = reply[3].whole()};
    // Without a known main country the camps and the reward flag are not read, and those fields
    // keep their defaults.
    if (countryIndex(ended.mainCid) == 0)
        return ended;
    // Entry 1 is the main country's camp and entry 2 the alliance's; isover 1 marks the camp that
    // lost.
    const Value camps = payload[2];
    ended.mainLost = camps[1]["isover"].integer() == 1;
    ended.allianceLost = camps[2]["isover"].integer() == 1;
    ended.rewardWaits = payload[4].integer() == 1;
    return ended;
}

} // namespace kestrel::command
