#pragma once

#include "contracts/club.h"
#include "engine/base/Lifetime.h"

#include <optional>

namespace kestrel {

struct Game;
class Node;

// The two records of the player's club and the finder's list, which every club view reads. They are forgotten
// on leaving and at logout, so that nothing of one character's club counts for the next.
class Membership final : public ClubContract {
public:
    explicit Membership(Game& game);

    int myPost() const override { return myclub_ ? myclub_->state : 0; }
    Whole myClubId() const override { return myclub_ ? myclub_->cid : 0; }
    void reloadInfo(std::function<void()> onReloaded) override;
    void showMembers(const std::vector<ClubMemberEntry>& members) override;
    void openClubScreen() override;
    const ClubMembership* membership() const override { return myclub_ ? &*myclub_ : nullptr; }
    const ClubRecord* club() const override { return sysclub_ ? &*sysclub_ : nullptr; }
    void leftClub() override;

    ClubRecord* editableClub() { return sysclub_ ? &*sysclub_ : nullptr; }
    const std::vector<ClubListEntry>& clubs() const { return clubs_; }

    // The two records of a membership reply.
    void keep(const Value& membership, const Value& club);
    void keepClub(const ClubRecord& club);
    void keepMembership(const ClubMembership& membership);
    // After joining, quick joining or founding, with the two records: the page, and the chat's club channel.
    void joined(const Value& membership, const Value& club);
    // The player has no club: `list` is what the finder offers.
    void forget(const Value& list);
    void showFinder(const Value& list);
    // Asks again only while the membership is unknown.
    void hasClub();

private:
    enum class WithoutClub { showFinder, ignore };
    // Keeps the records of a member, then calls `onMember`.
    void askMembership(WithoutClub withoutClub, std::function<void()> onMember);
    void forgetAll();

    Game& game_;
    std::optional<ClubMembership> myclub_;
    std::optional<ClubRecord> sysclub_;
    std::vector<ClubListEntry> clubs_;
    Lifetime lifetime_;
};

// The own club page, for the club's dialogs: game.screens.find<ClubPageView>().
class ClubPageView {
public:
    virtual ~ClubPageView() = default;
    // Redraws the club's data from the record, also while the page is hidden.
    virtual void refreshUI() = 0;

    // Operations that no control of the page calls; the gallery and the tests reach them.
    virtual void viewBoss() = 0;
    virtual void manageClub() = 0;
    virtual void clubShop() = 0;
    // Re-reads the records quietly: any refusal is ignored.
    virtual void getClubInfo() = 0;
    virtual void openBoss() = 0;
    virtual void joinBoss() = 0;
    // Floats "-damage" up over the bar, and lets it fade.
    virtual void showDamageTips(Node& bar, Whole damage) = 0;
};

// The membership service of the game; the club's views are built only where it is.
Membership& membershipOf(Game& game);

} // namespace kestrel
