// The own club page: the club's name, id, members, notice, level and the double-worship line, and the doors
// to the club's facilities.
#include "contracts/GameUI.h"
#include "contracts/guide.h"
#include "core/TimeText.h"
#include "engine/widgets/BitmapLabel.h"
#include "features/club/CaravanCommands.h"
#include "features/club/Club.h"
#include "features/club/Commands.h"
#include "features/club/Membership.h"
#include "model/User.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Draws the player's club from the record held by Membership and opens the facilities, asking the
// server first wherever a dialog needs fresh data. Replies that change the club are stored in
// Membership before anything is redrawn, so the labels have a single source. Other dialogs find
// the page through ClubPageView and call refreshUI() after changing something. Without a club
// record clubId() gives 0 and refreshUI() leaves the labels as they are.
constexpr double fullBar = 100;
constexpr float damageRise = 50;

class ClubPage final : public Screen<route::ClubMember>, public ClubPageView {
    using Screen::Screen;

    void create() override {
        loadLayout("res/ui/club-member.json");
        onClickAsk("btn_statue", command::PrayInfo{}, [this](const command::PrayInfo::Reply& reply) {
            // The mark goes once the reply is there. If the guide's step is still 0 at the next
            // showing, markStatue() puts it back.
            if (user().guide.step("club") == 0)
                UICommon::deleteGuidIcon(ui["btn_statue"]);
            dialogs().showDialog(route::ClubWorship{reply.info});
        });
        onClick("btn_Escort", [this] { escort(); });
        onClick("btn_pvp", [this] { toast(_TEXT("公会争霸暂未开启")); });
        onClick("btn_clubrank", [this] {
            // clubId() is called at the tap, so the handler bound in create() follows a later
            // change of club.
            ask(command::GetClubRank{clubId()}, [this](const command::GetClubRank::Reply& reply) {
                dialogs().showDialog(route::ClubRank{reply.clubs});
            });
        });
        onClick("btn_manage", [this] { viewMember(); });
        onClick("btn_help", [this] { contract<GuideContract>().showHelp(HelpTopic::helpClub); });
    }

    void onShow(const Route& opening) override {
        // Both halves must be present to be kept; otherwise the page draws what Membership already
        // holds. It comes first because the three calls below read from there.
        if (opening.myclub.present() && opening.sysclub.present())
            membership().keep(opening.myclub, opening.sysclub);
        showWorshipLine();
        refreshUI();
        markStatue();
    }

    Membership& membership() const { return membershipOf(game); }
    Whole clubId() const { return membership().club() ? membership().club()->cid : 0; }

    void viewMember() {
        ask(command::GetClubMemberFromPage{{clubId()}}, [this](const command::GetClubMember::Reply& reply) {
            dialogs().showDialog(route::ClubMemberView{reply.members});
        });
    }

    void showWorshipLine() {
        const ClubRecord* club = membership().club();
        // A negative prayleft means no double worship is running, while 0 still counts as running.
        // The record is read for the countdown only when running is true, which rules out a null
        // club.
        const bool running = club && club->prayleft >= 0;
        ui.setVisible("img_time", running);
        ui.setText("lbl_time", running ? _TEXT("膜拜雕像可以获得双倍奖励,快行动吧!(倒计时:{1})",
                                               UICommon::timeFormatMin(static_cast<double>(club->prayleft)))
                                       : std::string());
    }

