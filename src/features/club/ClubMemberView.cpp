// The club's members, sortable by level, power and last online, from which the player leaves the club,
// opens the settings and the applications, and opens any member's card. Its second type arranges the
// championship's front and back rows.
#include "contracts/club.h"
#include "contracts/social.h"
#include "core/Numbers.h"
#include "features/club/Club.h"
#include "features/club/Commands.h"
#include "features/club/Membership.h"
#include "model/ClubMemberActions.h"
#include "model/User.h"
#include "ui/EmptyList.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using Type = route::ClubMemberView::Type;

// Keeps its own copy of the members from the route, sorts it and paints it into a list of at least
// eight rows. The route's type decides what a row shows: posts and last-online times for the club,
// jobs and front or back row buttons for the line-up. Taps on the column heads and accepted row
// changes alter the fields and then go through redraw(), which sorts and paints everything again.
// Posts are checked here before managing, seeing applications or moving a member.
constexpr int fewestRows = 8;
constexpr Rgb leaderColor{255, 204, 0};
constexpr Rgb viceColor{255, 0, 255};
constexpr Rgb onlineColor{0, 255, 0};
constexpr Rgb absentColor{207, 207, 207};
constexpr Rgb longAbsentColor{135, 135, 135};

struct Shown {
    std::string text;
    Rgb color;
};

// Divisions round down, and anything under ten minutes counts as online. 3599 seconds gives 59
// minutes, 7200 gives 120 minutes and so 2 hours, 86400 gives 1 day. From ten days on the text
// stays at 10天前 and only the darker colour is used.
Shown lastOnline(Whole seconds) {
    if (seconds < 600)
        return {_TEXT("在线"), onlineColor};
    if (const Whole minutes = seconds / 60; minutes < 60)
        return {_TEXT("{1}分钟前", minutes), absentColor};
    else if (minutes < 1440)
        return {_TEXT("{1}小时前", seconds / 3600), absentColor};
    if (const Whole days = seconds / 86400; days < 10)
        return {_TEXT("{1}天前", days), absentColor};
    return {_TEXT("10天前"), longAbsentColor};
}

