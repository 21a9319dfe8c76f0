// The two progress events: six stages of the player's own medal prayers, and the magpie festival, whose three
// stages the whole server reaches together.
#include "contracts/events.h"
#include "features/events/EventDialog.h"
#include "features/events/Events.h"
#include "features/events/ProgressCommands.h"
#include "model/MagpieRules.h"
#include "model/User.h"
#include "ui/EmptyList.h"
#include "ui/PlayerRows.h"
#include "ui/Rewards.h"
#include "ui/Shortcuts.h"
#include "ui/SlotPainters.h"

#include <algorithm>

namespace kestrel {
namespace {

// Its stages' rewards are the first of each stage's list.
class PrayerStagesEvent final : public EventDialog<route::Activity4> {
    using EventDialog::EventDialog;

    std::string_view layout() const override { return "res/ui/activity4.json"; }

    void build() override {
        // The command carries no stage, so this handler needs nothing from the record and the
        // class keeps none.
        onClick("btn_1", [this] { act(command::GetAct4Reward{}); });
        onClick("btn_liehun", [this] {
            close();
            openShortcut(game, Shortcut::medalPrayer);
        });
    }

    void show(const Value& reply) override {
        const PrayerStagesRecord record = PrayerStagesRecord::from(reply);
        ui.setText("lbl_time", _TEXT("距离活动结束时间:{1}", UICommon::timeFormatMin(record.secondsLeft)));
        // Greyed when no reached stage is left unclaimed: reached 4 with claimed 4 greys it,
        // reached 4 with claimed 3 does not.
        ui.button("btn_1").setLooksDisabled(record.claimed >= record.reached);
        // The record is a local of show, so the painter captures it by value and does not depend
        // on when the rows are painted.
        ui.list("lst_stages").showRows(PrayerStagesRecord::stageCount, [this, record](Node& row, int index) {
            paintStage(row, record, index);
        });
    }

    void paintStage(const WidgetDelegate& row, const PrayerStagesRecord& record, int index) {
        const int stage = index + 1;
        row.setText("lbl_stage", _TEXT("第{1}阶段", stage));
        Label& state = row.label("lbl_state");
        // A claimed stage has also been reached, so this test must come first. With claimed 2 and
        // reached 4, stages 1 and 2 are red, 3 and 4 green, 5 and 6 white.
        if (stage <= record.claimed)
            state.setText(_TEXT("已领取")).setColor(UICommon::ZrRed);
        else if (stage <= record.reached)
            state.setText(_TEXT("可领取")).setColor(UICommon::ZrGreen);
        else
            state.setText(_TEXT("未达成")).setColor(UICommon::White);
        // The index stays in range because the record is built with exactly stageCount lists and
        // as many rows are asked for.
        const std::vector<RewardEntry>& rewards = record.rewards.at(index);
        const RewardEntry shown = rewards.empty() ? RewardEntry{} : rewards.front();
        // The count is written once, beside the slot.
        UICommon::setItemImg(cfg(), row.image("img_reward"), shown.itemid, 0, {.showName = false});
        row.setText("lbl_reward",
                    shown.itemid == 0
                        ? std::string()
                        : UICommon::countedName(UICommon::itemName(cfg(), shown.itemid), shown.count));
    }
};

constexpr double leastShownPercent = 10;
constexpr auto waitingPicture = "res/ui/button/btn_151.png";
constexpr auto nothingWaitingPicture = "res/ui/button/btn_112_01.png";

// Keeps its record as a member, unlike the prayer dialog: a release or a claim changes a few of
// its numbers and redraws only the lines that depend on them.
class MagpieEvent final : public EventDialog<route::Activity14> {
    using EventDialog::EventDialog;

    std::string_view layout() const override { return "res/ui/activity14.json"; }

    void build() override {
        onClick("btn_fly", [this] { release(); });
        onClick("btn_get", [this] { claim(); });
    }

