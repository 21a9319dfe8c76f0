/*
 * Declares the functions that register the mercenary trials' screen and dialogs with the game.
 */
#pragma once

namespace kestrel {

class DialogManager;
class ScreenManager;
struct Game;

void installTrials(Game& game);

void addTrainPartner(ScreenManager& screens);
void addTrainMap(DialogManager& dialogs);
void addTrainFriend(DialogManager& dialogs);

} // namespace kestrel
