// The VIP pages: the way to the next level, and the privileges of each level from 0 to 15, what is new or
// raised at a level set off in green.
#include "contracts/shop.h"
#include "features/shop/Shop.h"
#include "features/shop/VipProgress.h"
#include "model/User.h"
#include "ui/Toolkit.h"

#include <algorithm>

namespace kestrel {
namespace {

constexpr int highestPage = 15;
constexpr int everyonesWorships = 2;
constexpr float pageTextSize = 20;
constexpr Rgb plain = UICommon::White;
constexpr Rgb raised = UICommon::Green;

// How a privilege's line is written at a level: a plain label and the number in green, all of it in green,
// or all of it plain.
enum class Form { numberRaised, allRaised, plain };

struct Privilege {
    int VipRow::*value;
    int taken; // the part that every player has
    const char* label;
    const char* line;
    std::initializer_list<int> numberRaisedAt;
    std::initializer_list<int> allRaisedAt;
    // Where the number is raised at every level but these.
    bool numberRaisedElsewhere = false;
    std::initializer_list<int> plainAt = {};
};

const Privilege privileges[] = {
    {&VipRow::quickpve,
     0,
     "每天可以快速战斗次数 ",
     "每天可以快速战斗次数 {1} \n",
     {1, 2, 3, 4, 5, 7, 10, 13},
     {}},
    {&VipRow::tzfree, 0, "每天可免费激活套装次数 ", "每天可免费激活套装次数 {1} \n", {4, 6, 9, 12}, {}},
    {&VipRow::buycoin, 0, "每天可以购买金币次数 ", "每天可以购买金币次数 {1} \n", {}, {1}, true, {1}},
    {&VipRow::buypvb,
     0,
     "每天额外购买BOSS扫荡次数 ",
     "每天额外购买BOSS扫荡次数  {1} \n",
     {4, 7, 10, 12, 13, 14, 15},
     {2}},
    {&VipRow::pvt,
     0,
     "每天可以重置精英副本次数 ",
     "每天可以重置精英副本次数 {1} \n",
     {4, 6, 9, 12, 13, 14, 15},
     {2}},
    {&VipRow::tzbuy,
     0,
     "每日可购买套装激活次数 ",
     "每日可购买套装激活次数 {1} \n",
     {},
     {2},
     true,
     {2, 4, 6, 9}},
    {&VipRow::pray, everyonesWorships, "每日可额外公会膜拜次数 ", "每日可额外公会膜拜次数 {1} \n", {5}, {2}},
    {&VipRow::buyrob, 0, "", "每日可额外公会商队拦截次数 {1} \n", {}, {5}},
};

bool holds(std::initializer_list<int> levels, int level) {
    return std::ranges::count(levels, level) > 0;
}

Form formAt(const Privilege& privilege, int level) {
    if (holds(privilege.allRaisedAt, level))
        return Form::allRaised;
    const bool numberRaised = privilege.numberRaisedElsewhere ? !holds(privilege.plainAt, level)
                                                              : holds(privilege.numberRaisedAt, level);
    return numberRaised ? Form::numberRaised : Form::plain;
}

void addPrivilege(Runs& runs, const Privilege& privilege, const VipRow& row) {
    const int value = row.*privilege.value - privilege.taken;
    if (value <= 0)
        return;
    switch (formAt(privilege, row.vip)) {
    case Form::numberRaised:
        runs.push_back(RTE(_TEXT(privilege.label), pageTextSize, plain));
        runs.push_back(RTE(std::to_string(value) + "\n", pageTextSize, raised));
        return;
    case Form::allRaised:
        runs.push_back(RTE(_TEXT(privilege.line, value), pageTextSize, raised));
        return;
    case Form::plain:
        runs.push_back(RTE(_TEXT(privilege.line, value), pageTextSize, plain));
        return;
    }
}

void addReplaySpeed(Runs& runs, int level) {
    if (level == 1)
        runs.push_back(RTE(_TEXT("BOSS战，竞技战中可使用2倍速播放\n"), pageTextSize, raised));
    else if (level == 2)
        runs.insert(runs.end(),
                    {RTE(_TEXT("BOSS战，竞技战中可使用"), pageTextSize, plain),
                     RTE("3", pageTextSize, raised), RTE(_TEXT("倍速播放\n"), pageTextSize, plain)});
    else if (level > 2)
        runs.push_back(RTE(_TEXT("BOSS战，竞技战中可使用3倍速播放\n"), pageTextSize, plain));
}

// A level that the table lacks has an empty page.
Runs pageOf(const VipRow* row) {
    if (!row)
        return {};
    Runs runs{RTE(_TEXT("累计充值"), pageTextSize, plain),
              RTE(std::to_string(row->pay) + _TEXT("钻石"), pageTextSize, UICommon::Gold),
              RTE(_TEXT("即可成享受该特权\n"), pageTextSize, plain)};
    for (const Privilege& privilege : privileges)
        addPrivilege(runs, privilege, *row);
    addReplaySpeed(runs, row->vip);
    return runs;
}

class Vip final : public Dialog<route::Vip> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/vip.json");
        closeOnClick("btn_charge", [this] { dialogs().showDialog(route::Charge{}); });
        onClick("btn_next", [this] { turn(1); });
        onClick("btn_prev", [this] { turn(-1); });
    }

    void onShow(const Route&) override {
        paintVipProgress(game, ui, MissingDiamonds::numberThenWord);
        curVip_ = user().vip;
        turn(0);
    }

    // The buttons stop at the first and the last page without dimming.
    void turn(int change) {
        curVip_ = std::clamp(curVip_ + change, 0, highestPage);
        ui.setText("lbl_vip", _TEXT("VIP{1}等级特权", curVip_));
        ui.richText("pnl_info2").setRuns(pageOf(cfg().cfg_vip.find(curVip_)));
    }

    int curVip_ = 0;
};

} // namespace

void addVip(DialogManager& dialogs) {
    dialogs.add<Vip>();
}

} // namespace kestrel
