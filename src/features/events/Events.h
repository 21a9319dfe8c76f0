/*
 * Declares how the events are registered: installEvents and provideEventContract take the whole
 * game, the others just the screen or dialog manager that they add to. Forward declarations are
 * enough, as each is passed by reference.
 */
#pragma once

namespace kestrel {

class DialogManager;
class ScreenManager;
struct Game;

void installEvents(Game& game);

void addActivityList(ScreenManager& screens);
void provideEventContract(Game& game);
void addRechargeEvents(DialogManager& dialogs);
void addTierEvents(DialogManager& dialogs);
void addPackEvents(DialogManager& dialogs);
void addDormantDialogs(DialogManager& dialogs);
void addDormantGift(DialogManager& dialogs);
void addRankingEvents(DialogManager& dialogs);
void addProgressEvents(DialogManager& dialogs);
void addDrawEvent(DialogManager& dialogs);
void addWheelEvent(DialogManager& dialogs);
void addBossEvent(DialogManager& dialogs);
void addDateEvent(DialogManager& dialogs);
void addCollectCard(DialogManager& dialogs);

} // namespace kestrel
