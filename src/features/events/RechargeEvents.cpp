// The rewards of the days with a top-up, the first top-up gift and the double rebate's notice.
#include "contracts/bag.h"
#include "contracts/events.h"
#include "contracts/shop.h"
#include "core/TimeText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "features/events/EventDialog.h"
#include "features/events/Events.h"
#include "features/events/RechargeCommands.h"
#include "model/Amounts.h"
#include "model/Appearance.h"
#include "model/ConfigData.h"
#include "model/Model.h"
#include "ui/EmptyList.h"
#include "ui/Rewards.h"
#include "ui/SlotPainters.h"

namespace kestrel {
namespace {

// Places are counted from 1, so the layout needs the labels lbl_name_1 to lbl_name_5; names after
// the fifth are not drawn.
constexpr int namedToppers = 5;
constexpr Whole rebateFactor = 2;
// An artifact of exactly this value is named one but drawn without its glow.
constexpr int unlitArtifactValue = 1000;

// Event 1: one row for each day count not yet claimed; only the first, once its days are reached, claims.
class DayRewards final : public EventDialog<route::Activity1> {
    using EventDialog::EventDialog;

    std::string_view layout() const override { return "res/ui/activity.json"; }

    void build() override {
        closeOnClick("btn_close2");
        // The picture serves as the way to the top-up, so it has to accept touches for the handler
        // below to be of use.
        ui["Image_71"].setTouchable(true);
        onClick("Image_71", [this] {
            close();
            dialogs().showDialog(route::Charge{});
        });
        ui.setVisible("lbl_time", false);
        ui.setVisible("Label_73", false);
    }

    // Takes both the opening reply and the record that claim() gets back, so a claim refreshes the
    // dialog by the same path. A reply that is no record, or cannot be read as one, leaves
    // everything as drawn.
    void show(const Value& reply) override {
        if (!isRecord(reply))
            return;
        std::optional<command::DayRewardsRecord> record = readRecord<command::DayRewardsRecord>(reply);
        if (!record)
            return;
        // Rebuilding the rows also scrolls the list back to its start, so it is done just when one
        // of the two counts has changed. The first record must be drawn even if both counts are 0,
        // which equals the fields' initial values; shown_ sees to that.
        if (!shown_ || record->days != days_ || record->claimed != claimed_) {
            shown_ = true;
            days_ = record->days;
            claimed_ = record->claimed;
            rewardLists_ = std::move(record->rewardLists);
            drawRows();
        }
        ui.setText("lbl_day", UICommon::dayCount(days_));
    }

    // Reads the fields that show() has just stored, so it must run after them. With 2 days claimed
    // and 5 reward lists the rows are days 3, 4 and 5; with all 5 claimed there are none and the
    // empty notice appears.
    void drawRows() {
        std::vector<int> rows;
        for (int day = claimed_ + 1; day <= static_cast<int>(rewardLists_.size()); ++day)
            rows.push_back(day);
        ListView& list = ui.list("list_reward");
        list.showRows(rows, [this](Node& node, int day) { drawRow(WidgetDelegate(node), day); });
        list.scrollToStart();
        showWhetherEmpty(ui, rows.empty());
    }

    // With days_ 4 and claimed_ 2, day 3 gets the button, day 4 is marked reached in green but has
    // to wait for day 3, and day 5 is marked not reached in white.
    void drawRow(const WidgetDelegate& row, int day) {
        row.setText("lbl_day", _TEXT("累计充值{1}天, 可领取: ", day));
        const bool reached = day <= days_;
        const bool claimable = day == claimed_ + 1 && reached;
        row.setVisible("btn_getreward", claimable);
        row.setVisible("lbl_noreward", !claimable);
        row.setText("lbl_noreward", reached ? _TEXT("已达成") : _TEXT("未达成"))
            .setColor(reached ? UICommon::Green : UICommon::White);
        if (claimable)
            onClick(row["btn_getreward"], [this] { claim(); });
        // Days count from 1 and the lists from 0, so day 3 reads index 2. drawRows() makes no row
        // beyond the last list, which keeps the index in range.
        UICommon::showRewards(cfg(), row.list("list_item"), rewardLists_.at(day - 1));
    }

    // The request names no day, which fits a list where one row at most can be claimed. Once the
    // returned record counts that day as claimed, its row drops out and the next one may get the
    // button.
    void claim() {
        ask(command::GetStartChargeActReward{},
            [this](const command::GetStartChargeActReward::Reply& reply) { show(reply.record); });
    }

    bool shown_ = false;
    int days_ = 0;
    int claimed_ = 0;
    // Index 0 holds the rewards of day 1. The size also sets the last row.
    std::vector<std::vector<RewardEntry>> rewardLists_;
};

// Event 2: three gifts, and one button that tops up, claims or says it was claimed.
class FirstTopUpGift final : public EventDialog<route::Activity2> {
    using EventDialog::EventDialog;
    using State = command::IsGetFirstGift::State;

    std::string_view layout() const override { return "res/ui/activity2.json"; }

    void build() override {
        onClick("btn_shop", [this] { press(); });
    }

