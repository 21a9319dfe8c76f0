/*
 * Registers gallery views of the map list, the elite dungeon and the world boss, as scripts that
 * bring a driven player to the view and stop there. Entries that need a stronger hero go through
 * addAsChampion, which prepares the account on the server before the login and then runs the
 * script it was given. The others start from the state that the gallery sets up itself.
 */
#include "contracts/country.h"
#include "model/User.h"
#include "tools/drive/BossFights.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr auto champion = "Ash";

// The script starts on the main page, as a hero who can beat the first floors and the first world boss.
void addAsChampion(Gallery& gallery, std::string name, Gallery::Script script) {
    gallery.addFromLaunch(std::move(name), [script](Driver& player) {
        setUpChampion(player, 100);
        // The floors and the boss are asked of the server by account, ahead of the login, so that
        // the client logs in with these results already in place.
        for (const int floor : {1001, 1002, 1003})
            player.server().ask(champion, "pvt", {floor});
        player.server().ask(champion, "pvWb");
        player.login(champion);
        player.game().messages.purgeMessages();
        script(player);
    });
}

void addMapEntries(Gallery& gallery) {
    gallery.add("battleUI-maps", openMapList);
    gallery.add("battleUI-buySweep", [](Driver& player) {
        openMapList(player);
        // Zeroed on the client after the list is open and just before the tap, so that the tap is
        // handled with a count of none.
        player.game().user.pvb = 0;
        player.tap("btn_pkBoss#2");
    });
    gallery.add("InfoDialogBattleOffline", [](Driver& player) {
        openMapList(player);
        player.tap("btn_pkBoss#2");
    });
    gallery.addFromLaunch("EquipSuitActivate", [](Driver& player) {
        setUpChampion(player, 40);
        dressInSuit(player);
        player.login(champion);
        openMapList(player);
        player.tap("btn_pkBoss");
    });
}

void addDungeonEntries(Gallery& gallery) {
    addAsChampion(gallery, "SkyTower", openEliteDungeon);
    addAsChampion(gallery, "SkyTower-waiting", [](Driver& player) {
        // Queued before the dungeon opens, since the reply serves the next getMyPvtInfo.
        player.server().answerNext("getMyPvtInfo", R"([1, [1, {"saodang": 1, "pvtleft": 272, "maxtid1": 1012,
                                                               "maxtid2": 2004}]])");
        openEliteDungeon(player);
        player.tap("btn_right");
        player.wait(1);
    });
    addAsChampion(gallery, "InfoDialogDelay-dungeon", [](Driver& player) {
        openEliteDungeon(player);
        player.tap("btn_saodang");
        player.tap("btn_yes");
        player.wait(3);
    });
}

void addWorldBossEntries(Gallery& gallery) {
    addAsChampion(gallery, "WorldBoss", openWorldBoss);
    for (const auto& [view, button] : {std::pair{"PvpRank", "btn_rank"}, {"CvcReplay", "btn_hero"}})
        addAsChampion(gallery, view, [path = button](Driver& player) {
            // The button's name is copied into the script as a pointer to a literal, which
            // outlives the loop. For PvpRank the script taps btn_rank.
            openWorldBoss(player);
            player.tap(path);
        });
    gallery.add("CvcReplay-empty", [](Driver& player) {
        player.game().dialogs.showDialog(route::CvcReplay{Value::parse("{}")});
    });
}

} // namespace

void addPveEntries(Gallery& gallery) {
    addMapEntries(gallery);
    addDungeonEntries(gallery);
    addWorldBossEntries(gallery);
}

} // namespace kestrel