class ClubMemberView final : public Dialog<route::ClubMemberView> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/club-member-view.json");
        helpOnClick(HelpTopic::helpClubMemberView);
        onClick("btn_close", [this] { closeAndRedraw(); });
        onClick("btn_leave", [this] { leave(); });
        onClick("btn_manage", [this] { manage(); });
        onClick("btn_apply", [this] { applications(); });
        // The column numbers are the tens digit of the sort type, and redraw() pairs the arrows
        // with the same numbers. Change both lists together.
        for (const auto& [panel, column] : {std::pair{"pnl_lv", 1}, {"pnl_zhanli", 2}, {"pnl_state", 3}})
            onClick(panel, [this, column] { sortBy(column); });
    }

    void onShow(const Route& opening) override {
        // A copy, because redraw() reorders it and placeRow() edits it, neither of which may touch
        // the route.
        members_ = opening.members;
        type_ = opening.type;
        const bool lineUp = type_ == Type::lineUp;
        ui.setText("lbl_head_post", lineUp ? _TEXT("职业") : _TEXT("职位"));
        ui.setText("lbl_head_state", lineUp ? _TEXT("位置") : _TEXT("状态"));
        // Each opening starts from the first order again, whatever column was tapped the last
        // time.
        sortType_ = firstMemberOrder;
        const ClubRecord* club = membershipOf(game).club();
        ui.setText("lbl_clublv", _TEXT("公会等级:{1}", club ? club->clv : 0));
        ui.setText("lbl_membercount",
                   _TEXT("公会人数:{1}/{2}", club ? club->count : 0, club ? club->maxcount : 0));
        ui.button("btn_leave").setTitle(_TEXT("退出公会"));
        // A plain member may tap them, to hear who may.
        const bool manages = membershipOf(game).myPost() >= ClubPost::viceLeader;
        ui.button("btn_manage").setLooksDisabled(!manages);
        ui.button("btn_apply").setLooksDisabled(!manages);
        redraw();
    }

    void sortBy(int column) {
        sortType_ = sortTypeAfterTap(sortType_, column);
        redraw();
    }

    void redraw() {
        for (const auto& [arrow, column] : {std::pair{"img_lv", 1}, {"img_zhanli", 2}, {"img_state", 3}}) {
            // The sort type has two digits, the column and then the direction. A value of 22 shows
            // only img_zhanli, since 22 / 10 is 2, and flips it, since 22 % 10 is 2.
            ui.setVisible(arrow, sortType_ / 10 == column);
            ui.image(arrow).setFlipped(false, sortType_ % 10 == 2);
        }
        // The sort is not stable, so members that standsBefore() holds equal may change places
        // between redraws. The comparison must be a strict order: answering true for a pair both
        // ways round is undefined behaviour.
        std::ranges::sort(members_, [this](const auto& one, const auto& other) {
            return standsBefore(one, other, sortType_);
        });
        ListView& list = ui.list("list_member");
        // Short lists are filled up with blank rows: 3 members give 8 rows, of which indexes 3 to
        // 7 are blank, while 20 members give 20 rows.
        list.showRows(std::max(fewestRows, static_cast<int>(members_.size())),
                      [this](Node& node, int index) { paintRow(WidgetDelegate(node), index); });
        list.scrollToStart();
    }

    void paintRow(const WidgetDelegate& row, int index) {
        const bool filled = index < static_cast<int>(members_.size());
        // Set both ways, so that a row painted blank before gets its parts back. The two position
        // buttons are corrected further down, according to the type.
        for (const char* part :
             {"lbl_name", "lbl_lv", "lbl_zhanli", "lbl_post", "lbl_state", "btn_pos1", "btn_pos2"})
            row.setVisible(part, filled);
        keepRowEmpty(row.nativeUI(), !filled);
        // A blank row has to stop here, for at() below would throw on its index.
        if (!filled)
            return;
        const ClubMemberEntry& member = members_.at(static_cast<std::size_t>(index));
        row.setText("lbl_name", member.uname);
        row.setText("lbl_zhanli", member.zhanli);
        row.setText("lbl_lv", fmt::format("Lv. {}", member.ulv));
        // The member is captured by copy. A reference into members_ would point at somebody else
        // after the next sort.
        onClick(row.nativeUI(), [this, member] { openCard(member); });
        if (type_ == Type::lineUp)
            return paintLineUp(row, member);
        row.setVisible("btn_pos1", false);
        row.setVisible("btn_pos2", false);
        row.setText("lbl_post", clubPostName(member.state));
        const Shown online = lastOnline(member.tsleave);
        row.setText("lbl_state", online.text);
        row["lbl_state"].setColor(online.color);
        if (member.state == ClubPost::leader || member.state == ClubPost::viceLeader)
            for (const char* part : {"lbl_name", "lbl_zhanli", "lbl_lv", "lbl_post"})
                row[part].setColor(member.state == ClubPost::leader ? leaderColor : viceColor);
    }

    // Only a pos of 2 is the back row; any other value counts as the front. The visible button
    // stands for the present row and asks for the other one: btn_pos1 sends 2 and btn_pos2 sends
    // 1.
    void paintLineUp(const WidgetDelegate& row, const ClubMemberEntry& member) {
        row.setText("lbl_post", FixedTables::getJobName(member.ujob));
        row.setVisible("lbl_state", false);
        row.setVisible("btn_pos1", member.pos != 2);
        row.setVisible("btn_pos2", member.pos == 2);
        onClick(row["btn_pos1"], [this, uid = member.uid] { placeRow(uid, 2); });
        onClick(row["btn_pos2"], [this, uid = member.uid] { placeRow(uid, 1); });
    }

    void placeRow(Whole uid, int row) {
        const Membership& membership = membershipOf(game);
        // Unlike the settings, this is for the leader alone, so a vice leader gets the toast as
        // well.
        if (!membership.membership() || membership.myPost() != ClubPost::leader)
            return toast(_TEXT("只有会长可以调整站位"));
        const Whole cid = membership.club() ? membership.club()->cid : 0;
        ask(command::SetMemberPos{uid, cid, row}, [this, uid, row](const Done&) {
            // Looked up by uid because the list may have been sorted again or replaced by a new
            // opening while the request was under way. If the member is no longer in it, nothing
            // is changed or announced.
            const auto member = std::ranges::find(members_, uid, &ClubMemberEntry::uid);
            if (member == members_.end())
                return;
            member->pos = row;
            // The name is read before redraw(), whose sort moves the entries and would leave the
            // iterator on another member.
            toast(row == 2 ? _TEXT("已将{1}设置为后排", member->uname)
                           : _TEXT("已将{1}设置为前排", member->uname));
            redraw();
        });
    }

    // The card opens whatever the server answers, for a computer-run member too: he may be managed.
    void openCard(const ClubMemberEntry& member) {
        // Only the club type opens the card in club mode and hands it the member's raw data. The
        // line-up gets the plain card and an empty value.
        const bool club = type_ == Type::club;
        ask(command::GetMemberCard{{member.uid}},
            [this, member, club](const command::GetMemberCard::Reply& reply) {
                dialogs().showSubDialog(this, route::PvpDetail{.uid = member.uid,
                                                               .mode = club ? route::PvpDetail::Mode::club
                                                                            : route::PvpDetail::Mode::plain,
                                                               .reply = reply.payload,
                                                               .member = club ? member.raw : Value{}});
            });
    }

    void closeAndRedraw() {
        // The page is looked up through its interface and may not be there, in which case the
        // dialog only closes.
        if (auto* page = screens().find<ClubPageView>())
            page->refreshUI();
        close();
    }

    void leave() {
        confirm(_TEXT("退出公会"),
                _TEXT("退出公会后清除你已护送商队的奖励且今天不能再继续护送商队。您确定退出公会吗？"),
                [this] {
                    // The record is read once the player has confirmed, not when the question is
                    // put. Without one the command carries a cid of 0.
                    const ClubRecord* club = membershipOf(game).club();
                    ask(command::ExitClub{user().zhanli, club ? club->cid : 0}, [this](const Done&) {
                        toast(_TEXT("你已成功退出公会"));
                        // The page is refreshed while the club record is still held; leftClub()
                        // comes last, after this dialog has closed.
                        closeAndRedraw();
                        membershipOf(game).leftClub();
                    });
                });
    }

    void manage() {
        if (membershipOf(game).myPost() < ClubPost::viceLeader)
            return toast(_TEXT("只有会长或者副会长可以开启"));
        dialogs().showDialog(route::ClubManage{});
    }

    void applications() {
        // Here the post is checked when the reply arrives, whereas manage() checks it before
        // acting. A plain member's tap therefore sends the request and then shows the toast, and
        // this dialog stays open for him.
        ask(command::ApplyList{}, [this](const command::ApplyList::Reply& reply) {
            if (membershipOf(game).myPost() < ClubPost::viceLeader)
                return toast(_TEXT("只有会长或者副会长可以开启"));
            close();
            dialogs().showDialog(route::ClubApply{reply.applications});
        });
    }

    // Always in the order last painted once redraw() has run, because the list's row index is used
    // directly as the index into it.
    std::vector<ClubMemberEntry> members_;
    Type type_ = Type::club;
    int sortType_ = firstMemberOrder;
};

} // namespace

void addClubMemberView(DialogManager& dialogs) {
    dialogs.add<ClubMemberView>();
}

} // namespace kestrel
