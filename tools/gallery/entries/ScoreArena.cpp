/*
 * Registers gallery views of the arena: the usual one, two with a full set of canned opponents and
 * a player without challenges, and the exchange shop at two levels. Except for the first, the
 * scripts start from launch, because the level and the items must be set on the account before it
 * logs in. The canned reply is queued after the login and just before the arena opens.
 */
#include "tools/drive/Town.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// Twelve letters, the most a name may have, and the widest.
constexpr auto widestName = "WWWWWWWWWWWW";

// The values are set before the login, so that the client receives them with it. The purge comes
// last and removes messages raised on the way in.
void loginAtLevel(Driver& player, int level) {
    player.set("ujob", JobId::leader);
    player.set("ulv", level);
    player.set("item:8", 12'480);
    player.login("Rowan");
    player.game().messages.purgeMessages();
}

// Ranks 1 to 5 at the top, one of them without a score, and a standing with every challenge spent.
std::string spentTop(const std::string& name) {
    std::string opponents;
    // The ranks give varied rows: the jobs run 2, 3, 1, 2, 3 and the scores 98999, 97999, 96999,
    // 0, 94999. Rank 3 has the uid 7, the others 20001 to 20005. The comma goes before each row
    // but the first, which keeps the list valid JSON.
    for (int rank = 1; rank <= 5; ++rank)
        opponents += fmt::format(
            R"({}{{"uid": {}, "ulv": 100, "uname": "{}", "ujob": {}, "sex": {}, "zhanli": 99999999,
                "score": {}, "index": {}, "awards": [{{"itemid": 8, "count": 500}}, {{"itemid": 1, "count": 200000}},
                {{"itemid": 0, "count": 9}}]}})",
            rank == 1 ? "" : ",", rank == 3 ? 7 : 20000 + rank, name, 1 + rank % 3, 1 + rank % 2,
            rank == 4 ? 0 : 99999 - rank * 1000, rank);
    return fmt::format(R"([1, [1, [{}], {{"times": 0, "score": 9999999, "index": 6, "zhanli": 99999999,
                                         "awards": [{{"itemid": 8, "count": 300}}, {{"itemid": 1, "count": 100000}}]}}]])",
                       opponents);
}

} // namespace

void addScoreArenaEntries(Gallery& gallery) {
    gallery.add("pvpUI", openArena);
    // The script gets a std::string of its own, which spentTop can take by reference whenever the
    // script runs.
    for (const auto& [entry, name] :
         {std::pair{"pvpUI-longest", widestName}, {"pvpUI-noChallenges", "Seraphine"}})
        gallery.addFromLaunch(entry, [name = std::string(name)](Driver& player) {
            loginAtLevel(player, 100);
            player.server().answerNext("getPvp", spentTop(name));
            openArena(player);
        });
    for (const int level : {20, 40})
        gallery.addFromLaunch(fmt::format("pvpUI-exchange{}", level), [level](Driver& player) {
            loginAtLevel(player, level);
            openArena(player);
            player.tap("btn_shop");
        });
}

} // namespace kestrel