    void refreshUI() override {
        // Editable, because the level worked out below is written back into the record.
        ClubRecord* club = membership().editableClub();
        if (!club)
            return;
        ui.setText("lbl_name", club->cname);
        ui.setText("lbl_id", club->cid);
        ui.setText("lbl_count", fmt::format("{}/{}", club->count, club->maxcount));
        ui.setText("lbl_note", _TEXT("公告: ") + club->note);
        const ClubProgress progress = clubProgress(club->clv, club->exp);
        // Later readers of the record see the same level as the label. If the record holds 1 and
        // the progress comes out at 2, escort() judges by 2 from here on.
        club->clv = progress.level;
        ui.setText("lbl_lv", fmt::format("Lv.{}", progress.level));
        ui.setText("lbl_score", progress.isTop() ? _TEXT("已满级")
                                                 : fmt::format("{}/{}", progress.current, progress.needed));
        // At the top level the bar is simply full, and the division by needed is not reached.
        // Below it, 30 of 120 gives 100 * 30 / 120 = 25 percent.
        ui.bar("expbar").setPercent(progress.isTop() ? fullBar
                                                     : fullBar * static_cast<double>(progress.current) /
                                                           static_cast<double>(progress.needed));
    }

    void viewBoss() override {
        ask(command::GetClubMember{clubId()}, [this](const command::GetClubMember::Reply& reply) {
            dialogs().showDialog(route::ClubBoss{reply.members});
        });
    }

    void manageClub() override { dialogs().showDialog(route::ClubManage{}); }

    void clubShop() override {
        // The shop opens from the reply, after the fresh club data has been stored.
        ask(command::GetMyClub{user().zhanli}, [this](const command::GetMyClub::Reply& reply) {
            membership().keep(reply.myclub, reply.sysclub);
            dialogs().showDialog(route::ClubShop{});
        });
    }

    // Only stores the new data. A caller who wants to see it on the page has to call refreshUI()
    // as well.
    void getClubInfo() override {
        ask(command::GetMyClubQuietly{{user().zhanli}}, [this](const command::GetMyClub::Reply& reply) {
            membership().keep(reply.myclub, reply.sysclub);
        });
    }

    void openBoss() override {
        ask(command::OpenBoss{clubId()}, [this](const command::OpenBoss::Reply& reply) {
            // The new record must be kept before refreshUI(), which would otherwise draw the old
            // one.
            membership().keepClub(reply.club);
            contract<GameUI>().loadUinfo();
            refreshUI();
        });
    }

    void joinBoss() override {
        ask(command::JoinBoss{clubId()}, [this](const command::JoinBoss::Reply& reply) {
            membership().keepMembership(reply.membership);
            // This reply brings a membership but no club record, so the redraw is passed to
            // reloadInfo() as a callback and does not follow at once.
            membership().reloadInfo(guard([this] { refreshUI(); }));
        });
    }

    void showDamageTips(Node& bar, Whole damage) override {
        // The label is a child of the bar and placed at its centre. It climbs by damageRise in one
        // second, waits half a second, fades in another half and then removes itself; without that
        // last step each hit would leave an invisible label on the bar.
        Node& text = bar.add<BitmapLabel>("res/ui/bmtfont.proj/battlered.fnt", fmt::format("-{}", damage));
        text.setPosition(bar.size().center());
        text.run(act::sequence(act::moveBy(1, {0, damageRise}), act::delay(0.5), act::fadeOut(0.5),
                               act::removeSelf()));
    }

    void markStatue() {
        // Removed before it is added, so showing the page repeatedly does not stack marks on the
        // statue.
        UICommon::deleteGuidIcon(ui["btn_statue"]);
        if (user().guide.step("club") == 0)
            UICommon::showGuidIcon(ui["btn_statue"]);
    }

    void escort() {
        const ClubRecord* club = membership().club();
        // The toast spells out level 2 itself, so a change to openingClubLevel needs a change to
        // that text too.
        if (!club || club->clv < Caravan::openingClubLevel)
            return toast(_TEXT("公会等级2级开放商队"));
        ask(command::GetCarInfo{}, [this](const command::GetCarInfo::Reply& reply) {
            dialogs().showDialog(route::ClubEscort{reply.info});
        });
    }
};

} // namespace

void addClubPage(ScreenManager& screens) {
    screens.add<ClubPage>();
}

} // namespace kestrel