    // Works in two steps: the opening reply brings the gifts, then a second request asks for the
    // button's state. Nothing is drawn until that answer comes, so the gifts are moved into the
    // callback, which outlives the local record.
    void show(const Value& reply) override {
        std::optional<command::FirstGiftRecord> record = readRecord<command::FirstGiftRecord>(reply);
        if (!record)
            return;
        ask(command::IsGetFirstGift{},
            [this, gifts = std::move(record->gifts)](const command::IsGetFirstGift::Reply& answer) {
                ui.setText("lbl_time", _TEXT("永久开放"));
                // Visits all three slots, so that one without a gift is hidden: with two gifts,
                // slot 3 gets a null reward.
                for (int gift = 1; gift <= 3; ++gift)
                    drawGift(gift, gift <= static_cast<int>(gifts.size()) ? &gifts[gift - 1] : nullptr);
                setState(answer.state);
            });
    }

    // The state's number is the index into both arrays, so their order must follow the enum's. A
    // number beyond them makes at() throw. The state is also kept, because press() decides by it.
    void setState(State state) {
        state_ = state;
        constexpr std::array pictures{"res/ui/button/btn_103.png", "res/ui/button/btn_104.png",
                                      "res/ui/button/btn_102_01.png"};
        constexpr std::array titles{"立即壕一把", "领取", "已领取"};
        const auto index = static_cast<std::size_t>(state);
        Button& button = ui.button("btn_shop");
        button.setPicture(pictures.at(index));
        button.setTitle(_TEXT(titles.at(index)));
    }

    void drawGift(int gift, const RewardEntry* reward) {
        Image& slot = ui.image(fmt::format("img_gift_{}", gift));
        Label& label = ui.label(fmt::format("lbl_{}", gift));
        slot.setVisible(reward != nullptr);
        label.setVisible(reward != nullptr);
        if (!reward)
            return;
        // A copy, because the star and the advp are changed below for drawing, and because the
        // click handler needs a reward of its own after the callback's list is out of reach.
        RewardEntry drawn = *reward;
        // An item's slot names it and writes its count; a piece's name tells its quality.
        label.setVisible(drawn.equip.has_value());
        if (drawn.equip) {
            const EquipRow* row = cfg().cfg_equip.find(drawn.equip->ceid);
            // The star comes from the configuration, or is 0 for a piece without a row there. It
            // has to be set before the quality look is worked out and before the detail dialog
            // receives it.
            drawn.equip->star = row ? row->star : 0;
            const QualityLook look = qualityLook(drawn.equip->star, drawn.equip->advp);
            // Name and color must be taken before the advp is cleared: a piece with 1000 is named
            // and colored by that value, then painted in its slot with 0.
            label.setText(UICommon::rewardName(cfg(), drawn)).setColor(look.color);
            if (drawn.equip->advp == unlitArtifactValue)
                drawn.equip->advp = 0;
        }
        UICommon::setRewardImg(cfg(), slot, drawn);
        onClick(slot, [this, drawn] { openDetail(drawn); });
    }

    void openDetail(const RewardEntry& gift) {
        if (gift.equip)
            dialogs().showDialog(route::EquipBriefDetail{gift.equip->ceid, gift.equip->star});
        else
            dialogs().showDialog(route::ItemDetail{gift.itemid, false});
    }

    // Acts on the last state that setState() stored. The dialog closes before a claim is sent, so
    // no redraw follows here; the next opening asks for the state again.
    void press() {
        switch (state_) {
        case State::notToppedUp:
            close();
            return dialogs().showDialog(route::Charge{});
        case State::claimable:
            close();
            return ask(command::GetFirstGift{});
        case State::claimed:
            return toast(_TEXT("您已经领取该奖励了"));
        }
    }

    // Until the first answer arrives, a press leads to the top-up.
    State state_ = State::notToppedUp;
};

// Event 3: what the player topped up and will have returned twice over, and who topped up most.
class DoubleRebate final : public EventDialog<route::Activity3> {
    using EventDialog::EventDialog;

    std::string_view layout() const override { return "res/ui/activity3.json"; }

    void build() override {
        onClick("btn_charge", [this] {
            close();
            dialogs().showDialog(route::Charge{});
        });
    }

    void show(const Value& reply) override {
        if (!isRecord(reply))
            return;
        const std::optional<command::DoubleRebateRecord> record =
            readRecord<command::DoubleRebateRecord>(reply);
        if (!record)
            return;
        // The period is fixed text and does not come from the record, so another period means
        // changing this line.
        ui.setText("lbl_time", _TEXT("限时活动活动时间：3月24日11点到3月30日14点"));
        ui.setText("lbl_cdkey", record->code);
        ui.setText("lbl_havecharged", _TEXT("已充值：{1} 钻石", record->toppedUp));
        // Saturating, so a huge total stops at the limit instead of overflowing; 300 topped up
        // shows 600.
        ui.setText("lbl_reward",
                   _TEXT("可返还：{1} 钻石", saturatingMultiply(rebateFactor, record->toppedUp)));
        // A name that the reply leaves out keeps what an earlier opening wrote.
        const std::vector<std::string>& toppers = record->toppers;
        // Stops at the shorter of the two limits: three names fill places 1 to 3, seven fill 1 to
        // 5.
        for (int place = 1; place <= std::min<int>(namedToppers, static_cast<int>(toppers.size())); ++place)
            ui.setText(fmt::format("lbl_name_{}", place), fmt::format("{}   {}", place, toppers[place - 1]));
    }
};

} // namespace

// The dialog classes are local to this file, so the manager can learn of them just through this
// function; a further one needs its own line here.
void addRechargeEvents(DialogManager& dialogs) {
    dialogs.add<DayRewards>();
    dialogs.add<FirstTopUpGift>();
    dialogs.add<DoubleRebate>();
}

} // namespace kestrel
