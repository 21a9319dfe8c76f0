#pragma once

#include "engine/base/Lifetime.h"

namespace kestrel {

class DialogManager;
struct Game;

void installGuide(Game& game);

void addTipDialog(DialogManager& dialogs);
void addNewGuide(DialogManager& dialogs);
void addHelper(DialogManager& dialogs);
void addHelperUp(DialogManager& dialogs);

namespace NewGuide {

// The introduction to idle play without its question, in the shared report box.
void show(Game& game, Callback onClose);

} // namespace NewGuide
} // namespace kestrel
