/*
 * Opens top lists, a defence log and two screens by sending the command for each and showing its
 * reply, without a tap. Lists become dialogs that carry the reply, while mining and the
 * cross-server arena go through the game's screens. Each opener ends with settle(), but none
 * checks that its dialog or screen came up, so that is left to the caller.
 */
#include "tools/drive/Ladders.h"

#include "contracts/mining.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {

std::string topListCommand(route::PvpRank::Kind kind) {
    using enum route::PvpRank::Kind;
    // Without a default, compilers can warn about a kind that has no case. The empty string is
    // left for a value outside the enumeration.
    switch (kind) {
    case pvp:
    case arena:
        return "getPvprank";
    case power:
        return "TopZhanLi";
    case warriors:
        return "TopZhanShi";
    case leaders:
        return "TopLieRen";
    case mages:
        return "TopFaShi";
    case clubs:
        return "TopClub";
    case petvpet:
        return "getPetWarsRank";
    case crossWar:
        return "getCbRand";
    case worldboss:
        return "getPvwbRand";
    }
    return {};
}

void openTopList(Driver& player, route::PvpRank::Kind kind) {
    Game& game = player.game();
    game.commands.sendCommandAlert(topListCommand(kind), {},
                                   toastingRefusals(game, [&game, kind](const Value& reply) {
                                       game.dialogs.showDialog(route::PvpRank{kind, reply});
                                   }));
    player.settle();
}

void openDefenceLog(Driver& player) {
    Game& game = player.game();
    game.commands.sendCommandAlert(
        "getPvpHistoryList", {}, toastingRefusals(game, [&game](const Value& reply) {
            game.dialogs.showDialog(route::PvpReplayList{route::PvpReplayList::Kind::pvp, reply});
        }));
    player.settle();
}

void openCrossServerArena(Driver& player) {
    Game& game = player.game();
    game.commands.sendCommandAlert("getCbList", {},
                                   toastingRefusals(game, opensScreen<route::CrossServerWar>(game.screens)));
    player.settle();
}

void openMining(Driver& player) {
    Game& game = player.game();
    game.commands.sendCommandAlert("getMineInfo", {},
                                   toastingRefusals(game, opensScreen<route::MiningUI>(game.screens)));
    player.settle();
}

} // namespace kestrel
