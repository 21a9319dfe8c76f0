#pragma once

namespace kestrel {

class DialogManager;
class ScreenManager;
struct Game;

// The membership and the entry routine, which the club's views and other features share.
void provideClubMembership(Game& game);

// One for each view, at the end of its source file.
void addClubFinder(ScreenManager& screens);
void addClubPage(ScreenManager& screens);
void addClubSet(DialogManager& dialogs);
void addClubWorship(DialogManager& dialogs);
void addClubRank(DialogManager& dialogs);
void addClubSetGongGao(DialogManager& dialogs);
void addClubMemberView(DialogManager& dialogs);
void addClubMemberViewDetail(DialogManager& dialogs);
void addClubApply(DialogManager& dialogs);
void addClubManage(DialogManager& dialogs);
void addClubEscort(DialogManager& dialogs);
void addClubAttack(DialogManager& dialogs);
void addClubAttackHistory(DialogManager& dialogs);
void addClubSkill(DialogManager& dialogs);
void addGvgResult(DialogManager& dialogs);
void addGvgResultInfo(DialogManager& dialogs);
void addClubShop(DialogManager& dialogs);
void addClubDonate(DialogManager& dialogs);
void addClubBoss(DialogManager& dialogs);
void addGvgUI(ScreenManager& screens);
void addGvgDetail(ScreenManager& screens);
void addClubView(DialogManager& dialogs);

void installClub(Game& game);

} // namespace kestrel
