// The club's settings: whether joining needs an application, the power that may join without one, and the
// notice.
#include "contracts/club.h"
#include "features/club/Club.h"
#include "features/club/Commands.h"
#include "features/club/Membership.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Shows the joining rule, the minimum power and the notice from the club record held by
// Membership, and lets the right posts change them. The rule is switched in place: the server is
// asked, then the held record is edited and the dialog redrawn. Power and notice are typed in
// other dialogs, so this one closes before opening them.
class ClubManage final : public Dialog<route::ClubManage> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/club-manage.json");
        helpOnClick(HelpTopic::helpClubManage);
        closeOnClick("btn_close_0");
        onClick("btn_open", [this] { switchRule(); });
        onClick("btn_setzhanli", [this] { setPower(); });
        onClick("btn_setnote", [this] { setNotice(); });
    }

    void onShow(const Route&) override { redraw(); }

    void redraw() {
        const ClubRecord* club = membershipOf(game).club();
        // The record may be null. The dialog then shows the rule as off, no power limit and the
        // placeholder notice.
        const bool byApplication = club && club->allow == 1;
        ui.setText("lbl_allow",
                   byApplication ? _TEXT("加入公会需要先申请(已开启)") : _TEXT("加入公会需要先申请(已关闭)"));
        // The label tells the present state and the button what a tap will do, so with allow at 1
        // the label says 已开启 and the button 关闭.
        ui.button("btn_open")
            .setTitle(byApplication ? _TEXT("关闭") : _TEXT("开启"))
            .setFace(byApplication ? "res/ui/button/btn_150.png" : "res/ui/button/btn_184.png");
        const Whole leastPower = club ? club->zhanli : 0;
        ui.setText("lbl_zhanli",
                   leastPower > 0 ? _TEXT("战力大于{1}才可加入", leastPower) : _TEXT("不限战力"));
        ui.setText("lbl_note", club && !club->note.empty() ? club->note : _TEXT("还没有公告"));
    }

    int post() const { return membershipOf(game).myPost(); }

    void switchRule() {
        // Posts are compared as ordered numbers, the leader ranking above the vice leader, so this
        // lets both through.
        if (post() < ClubPost::viceLeader)
            return toast(_TEXT("只有会长或者副会长可以设置"));
        const ClubRecord* club = membershipOf(game).club();
        // Flips between 0 and 1: an allow of 1 gives (1 + 1) % 2 = 0, and 0 gives 1. Without a
        // record it counts as 0 and asks for 1.
        const int rule = ((club ? club->allow : 0) + 1) % 2;
        ask(command::OpenApply{rule}, [this, rule](const Done&) {
            // The record is fetched again in the reply, since the one read before asking may have
            // been replaced or dropped meanwhile.
            if (ClubRecord* shown = membershipOf(game).editableClub())
                shown->allow = rule;
            redraw();
        });
    }

    void setPower() {
        if (post() < ClubPost::leader)
            return toast(_TEXT("只有会长可以设置战力"));
        const ClubRecord* club = membershipOf(game).club();
        close();
        // A cid of 0 stands for no club, and ClubSet sends no power for it.
        dialogs().showDialog(route::ClubSet{.mode = route::ClubSet::Mode::minimumPower,
                                            .text = _TEXT("请输入战力数值"),
                                            .cid = club ? club->cid : 0});
    }

    void setNotice() {
        if (post() < ClubPost::leader)
            return toast(_TEXT("只有会长可以更改公告"));
        const ClubRecord* club = membershipOf(game).club();
        close();
        const std::string note = club && !club->note.empty() ? club->note : _TEXT("公告:");
        dialogs().showDialog(route::ClubSetGongGao{.text = note, .cid = club ? club->cid : 0});
    }
};

} // namespace

void addClubManage(DialogManager& dialogs) {
    dialogs.add<ClubManage>();
}

} // namespace kestrel
