#pragma once

#include "engine/base/Lifetime.h"

namespace kestrel {

struct Game;

void installGuide(Game& game);

void addTipDialog(Game& game);
void addNewGuide(Game& game);
void addHelper(Game& game);
void addHelperUp(Game& game);

namespace NewGuide {

// The introduction to idle play without its question, in the shared report box.
void show(Game& game, Callback onClose);

} // namespace NewGuide
} // namespace kestrel
