/*
 * Leads from a list entry to the feature behind it. openShortcut() picks one opener per target;
 * some open a view at once, while others first check the player's level or ask the server and open
 * the view in the reply handler. The shop and the map list also remove their guide icons.
 */
#include "ui/Shortcuts.h"

#include "contracts/GameUI.h"
#include "contracts/battle.h"
#include "contracts/club.h"
#include "contracts/medals.h"
#include "contracts/mining.h"
#include "contracts/mount.h"
#include "contracts/shell.h"
#include "contracts/shop.h"
#include "model/FixedTables.h"
#include "model/Model.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr int mountRowsPerStage = 10;

bool reachedLevel(Game& game, int level, std::string_view refusal) {
    // A level equal to the required one is enough. The required level fills {1} in the refusal
    // text.
    if (game.user.ulv >= level)
        return true;
    game.messages.show(_TEXT(refusal, level));
    return false;
}

void openMapList(Game& game) {
    game.screens.switchTo(route::BattleUI{.openMapList = true});
    // The page is switched first; the icon is removed only if there is a bar and it carries one.
    MainBtn* bar = game.contract<GameUI>().mainBtn();
    if (bar && bar->checkGuideIcon("battle"))
        bar->removeGuideIcon("battle");
}

void openShop(Game& game) {
    // Looks the main page up when it runs rather than when the request is sent, since the page may
    // have changed by the time the reply arrives.
    const auto dropMark = [&game] {
        if (MainUI* mainPage = game.screens.find<MainUI>(); mainPage && mainPage->checkGuideIcon("shop"))
            mainPage->removeGuideIcon("shop");
    };
    ask(game, command::GetShopnew{},
        [&game, dropMark](const command::GetShopnew::Reply& reply) {
            game.screens.switchTo(route::ShopUI{reply.payload});
            // Called here and in the refusal handler, so the icon goes whichever way the server
            // answers.
            dropMark();
        },
        {.onRefused = [dropMark](const Value&) { dropMark(); }});
}

void openMountAdvancement(Game& game) {
    const MountRecord& mount = game.user.userHorse;
    // The row id joins stage and star: hlv 2 with star 3 looks up row 23. Without such a row the
    // dialog stays closed and the toast appears.
    if (game.cfg.cfg_horse.find(mountRowsPerStage * mount.hlv + mount.star))
        game.dialogs.showDialog(route::PetUpgrade{});
    else
        game.messages.show(_TEXT("人物等级5级开启坐骑"));
}

void openMedalPrayer(Game& game, const ShortcutWords& words) {
    if (!reachedLevel(game, FixedTables::cfg_playlv.soul, "人物等级{1}级开启勋章"))
        return;
    // Tested after the level, so a player below it gets the level toast even while partners are
    // loading. An empty whileLoading falls back to the general text.
    if (!game.model.partners.curPartner())
        return game.messages.show(words.whileLoading.empty() ? _TEXT("正在加载，请稍候...")
                                                             : words.whileLoading);
    ask(game, command::GetPetHTime{}, [&game](const command::GetPetHTime::Reply& wait) {
        game.dialogs.showDialog(route::PartnerGetPet{wait.secondsToFree});
    });
}

void openMining(Game& game) {
    // Checked before asking, so a player below the level causes no request.
    if (!reachedLevel(game, FixedTables::cfg_playlv.mining, "人物等级{1}级开启挖矿"))
        return;
    ask(game, command::GetMineInfo{}, [&game](const command::GetMineInfo::Reply& reply) {
        game.screens.switchTo(route::MiningUI{reply.payload});
    });
}

} // namespace

void openShortcut(Game& game, Shortcut target, const ShortcutWords& words) {
    // Every enumerator has its own case and there is no default, so a new target needs a case here
    // or it opens nothing.
    switch (target) {
    case Shortcut::mapList:
        return openMapList(game);
    case Shortcut::shop:
        return openShop(game);
    case Shortcut::club:
        return game.contract<ClubContract>().openClubScreen();
    case Shortcut::topUp:
        return game.dialogs.showDialog(route::Charge{});
    case Shortcut::coinPurchase:
        return game.dialogs.showDialog(route::ShopBuyCoin{});
    case Shortcut::mountAdvancement:
        return openMountAdvancement(game);
    case Shortcut::medalPrayer:
        return openMedalPrayer(game, words);
    case Shortcut::mining:
        return openMining(game);
    }
}

} // namespace kestrel
