// The player's own profile: his signature, his name, the server's level and the titles he wears.
#include "engine/base/Strings.h"
#include "model/PlayerRecords.h"
#include "server/game/Population.h"
#include "server/game/Wallet.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kestrel::server {
namespace {

// Answers the player's requests about his signature, name and titles, and tells how his level
// compares with the server's. serverLevel and nameIsTaken each go through the stored players, so
// getAverLv and changeUname take longer as the realm grows. The commands that change something
// make their checks first. Only renaming needs a record of its own, Renamed, which times the wait
// between paid changes.
constexpr std::size_t longestSignature = 20;
// In characters: the client allows fewer in Chinese.
constexpr std::size_t longestName = 12;
constexpr Whole renamePrice = 100;
constexpr Whole renameWaitSeconds = 7 * secondsPerDay;

// The server's level is the mean of its highest players'.
constexpr std::size_t playersOfServerLevel = 10;
// Below the server's level a player earns more; this far above it, less, with better drops.
constexpr int levelsAboveForLess = 5;
constexpr double moreExperience = 2, lessExperience = 0.5, betterDrops = 1.5;

// When the name was last changed for a price or for free.
struct Renamed {
    static constexpr auto kind = "renamed";
    // 0 until the first change of name.
    Whole at = 0;
};

void describe(Archive& field, Renamed& renamed) {
    field("at", renamed.at);
}

// The cast matters where char is signed: the bytes of Chinese text in UTF-8 would be negative
// there, count as less than a space, and have every such name refused.
bool hasControlCharacters(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < ' '; });
}

Json getUserSig(Call& call) {
    return done(signatureOf(call, call.player.uid));
}

Json setUserSig(Call& call, std::string signature) {
    // The limit is on characters, not bytes.
    if (countCharacters(signature) > longestSignature || hasControlCharacters(signature))
        call.refuse("签名不能超过{1}个字", longestSignature);
    setSignature(call, call.player.uid, std::move(signature));
    return done();
}

// Sorts the levels from the highest down, keeps at most ten and rounds their mean: 41 and 40 give
// 40.5, which becomes 41.
int serverLevel(Visit& visit) {
    std::vector<int> levels;
    for (const std::string& key : visit.store.keys<Player>())
        levels.push_back(visit.store.open<Player>(key).ulv);
    std::ranges::sort(levels, std::greater());
    // Without the min, a realm of fewer than ten players would be filled up with levels of 0,
    // which would pull the mean down.
    levels.resize(std::min(levels.size(), playersOfServerLevel));
    // Avoids dividing by zero when there are no players.
    if (levels.empty())
        return 1;
    return static_cast<int>(
        std::lround(std::accumulate(levels.begin(), levels.end(), 0.0) / std::ssize(levels)));
}

Json getAverLv(Call& call) {
    const int level = serverLevel(call);
    if (call.player.ulv < level)
        return done(level, moreExperience, 1);
    if (call.player.ulv >= level + levelsAboveForLess)
        return done(level, lessExperience, betterDrops);
    return done(level, 1, 1);
}

// Compares names as they are shown, not as they are stored. The player himself is left out, so his
// own name does not count as taken.
bool nameIsTaken(Visit& visit, const std::string& name, Whole by) {
    for (const std::string& key : visit.store.keys<Player>()) {
        const Player& other = visit.store.open<Player>(key);
        if (other.uid != by && shownName(visit.tables, other) == name)
            return true;
    }
    return false;
}

Json changeUname(Call& call, std::string name) {
    if (name.empty())
        call.refuse("昵称不能为空");
    if (name.find('&') != std::string::npos || hasControlCharacters(name))
        call.refuse("存在的非法字符");
    if (countCharacters(name) > longestName)
        call.refuse("人物昵称不能超过{1}个字", longestName);
    if (nameIsTaken(call, name, call.player.uid))
        call.refuse("该昵称已被使用");
    Whole& renamedAt = call.own<Renamed>().at;
    // With the rename flag set, the change is free and skips the wait. The flag is cleared below,
    // so it serves once, but the change still starts the wait for the next paid one.
    if (!call.player.rename) {
        if (renamedAt != 0 && call.now - renamedAt < renameWaitSeconds)
            call.refuse("改名冷却中,请{1}小时后再试",
                        (renamedAt + renameWaitSeconds - call.now + secondsPerHour - 1) / secondsPerHour);
        charge(call, ItemId::diamonds, renamePrice);
    }
    call.player.uname = std::move(name);
    call.player.rename = false;
    renamedAt = call.now;
    return done();
}

Json getAllChenghao(Call& call) {
    Json::Array owned;
    // Titles that the table no longer holds are left out of the list.
    for (const int chid : call.player.titles)
        if (call.tables.cfg_chenghao.contains(chid))
            owned.push_back(Record{{"chid", chid}});
    return done(owned);
}

Json setChenghao(Call& call, Whole chid) {
    // 0 stands for wearing no title and needs no ownership.
    if (chid != 0 &&
        (!call.tables.cfg_chenghao.contains(chid) || !call.player.titles.contains(static_cast<int>(chid))))
        call.refuse("您还没有获得这个称号");
    call.player.nowchid = static_cast<int>(chid);
    return done(call.player.nowchid);
}

} // namespace

void addProfileCommands(Commands& commands) {
    commands.add("getUserSig", getUserSig);
    commands.add("setUserSig", setUserSig);
    commands.add("getAverLv", getAverLv);
    commands.add("changeUname", changeUname);
    commands.add("getAllChenghao", getAllChenghao);
    commands.add("setChenghao", setChenghao);
}

} // namespace kestrel::server
