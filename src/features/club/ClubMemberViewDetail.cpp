// A member's smaller card: his level, name, post, power and contribution, and what the leaders may do to him.
// Closing it reads the member list again and draws it anew.
#include "features/club/Club.h"
#include "model/Appearance.h"
#include "model/ClubPosts.h"
#include "ui/ClubMemberCard.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Shows one member copied from the route and offers only what memberActions() allows for his post
// against the player's own. The action buttons and the closing ones go through the shared
// ClubMemberCard, which is given this dialog's own way to close.
class ClubMemberViewDetail final : public ClubMemberCard<Dialog<route::ClubMemberViewDetail>> {
    using ClubMemberCard::ClubMemberCard;

    void create() override {
        loadLayout("res/ui/club-member-detail.json");
        // The four handlers are bound once but read member_ when tapped, so they act on the member
        // shown last.
        onClick("btn_out", [this] { actOnMember(kick(), member_.uid); });
        onClick("btn_up", [this] { actOnMember(appoint(), member_.uid); });
        onClick("btn_down", [this] { actOnMember(demote(), member_.uid); });
        onClick("btn_give", [this] { actOnMember(handOver(), member_.uid); });
        for (const char* closing : {"btn_close", "btn_close2"})
            onClick(closing, [this] { closeToMembers(); });
        // A tap that reaches the root closes the card just as the two close buttons do.
        onClick(root(), [this] { closeToMembers(); });
    }

    void onShow(const Route& route) override {
        member_ = route.member;
        // The member's post goes first and the player's second. The single answer drives all three
        // panels, so at most one is visible, and pnl_close is the one for a player who may do
        // nothing to this member.
        const MemberActions actions = memberActions(member_.state, myPost());
        ui.setVisible("pnl_vice", actions == MemberActions::demoteOrHandOver);
        ui.setVisible("pnl_member", actions == MemberActions::kickOrAppoint);
        ui.setVisible("pnl_close", actions == MemberActions::none);
        ui.setText("lbl_lv", fmt::format("Lv.{}", member_.ulv));
        ui.setText("lbl_name", member_.uname);
        ui.setText("lbl_post", clubPostName(member_.state));
        ui.setText("lbl_zhanli", member_.zhanli);
        ui.setText("lbl_score", member_.score);
        ui.image("img_head").setPicture(getUserHeadImg(member_.ujob, member_.sex));
    }

    void closeCard() override { close(); }

    ClubMemberEntry member_;
};

} // namespace

void addClubMemberViewDetail(DialogManager& dialogs) {
    dialogs.add<ClubMemberViewDetail>();
}

} // namespace kestrel
