#pragma once

namespace kestrel {

struct Game;

// The membership and the entry routine, which the club's views and other features share.
void provideClubMembership(Game& game);

// One for each view, at the end of its source file.
void addClubFinder(Game& game);
void addClubPage(Game& game);
void addClubSet(Game& game);
void addClubWorship(Game& game);
void addClubRank(Game& game);
void addClubSetGongGao(Game& game);
void addClubMemberView(Game& game);
void addClubMemberViewDetail(Game& game);
void addClubApply(Game& game);
void addClubManage(Game& game);
void addClubEscort(Game& game);
void addClubAttack(Game& game);
void addClubAttackHistory(Game& game);
void addClubSkill(Game& game);
void addGvgResult(Game& game);
void addGvgResultInfo(Game& game);
void addClubShop(Game& game);
void addClubDonate(Game& game);
void addClubBoss(Game& game);
void addGvgUI(Game& game);
void addGvgDetail(Game& game);
void addClubView(Game& game);

inline void installClub(Game& game) {
    provideClubMembership(game);
    addClubFinder(game);
    addClubPage(game);
    addClubSet(game);
    addClubWorship(game);
    addClubRank(game);
    addClubSetGongGao(game);
    addClubMemberView(game);
    addClubMemberViewDetail(game);
    addClubApply(game);
    addClubManage(game);
    addClubEscort(game);
    addClubAttack(game);
    addClubAttackHistory(game);
    addClubSkill(game);
    addGvgResult(game);
    addGvgResultInfo(game);
    addClubShop(game);
    addClubDonate(game);
    addClubBoss(game);
    addGvgUI(game);
    addGvgDetail(game);
    addClubView(game);
}

} // namespace kestrel
