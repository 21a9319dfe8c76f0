#pragma once

namespace kestrel {

class DialogManager;
class ScreenManager;
struct Game;

// The membership record and the member list, which the country's views share.
void provideCountryRecord(Game& game);
void provideMemberCache(Game& game);

// One for each view, at the end of its source file.
void addCvcReplay(DialogManager& dialogs);
void addCvcUI(ScreenManager& screens);
void addCvcMember(ScreenManager& screens);
void addCvcTurn(DialogManager& dialogs);
void addCvcThrone(DialogManager& dialogs);
void addCvcEmperor(DialogManager& dialogs);
void addCvcSalary(DialogManager& dialogs);
void addCvcMemberView(DialogManager& dialogs);
void addCvcRegicide(DialogManager& dialogs);
void addCvcHuns(DialogManager& dialogs);
void addGetRewards(DialogManager& dialogs);
void addCvcCourse(DialogManager& dialogs);
void addCvcSteal(DialogManager& dialogs);
void addCvcFlock(DialogManager& dialogs);
void addCvcUpon(DialogManager& dialogs);

void installCountry(Game& game);

} // namespace kestrel
