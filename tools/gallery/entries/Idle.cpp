/*
 * Registers gallery entries for the idle battle page, its reports, the boss's prize dialog and the
 * fight overlay. Small scripts build on one another: opening the page leads to the first result,
 * then to the search, and thenTap adds one more press to a finished script. The overlay entries
 * take a real boss fight from the server, rewrite its result and play it, so that an ending can be
 * chosen at will. Those scripts depend on the umid held by the game, which names the fight to ask
 * for.
 */
#include "contracts/battle.h"
#include "features/battle/idle/BattleOffline.h"
#include "model/Model.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// 28,800 seconds, the time that passes during the relaunch in showOfflineReport.
constexpr double eightHours = 8 * 3600;

void openPage(Driver& player) {
    player.tap("btn_battle");
}

// The stamp marks that a result has arrived; the further 0.6 gives it time to come to rest.
void showFirstResult(Driver& player) {
    openPage(player);
    player.waitFor("Image_stamp");
    player.wait(0.6);
}

void showSearch(Driver& player) {
    showFirstResult(player);
    player.waitFor("Label_waitMessage");
}

// A new hero on the first map, who is ready for its boss.
void showHints(Driver& player) {
    // Job and gear are set before the login, which is why this entry is registered from launch and
    // logs in itself.
    player.set("ujob", JobId::warrior);
    player.set("gear", Quality::green);
    player.login();
    showSearch(player);
    // The lookup is dereferenced at once, so the battle page must already be open; showSearch sees
    // to that.
    player.game().screens.find<BattleUI>()->setGuideIcon("quickbattle");
    player.waitUntil([&player] { return !player.isShown("Panel_searchEnemy"); }, "the next battle");
    player.wait(2.2);
}

void showQuickReport(Driver& player) {
    openPage(player);
    player.tap("Button_quickBattle");
    player.tap("btn_yes");
}

void showOfflineReport(Driver& player) {
    // The setting is sent before the relaunch, so that it is in place for the hours away. The
    // login then names the same account, whose absence the report covers.
    player.ask("setAutoSell", {"1,0,0,0", 0, 1});
    player.relaunch(eightHours);
    player.login(player.account());
    player.waitFor("btn_check");
}

void showWrittenReport(Driver& player) {
    // Asks for the quick battle directly, without the page and its confirmation. The report is
    // read from the log in the third element of the reply.
    const Value reply(player.ask("pvequick", {player.game().user.mapid}));
    BattleOffline::show(player.game(), true, OfflineReport::from(reply[2]["log"]));
}

void refuseQuickBattle(Driver& player) {
    // Must be queued before the taps, since the confirming one sends the request that takes this
    // answer.
    player.server().answerNext("pvequick", "[1,[0,1]]");
    showQuickReport(player);
}

BattleReply bossFight(Driver& player) {
    return {Value(player.ask("pvb", {player.game().user.umid}))};
}

// The newest boss's fight, told with another ending.
void playBossFight(Driver& player, BattleType type, BattleResult result) {
    const Value payload = bossFight(player).payload;
    // The log is rebuilt as Json, part by part through its text, because the payload is a Value
    // and the changed record is put together as Json.
    Json::Array log;
    for (const Value& part : payload[2]["log"].list())
        log.push_back(Json::parse(part.dump()));
    // Guards the front() below, which is undefined on an empty array.
    if (log.empty())
        throw Error("The boss fight has no log");
    // The first entry of the log holds the result; the rest is kept, so the blows are as the
    // server told them and just the ending differs.
    log.front() = static_cast<int>(result);
    Json record = Json::parse(payload[2].dump());
    record.set("log", log);
    // The record was the third element of the server's payload and becomes the second of this
    // reply: [1, record].
    const BattleReply reply{Value(Json::Array{1, record})};
    player.game().contract<BattleContract>().overlay().start2(type, player.game().user.umid, reply, {},
                                                              [](const auto&) {});
}

