/*
 * Carries out the ways to the screens. The simple ones switch screen at once; those that need
 * fresh data ask the server first and open the screen or dialog from its reply. The club ways all
 * pass through inClub, which checks the player's level and finds the membership before it lets
 * them go on. The callbacks hold game by reference, so it must outlive the replies.
 */
#include "features/guide/Ways.h"

#include "contracts/GameUI.h"
#include "contracts/battle.h"
#include "contracts/club.h"
#include "contracts/equipment.h"
#include "contracts/mercenary.h"
#include "contracts/pve.h"
#include "model/User.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel::way {
namespace {

constexpr auto& unlocks = FixedTables::cfg_playlv;
constexpr int caravanClubLevel = 2;

// A toast goes out just when the answer is false, with level filled in for {1}. Being exactly at
// the level is enough.
bool reached(Game& game, int level, std::string_view refusal) {
    if (game.user.ulv < level)
        game.messages.show(_TEXT(refusal, level));
    return game.user.ulv >= level;
}

// With the membership known, or read first; a player without a club is shown the finder.
void inClub(Game& game, std::function<void(const ClubRecord&)> go) {
    // Checked before anything of the club is touched, so a player below the level gets the toast
    // and no request is sent.
    if (!reached(game, unlocks.club, "公会功能{1}级开放"))
        return;
    game.screens.initUI(route::ClubUI::name);
    game.screens.initUI(route::ClubMember::name);
    ClubContract& club = game.contract<ClubContract>();
    // Looks the record up again when it runs, since a reload may have changed it. If there is
    // still no club or membership, go is not called.
    const auto goOn = [&club, go = std::move(go)] {
        if (const ClubRecord* record = club.club(); record && club.membership())
            go(*record);
    };
    // With both already known, go runs before inClub returns; otherwise it runs after the reload.
    // Callers must cope with either.
    if (club.membership() && club.club())
        return goOn();
    club.reloadInfo(goOn);
}

} // namespace

void mountView(Game& game) {
    game.screens.switchTo(route::EquipUI{.page = route::EquipUI::Page::mount});
    // The mark comes after the switch, so that the mount page is asked for before its toggle is
    // pointed out.
    game.contract<GameUI>().setGuideIcon("riding");
}

void mercenaries(Game& game) {
    game.screens.switchTo(route::PartnerUI{.showEquipment = true});
}

void eliteDungeon(Game& game) {
    // The level is checked when the reply arrives, so the request is sent at any level.
    ask(game, command::GetSysPvtOpen{}, [&game](const command::GetSysPvtOpen::Reply& reply) {
        if (reached(game, unlocks.sky, "人物等级{1}级开启精英副本"))
            game.screens.switchTo(route::SkyTower{reply.payload});
    });
}

void battle(Game& game) {
    game.screens.switchTo(route::BattleUI{});
}

void sweepPurchase(Game& game) {
    game.contract<PveContract>().buyMopNum();
}

void clubWorship(Game& game) {
    inClub(game, [&game](const ClubRecord&) {
        ask(game, command::PrayInfo{}, [&game](const command::PrayInfo::Reply& reply) {
            game.dialogs.showDialog(route::ClubWorship{reply.info});
        });
    });
}

void caravanEscort(Game& game) {
    inClub(game, [&game](const ClubRecord& club) {
        // This is the club's level, apart from the player's own, which inClub has checked. A club
        // of level 1 gets the message, and no caravan data is asked for.
        if (club.clv < caravanClubLevel)
            return game.messages.show(_TEXT("公会等级2级开放商队"));
        ask(game, command::GetCarInfo{}, [&game](const command::GetCarInfo::Reply& reply) {
            game.dialogs.showDialog(route::ClubEscort{reply.info});
        });
    });
}

// Needs no more than membership, so the club's record is left unused; the dialog is filled from
// the reply alone.
void caravanInterception(Game& game) {
    inClub(game, [&game](const ClubRecord&) {
        ask(game, command::GetRobcarList{}, [&game](const command::GetRobcarList::Reply& reply) {
            game.dialogs.showDialog(route::ClubAttack{reply.targets, reply.left, reply.bought});
        });
    });
}

} // namespace kestrel::way
