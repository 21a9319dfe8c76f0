// The club finder, shown to a player without a club: the clubs on offer, quick join, search and founding.
#include "contracts/guide.h"
#include "features/club/Club.h"
#include "features/club/FinderCommands.h"
#include "features/club/Membership.h"
#include "model/User.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using Mode = route::ClubSet::Mode;

// Draws the club list that Membership holds and turns taps into server commands or dialogs.
// Joining and quick joining pass the clubs in the reply on to Membership, while applying changes
// nothing here beyond a toast. Founding and searching only open the text dialog, which sends their
// commands itself.
class ClubFinder final : public Screen<route::ClubUI>, public ClubUI {
    using Screen::Screen;

    void create() override {
        loadLayout("res/ui/club.json");
        onClick("btn_create", [this] { createClub(); });
        onClick("btn_refresh", [this] { quickJoin(); });
        onClick("btn_search", [this] { searchClub(); });
        onClick("btn_help", [this] { contract<GuideContract>().showHelp(HelpTopic::helpClub); });
    }

    void onShow(const Route& opening) override {
        // This has to come before setClubList(), which reads the clubs from Membership and not
        // from the route. A route without clubs draws the list already held.
        if (opening.clubs.present())
            membership().forget(opening.clubs);
        setClubList();
    }

    void hasClub() override { membership().hasClub(); }

    Membership& membership() const { return membershipOf(game); }

    void setClubList() {
        const std::vector<ClubListEntry>& clubs = membership().clubs();
        ui.list("list_club").showRows(clubs, [this](Node& row, const ClubListEntry& club) {
            setItemInfo(row, club);
        });
        ui.list("list_club").scrollToStart();
        if (clubs.empty()) {
            toast(_TEXT("当前没有满足条件的公会"));
            toast(_TEXT("请提升战力或稍晚点来看看"));
        }
    }

    void setItemInfo(Node& row, const ClubListEntry& club) {
        const WidgetDelegate cells(row);
        cells.setText("lbl_name", club.cname);
        cells.setText("lbl_lv", fmt::format("Lv.{}", club.clv));
        cells.setText("lbl_count", fmt::format("{}/{}", club.count, club.maxcount));
        // A zhanli of 0 means the club sets no minimum: 5000 reads 战力>5000, 0 reads 不限战力.
        cells.setText("lbl_limit", club.zhanli > 0 ? _TEXT("战力>{1}", club.zhanli) : _TEXT("不限战力"));
        // One value decides all three panels, so no two of them show together. Each is set either
        // way, which leaves no panel over from an earlier painting of the same row.
        const JoinWay way = joinWay(club, user().zhanli);
        cells.setVisible("pnl_apply", way == JoinWay::apply);
        cells.setVisible("pnl_join", way == JoinWay::join);
        cells.setVisible("pnl_nojoin", way == JoinWay::cannotJoin);
        // The id is captured by value because the tap comes long after this painting, when the
        // reference to the club may no longer hold.
        onClick(cells["btn_join"], [this, cid = club.cid] { join(cid); });
        onClick(cells["btn_apply"], [this, cid = club.cid] { apply(cid); });
    }

    void join(const Json& cid) {
        ask(command::JoinClub{cid}, [this](const command::JoinClub::Reply& reply) {
            toast(_TEXT("已成功加入"));
            membership().joined(reply.myclub, reply.sysclub);
        });
    }

    void apply(const Json& cid) {
        ask(command::ApplyClub{cid}, [this](const Done&) { toast(_TEXT("申请成功")); });
    }

    void quickJoin() {
        ask(command::QuickJoinClub{}, [this](const command::QuickJoinClub::Reply& reply) {
            membership().joined(reply.myclub, reply.sysclub);
        });
    }

    void createClub() {
        // The level comes from the configuration table and fills {1} in the message; the dialog
        // opens only when isUnlocked() answers true.
        if (isUnlocked(FixedTables::cfg_playlv.buildclub, "人物等级到达{1}级才可创建公会"))
            dialogs().showDialog(route::ClubSet{.mode = Mode::found, .text = _TEXT("请输入公会名")});
    }

    void searchClub() {
        dialogs().showDialog(route::ClubSet{.mode = Mode::search, .text = _TEXT("请输入公会ID")});
    }
};

} // namespace

void addClubFinder(ScreenManager& screens) {
    screens.add<ClubFinder>();
}

} // namespace kestrel
