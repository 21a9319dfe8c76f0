/*
 * Keeps the player's club records in step with the server and moves the game between the club page
 * and the finder. Replies about membership pass through keep, which replaces both records and
 * copies the contribution and the skills into the inventory and the user. A reply without a club
 * empties the records through forget, and so do leaving and logout. Changes of the records come
 * before the switch of screen, so that the next view reads the new state. installClub provides
 * this service first and then registers the club's screens and dialogs.
 */
#include "features/club/Membership.h"

#include "contracts/chat.h"
#include "contracts/shell.h"
#include "features/club/Club.h"
#include "features/club/FinderCommands.h"
#include "model/Model.h"
#include "model/User.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {

Membership::Membership(Game& game) : game_(game) {
    // The handler captures this, so the connection is bound to lifetime_, a member that ends with
    // the object.
    game.events.loggedOut.connect(lifetime_, [this] { forgetAll(); });
}

// onMember runs only for a member, after both records are kept, so it may read them. Without a
// club it is dropped: showFinder empties the records and opens the finder, while ignore changes
// nothing.
void Membership::askMembership(WithoutClub withoutClub, std::function<void()> onMember) {
    ask(game_, command::GetMyClubOrClubs{{game_.user.zhanli}},
        [this, withoutClub, onMember = std::move(onMember)](const command::GetMyClubOrClubs::Reply& reply) {
            if (reply.inClub) {
                keep(reply.myclub, reply.sysclub);
                if (onMember)
                    onMember();
            } else if (withoutClub == WithoutClub::showFinder) {
                showFinder(reply.clubs);
            }
        });
}

void Membership::openClubScreen() {
    const int level = FixedTables::cfg_playlv.club;
    if (game_.user.ulv < level)
        return game_.messages.show(_TEXT("人物等级{1}级开启公会", level));
    // Which of the two screens follows is known only from the reply, so both are prepared before
    // asking.
    game_.screens.initUI(route::ClubUI::name);
    game_.screens.initUI(route::ClubMember::name);
    askMembership(WithoutClub::showFinder, [this] { game_.screens.switchTo(route::ClubMember{}); });
}

// A player who turns out to have no club lands in the finder, and onReloaded is not called.
void Membership::reloadInfo(std::function<void()> onReloaded) {
    askMembership(WithoutClub::showFinder, std::move(onReloaded));
}

// Known records are left as they are, however old; reloadInfo is the way to refresh them.
void Membership::hasClub() {
    if (!myclub_)
        askMembership(WithoutClub::ignore, {});
}

void Membership::keep(const Value& membership, const Value& club) {
    keepMembership(ClubMembership::from(membership));
    keepClub(ClubRecord::from(club));
}

void Membership::keepClub(const ClubRecord& club) {
    sysclub_ = club;
}

// The membership's available contribution is the server's count of the contribution item.
void Membership::keepMembership(const ClubMembership& membership) {
    myclub_ = membership;
    game_.model.inventory.setItemCount(ItemId::contribution, membership.score);
    // Emptied first, so that a slot which no longer has a skill does not keep its old one.
    game_.user.clubSkills.clear();
    // Slots count from 1, cskill from 0. A cskill that begins 5, 0, 7 gives slot 1 skill 5 and
    // slot 3 skill 7, with no entry for slot 2. A cskill shorter than clubSkillSlots makes at()
    // throw.
    for (int slot = 1; slot <= clubSkillSlots; ++slot)
        if (const int skill = myclub_->cskill.at(slot - 1); skill != 0)
            game_.user.clubSkills[slot] = skill;
}

// keep must come first: the page reads the records, and the chat line below goes through myclub_,
// which is empty before it.
void Membership::joined(const Value& membership, const Value& club) {
    keep(membership, club);
    game_.screens.switchTo(route::ClubMember{});
    game_.contract<ChatContract>().updateClub(static_cast<int>(myclub_->cid));
}

void Membership::forget(const Value& list) {
    myclub_.reset();
    sysclub_.reset();
    game_.user.clubSkills.clear();
    clubs_ = ClubListEntry::listFrom(list);
}

void Membership::showFinder(const Value& list) {
    forget(list);
    game_.screens.switchTo(route::ClubUI{});
}

void Membership::leftClub() {
    forgetAll();
    // 0 stands for no club, the same value that myClubId gives without a membership.
    game_.contract<ChatContract>().updateClub(0);
    game_.screens.switchTo(route::MainUI{});
}

void Membership::showMembers(const std::vector<ClubMemberEntry>& members) {
    // A view that is still open is closed first, so that the new one is built from these members.
    game_.dialogs.closeDialog(route::ClubMemberView::name);
    game_.dialogs.showDialog(route::ClubMemberView{.members = members});
}

void Membership::forgetAll() {
    forget(Value{});
}

Membership& membershipOf(Game& game) {
    // The cast to a reference throws if the contract is served by another class, so there is no
    // null to test for.
    return dynamic_cast<Membership&>(game.contract<ClubContract>());
}

void provideClubMembership(Game& game) {
    game.contracts.provide<ClubContract, Membership>(game);
}

void installClub(Game& game) {
    provideClubMembership(game);
    addClubFinder(game.screens);
    addClubPage(game.screens);
    addClubSet(game.dialogs);
    addClubWorship(game.dialogs);
    addClubRank(game.dialogs);
    addClubSetGongGao(game.dialogs);
    addClubMemberView(game.dialogs);
    addClubMemberViewDetail(game.dialogs);
    addClubApply(game.dialogs);
    addClubManage(game.dialogs);
    addClubEscort(game.dialogs);
    addClubAttack(game.dialogs);
    addClubAttackHistory(game.dialogs);
    addClubSkill(game.dialogs);
    addGvgResult(game.dialogs);
    addGvgResultInfo(game.dialogs);
    addClubShop(game.dialogs);
    addClubDonate(game.dialogs);
    addClubBoss(game.dialogs);
    addGvgUI(game.screens);
    addGvgDetail(game.screens);
    addClubView(game.dialogs);
}

} // namespace kestrel
