#pragma once

#include "server/frame/Call.h"

// What the player has left today of the allowances that their features keep for themselves, for the daily
// checklist. Each is defined beside the feature that spends it.
namespace kestrel::server {

int worshipsLeft(Call& call);      // features/Worship.cpp
int interceptionsLeft(Call& call); // features/CaravanRaids.cpp
int eliteSweepsLeft(Call& call);   // features/EliteDungeon.cpp

} // namespace kestrel::server