    void show(const Value& reply) override {
        // Must be replaced before the helpers below run, since they and the row painter read the
        // member and take no record.
        record_ = MagpieRecord::from(reply);
        ui.setText("lbl_time", _TEXT("本轮活动结束倒计时：{1}", UICommon::timeFormatMin(record_.time)));
        ui.setText("lbl_gem", record_.cost);
        showProgress();
        showOwnMagpies();
        // Also the bound that keeps the painter's index inside the list when the server names
        // fewer releasers.
        const int shown = std::min<int>(static_cast<int>(record_.top.size()), magpie::stageCount);
        ui.list("lst_top").showRows(shown, [this](Node& row, int index) { paintReleaser(row, index); });
        showWhetherEmpty(ui, shown == 0);
    }

    // The bar never shows less than a tenth.
    void showProgress() {
        // The goal follows gift, the whole server's progress, while the reward line follows step,
        // the player's own claims; the two can stand at different stages.
        const Whole threshold = magpie::stageAfter(record_.gift).releases;
        // Converted before dividing to keep the fraction. 30 of 1000 gives 3 and is drawn as 10;
        // 1500 of 1000 gives 150 and is drawn as 100. The label beneath keeps the true figures.
        const double percent = static_cast<double>(record_.allfly) * 100 / static_cast<double>(threshold);
        ui.bar("pbr_love").setPercent(std::min(std::max(percent, leastShownPercent), 100.0));
        ui.setText("lbl_pbr", fmt::format("{}/{}", record_.allfly, threshold));
        // Once all three stages are reached, gift + 1 would be 4; the clamp keeps the last stage's
        // number.
        ui.setText("lbl_stage", _TEXT("第{1}阶段", std::clamp(record_.gift + 1, 1, magpie::stageCount)));
        // A change in gift can make a reward claimable, so the claim button is redrawn along with
        // the bar.
        showClaimLine();
    }

    void showOwnMagpies() {
        ui.setText("lbl_magpie", record_.xique);
        ui.setText("lbl_myfly", record_.fly);
    }

    void showClaimLine() {
        const RewardEntry& reward = magpie::stageAfter(record_.step).reward;
        UICommon::setItemImg(cfg(), ui.image("img_itemc"), reward.itemid, 0, {.showName = false});
        ui.setText("lbl_itemc",
                   UICommon::countedName(UICommon::itemName(cfg(), reward.itemid), reward.count));
        ui.button("btn_get")
            .setFace(isWaiting() ? waitingPicture : nothingWaitingPicture)
            .setLooksDisabled(!isWaiting());
    }

    // Counts, not flags: gift 3 with step 1 leaves two rewards, to be claimed one after the other.
    bool isWaiting() const { return record_.gift > record_.step; }

    void paintReleaser(const WidgetDelegate& row, int index) {
        const MagpieReleaser& releaser = record_.top.at(index);
        paintPlayerHead(row, releaser.ujob, releaser.sex, std::nullopt);
        row.setText("lbl_rank", index + 1);
        paintRankBadge(row, index + 1);
        row.setText("lbl_name", levelAndName(releaser.ulv, releaser.uname));
        row.setText("lbl_fly", _TEXT("放飞:{1}只", releaser.act14fly));
    }

    // The server refuses a player without magpies.
    void release() {
        if (!isUnlocked(magpie::releaseLevel, "人物等级25级开启放飞功能"))
            return;
        ask(command::Act14Fly{}, [this](const command::Act14Fly::Reply& reply) {
            record_.allfly = reply.allfly;
            record_.gift = reply.gift;
            // The reply brings only the server-wide numbers, so the player's own two are moved
            // here by the one magpie released: 5 owned and 2 released become 4 and 3.
            ++record_.fly;
            --record_.xique;
            showProgress();
            showOwnMagpies();
        });
    }

    void claim() {
        // The greyed button still takes taps, so the check is repeated here and answers with a
        // toast instead of a request.
        if (!isWaiting())
            return toast(_TEXT("当前没有奖励可以领取"));
        ask(command::GetAct14Award{}, [this](const command::GetAct14Award::Reply&) {
            // The reward itself is granted through the command's ledger; this only moves the claim
            // line to the next stage, and greys the button once step catches up with gift.
            ++record_.step;
            showClaimLine();
        });
    }

    MagpieRecord record_;
};

} // namespace

// The dialog classes are local to this source file, so this is where they are made known to the
// manager.
void addProgressEvents(DialogManager& dialogs) {
    dialogs.add<PrayerStagesEvent>();
    dialogs.add<MagpieEvent>();
}

} // namespace kestrel
