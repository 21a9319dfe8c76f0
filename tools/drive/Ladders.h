#pragma once

#include "contracts/arena.h"
#include "tools/drive/Driver.h"

// Steps of the top lists and the defence logs, for journeys and the gallery. Each sends the list's command
// as its opener does, as most lists have no button that leads there yet.
namespace kestrel {

void openTopList(Driver& player, route::PvpRank::Kind kind);
void openDefenceLog(Driver& player);
// As the growth task's button does: sends "getMineInfo" and switches to the field.
void openMining(Driver& player);
// No control leads to the cross-server arena: this switches to it with the server's "getCbList".
void openCrossServerArena(Driver& player);

// The list command of a kind.
std::string topListCommand(route::PvpRank::Kind kind);

} // namespace kestrel
