// Other players' caravans to intercept: the day's tries, more bought at VIP 5, and the fight on the shared
// overlay, whose prize the overlay credits; a win also brings the row's club experience.
#include "contracts/club.h"
#include "features/club/CaravanCommands.h"
#include "features/club/Club.h"
#include "features/club/Membership.h"
#include "model/PlayerRecords.h"
#include "model/User.h"
#include "ui/Fight.h"
#include "ui/PlayerCard.h"
#include "ui/PlayerRows.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Two counts drive the dialog: the tries left today and the tries already bought. Both come with
// the route and are then kept up to date here, after each fight and each purchase, without
// fetching the list again.
class ClubAttack final : public Fights<Dialog<route::ClubAttack>> {
    using Fights::Fights;

    void create() override {
        loadLayout("res/ui/club_attack.json");
        // The refresh button feeds the reply through onShow(), so new targets and both counts
        // replace the old ones together.
        onClickAsk("btn_exchange", command::GetRobcarList{},
                   [this](const command::GetRobcarList::Reply& reply) {
                       onShow({reply.targets, reply.left, reply.bought});
                   });
        onClick("btn_buy", [this] { buy(); });
    }

    void onShow(const Route& opening) override {
        attackNum_ = opening.left;
        newCostNum_ = opening.bought;
        showAttackNum();
        const auto targets = opening.targets;
        ListView& list = ui.list("list_attack");
        list.showRows(static_cast<int>(targets.size()), [this, targets](Node& node, int index) {
            paintRow(WidgetDelegate(node), targets.at(static_cast<std::size_t>(index)));
        });
        list.scrollToStart();
    }

    void showAttackNum() { ui.setText("Lbl_attackNum", _TEXT("今日剩余商队拦截次数:{1}", attackNum_)); }

    void paintRow(const WidgetDelegate& row, const CaravanTarget& target) {
        paintPlayerHead(row, target.job, target.sex, target.ulv);
        onClick(row["img_icon"], [this, uid = target.uid] {
            // A computer player's icon does nothing when tapped, as the card is opened for real
            // players alone.
            if (!isComputerPlayer(uid))
                openPlayerCard(game, uid, route::PvpDetail::Mode::plain, Route::name);
        });
        row.setText("lbl_uname", fmt::format("Lv.{} {}", target.ulv, target.uname));
        row.setText("lbl_club", fmt::format("[{}]", target.cname));
        row.setText("lbl_zhanli", _TEXT("战力:{1}", target.zhanli));
        row.setText("lbl_get", _TEXT("拦截商队收益:金币*{1},声望*{2},公会经验*{3}", target.coin, target.count,
                                     target.clubexp));
        onClick(row["btn_attack"], [this, target] { intercept(target); });
    }

    // Both refusals come before the request, the VIP level first, so a player below it is told of
    // that and not of the limit.
    void buy() {
        if (user().vip < Caravan::buyingVip)
            return toast(_TEXT("VIP5以上可以额外购买拦截商队次数"));
        if (newCostNum_ >= Caravan::mostBought)
            return toast(_TEXT("购买商队拦截次数到达上限"));
        // The count goes in as it stands before this purchase, which the command's question needs
        // to work out how many remain. It is raised only once the reply is in.
        ask(command::BuyRobTimes{newCostNum_}, [this](const command::BuyRobTimes::Reply& reply) {
            // The server's figure replaces the local one, which also corrects any drift between
            // the two.
            attackNum_ = reply.left;
            ++newCostNum_;
            showAttackNum();
            toast(_TEXT("钻石-") + std::to_string(reply.spent));
        });
    }

    // Passes the fight two callbacks: the first deals with the result, the second takes one try
    // off the count. They are separate so that the count does not depend on a win.
    void intercept(const CaravanTarget& target) {
        if (attackNum_ <= 0)
            return toast(_TEXT("拦截商队次数不足！"));
        const Whole clubexp = target.clubexp;
        fight(
            {.type = BattleType::ROB_CAR, .mapId = user().mapid, .enemyUid = target.uid},
            [this, clubexp](const std::optional<ResultData>& result) {
                // A fight may end without a result, which counts here like a loss: no club
                // experience.
                if (!result || result->result != BattleResult::win)
                    return;
                if (ClubRecord* club = membershipOf(game).editableClub())
                    club->exp += clubexp;
                // The club page may not be there. If it is, it is repainted to show the new
                // experience.
                if (auto* page = screens().find<ClubPageView>())
                    page->refreshUI();
            },
            [this] {
                --attackNum_;
                showAttackNum();
            });
    }

    int attackNum_ = 0;
    int newCostNum_ = 0;
};

} // namespace

void addClubAttack(DialogManager& dialogs) {
    dialogs.add<ClubAttack>();
}

} // namespace kestrel