Gallery::Script overlayFight(BattleType type) {
    // Captures the type by value, because the script runs after this function has returned. The
    // wait leaves the overlay in the middle of the fight.
    return [type](Driver& player) {
        playBossFight(player, type, BattleResult::win);
        player.wait(2.4);
    };
}

Gallery::Script overlayResult(BattleType type, BattleResult result) {
    return [type, result](Driver& player) {
        player.set("umid", 8);
        // bossFight reads the umid from the game, and nothing here reloads it after the set above.
        // Without this line the fight asked for would be that of the former umid.
        player.game().user.umid = 8;
        playBossFight(player, type, result);
        // The fight has to play through before its result appears, hence the high limit of 300.
        player.waitUntil(
            [&player] { return player.game().contract<BattleContract>().overlay().hasShowResult(); },
            "the result", 300);
        player.wait(0.5);
    };
}

void showBossFall(Driver& player) {
    // Copies the first unworn piece, so the inventory must hold at least one when this runs.
    const EquipRecord piece = *player.game().model.inventory.unwornPieces().front();
    // One piece kept and one sold, so that both kinds of drop show in the same dialog. The sold
    // one needs no record, just its quality and what it brought.
    const BattlePrize prize{
        .exp = 1840,
        .coin = 5200,
        .equip = {{.kind = EquipDrop::Kind::kept, .piece = piece},
                  {.kind = EquipDrop::Kind::sold, .quality = 1, .gold = 320, .stones = 2}},
        .jinghua = 6};
    player.game().dialogs.showDialog(route::BossFall{BattleResult::win, prize});
}

// Makes a new script that runs the given one and then taps the button. thenTap(openPage,
// "Button_quickBattle") opens the page and presses quick battle. Both arguments are moved into the
// script, which owns them from then on.
Gallery::Script thenTap(Gallery::Script script, std::string button) {
    return [script = std::move(script), button = std::move(button)](Driver& player) {
        script(player);
        player.tap(button);
    };
}

} // namespace

void addIdleEntries(Gallery& gallery) {
    gallery.add("battleUI", [](Driver& player) {
        openPage(player);
        player.wait(1.4);
    });
    gallery.add("battleUI-result", showFirstResult);
    gallery.add("battleUI-searching", showSearch);
    gallery.add("battleUI-statistics", thenTap(showSearch, "Button_battleData"));
    gallery.addFromLaunch("battleUI-hints", showHints);
    gallery.add("battleUI-quickBattle", thenTap(openPage, "Button_quickBattle"));
    gallery.add("battleUI-quickBattleRefused", refuseQuickBattle);
    gallery.add("BattleSet", thenTap(openPage, "Button_battleSetting"));
    gallery.add("BattleReport", showOfflineReport);
    gallery.add("BattleReport-quick", showQuickReport);
    gallery.add("BattleOfflineDetail", thenTap(showOfflineReport, "btn_check"));
    gallery.add("InfoDialogBattleOffline-quickBattle", showWrittenReport);
    gallery.add("BossFall", showBossFall);
    gallery.add("BossFall-fled", [](Driver& player) {
        player.game().dialogs.showDialog(route::BossFall{BattleResult::draw});
    });

    // The first three vary the battle type and stop mid-fight; the next three keep PVB and vary
    // the result; the last is a replay that ends without one.
    gallery.add("GlobalFighting", overlayFight(BattleType::PVB));
    gallery.add("GlobalFighting-stages", overlayFight(BattleType::PET));
    gallery.add("GlobalFighting-replay", overlayFight(BattleType::PVP_REPLAY));
    gallery.add("GlobalFighting-won", overlayResult(BattleType::PVB, BattleResult::win));
    gallery.add("GlobalFighting-lost", overlayResult(BattleType::PVB, BattleResult::lost));
    gallery.add("GlobalFighting-draw", overlayResult(BattleType::PVB, BattleResult::draw));
    gallery.add("GlobalFighting-finished", overlayResult(BattleType::PVP_REPLAY, BattleResult::noResult));
}

} // namespace kestrel
