// Bonus diamonds and festival tokens for seven tiers of diamonds topped up during the event, on one shape.
#include "contracts/events.h"
#include "contracts/shop.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/RichText.h"
#include "features/events/EventDialog.h"
#include "features/events/Events.h"
#include "features/events/RechargeCommands.h"
#include "ui/Rewards.h"

#include <numeric>

namespace kestrel {
namespace {

constexpr Rgb notReachedColor{199, 184, 170};
constexpr Rgb promiseColor{224, 0, 206};
// Sets the total already topped up apart from the amount still to win, which stands in
// promiseColor in the same text.
constexpr Rgb toppedUpColor{95, 209, 230};
constexpr float promiseSize = 20;

// Decides what a row offers: claimable shows the button, unknown shows neither button nor label,
// and the rest show a label. Of the two events, just TokenTiers yields reachedLater and just
// BonusTiers yields unknown.
enum class TierState { notReached, claimable, reachedLater, claimed, unknown };

// The shape of both: a countdown, the tiers in a list, and the way to the top-up.
template <class RouteType>
class TierEvent : public EventDialog<RouteType> {
protected:
    using Base = EventDialog<RouteType>;
    using Base::dialogs;
    using Base::ui;

public:
    using Base::Base;

protected:
    // Tiers count from 1 and this table from 0. It must have an entry for each state handed to
    // drawTiers().
    virtual const recharge::Tiers& thresholds() const = 0;
    virtual std::string prizeText(int tier) const = 0;
    virtual std::string_view prizePicture() const = 0;
    // Called from a row's button with that row's tier, counted from 1.
    virtual void claim(int tier) = 0;

    // The base class depends on the template parameter, so its members are not found by their bare
    // names. Hence this-> here, while dialogs and ui are made visible by the using-declarations
    // above.
    void build() override {
        this->onClick("btn_changer", [this] {
            dialogs().showDialog(route::Charge{});
            this->close();
        });
    }

    // Expects one state per tier, in order. The row numbers are made from the count: seven states
    // give tiers 1 to 7, and tier 3 reads states.at(2).
    void drawTiers(const std::vector<TierState>& states) {
        std::vector<int> tiers(states.size());
        std::iota(tiers.begin(), tiers.end(), 1);
        // The states are captured by value, because the caller's vector is a local of show() and
        // the row callback should not depend on it.
        ui.list("lst_tiers").showRows(tiers, [this, states](Node& node, int tier) {
            drawTier(WidgetDelegate(node), tier, states.at(tier - 1));
        });
    }

private:
    // Sets the visibility of both button and label on each call, so a row that is drawn again
    // keeps nothing of its former state.
    void drawTier(const WidgetDelegate& row, int tier, TierState state) {
        row.setText("lbl_need", _TEXT("累计充值{1}钻石", thresholds().at(tier - 1)));
        row.setText("lbl_prize", prizeText(tier));
        row.image("img_prize").setPicture(prizePicture());
        Button& button = row.button("btn_get");
        button.setVisible(state == TierState::claimable);
        UICommon::setClaimState(button, UICommon::ClaimState::claimable);
        this->onClick(button, [this, tier] { claim(tier); });
        Label& label = row.label("lbl_state");
        // Complements the button: a claimable row has the button instead, and an unknown one stays
        // without either. The default branch below therefore has no text to set.
        label.setVisible(state != TierState::claimable && state != TierState::unknown);
        switch (state) {
        case TierState::claimed:
            label.setText(_TEXT("已领取")).setColor(UICommon::Orange);
            break;
        case TierState::reachedLater:
            label.setText(_TEXT("可领取")).setColor(UICommon::ZrBlue1);
            break;
        case TierState::notReached:
            label.setText(_TEXT("未达成")).setColor(notReachedColor);
            break;
        default:
            break;
        }
    }
};

// Event 6: each reached tier is claimed by itself, in any order.
class BonusTiers final : public TierEvent<route::Activity6> {
    using TierEvent::TierEvent;

    // Unscoped, so that the values compare directly with the number read from a flag. Inside this
    // class the bare name claimed means this flag, which is why the row's state is written
    // TierState::claimed.
    enum Flag { open = 0, claimed = 1 };

    std::string_view layout() const override { return "res/ui/activity6.json"; }
    const recharge::Tiers& thresholds() const override { return recharge::bonusThresholds; }
    std::string prizeText(int tier) const override {
        return _TEXT("{1}钻石", recharge::bonusDiamonds.at(tier - 1));
    }
    std::string_view prizePicture() const override { return "res/ui/activity/prize-diamonds.png"; }

    void show(const Value& reply) override {
        if (!this->isRecord(reply))
            return;
        const std::optional<command::BonusTiersRecord> record = readRecord<command::BonusTiersRecord>(reply);
        if (!record)
            return;
        const Whole toppedUp = record->toppedUp;
        ui.setText("lbl_time", _TEXT("活动结束倒计时：{1}", UICommon::timeFormatMin(record->secondsLeft)));
        // The four runs read as one line: the diamonds still to win, then the total topped up so
        // far.
        ui.richText("pnl_lbl").setRuns({
            RTE(_TEXT("还有"), promiseSize, UICommon::White),
            RTE(_TEXT("{1}钻石", recharge::bonusStillToWin(toppedUp)), promiseSize, promiseColor),
            RTE(_TEXT("等你达成条件后可领取"), promiseSize, UICommon::White),
            RTE(_TEXT("(已充值{1}钻石)", toppedUp), promiseSize, toppedUpColor),
        });
        // A count from the first tier on, so comparing the tier's number is enough: with 3
        // reached, tiers 1 to 3 go on to their flags and tier 4 is not reached.
        const int reached = recharge::tiersReached(recharge::bonusThresholds, toppedUp);
        std::vector<TierState> states;
        // The flag is read for each tier, even one not reached, so the record has to hold
        // tierCount of them.
        for (int tier = 1; tier <= recharge::tierCount; ++tier)
            states.push_back(stateOf(tier <= reached, record->flags.at(tier - 1)));
        drawTiers(states);
    }

    // Being reached is tested first, so the flag of a tier not reached has no effect.
    static TierState stateOf(bool reached, const Value& flag) {
        if (!reached)
            return TierState::notReached;
        // Reading as 0 is not enough: the flag must also be missing or numeric. A missing flag
        // thus counts as open, while a present value of another kind that reads as 0 becomes
        // unknown, as does a number such as 2.
        if (flag.whole() == open && (!flag.present() || flag.isNumeric()))
            return TierState::claimable;
        return flag.whole() == claimed ? TierState::claimed : TierState::unknown;
    }

    // Several tiers can be claimable at once, so the request has to name the one pressed.
    void claim(int tier) override { act(command::GetAct6Reward{tier}); }
};

// Event 13: only the tier after the last one claimed, when reached.
class TokenTiers final : public TierEvent<route::Activity13> {
    using TierEvent::TierEvent;

    std::string_view layout() const override { return "res/ui/activity13.json"; }
    const recharge::Tiers& thresholds() const override { return recharge::tokenThresholds; }
    std::string prizeText(int tier) const override {
        return UICommon::countedName(_TEXT("粽子"), recharge::tokensOfTier.at(tier - 1));
    }
    std::string_view prizePicture() const override { return "res/ui/activity/prize-tokens.png"; }

    // A reply that is no record closes the dialog, whereas a record that cannot be read leaves it
    // open and unchanged.
    void show(const Value& reply) override {
        if (!isRecord(reply))
            return close();
        const std::optional<command::TokenTiersRecord> record = readRecord<command::TokenTiersRecord>(reply);
        if (!record)
            return;
        // How many tiers were claimed, counted from the first, not a flag for a single tier.
        const int claimed = record->claimed;
        const Whole toppedUp = record->toppedUp;
        ui.setText("lbl_time", _TEXT("活动结束倒计时:{1}", UICommon::timeFormatMin(record->secondsLeft)));
        ui.setText("lbl_gold", _TEXT("{1}钻石", toppedUp));
        const int reached = recharge::tiersReached(recharge::tokenThresholds, toppedUp);
        std::vector<TierState> states;
        for (int tier = 1; tier <= recharge::tierCount; ++tier) {
            // The order of the tests matters: a claimed tier stays claimed whatever the total
            // says. With 2 claimed and 4 reached, tiers 1 and 2 are claimed, 3 is claimable, 4 is
            // reached but waits for 3, and 5 is not reached.
            if (tier <= claimed)
                states.push_back(TierState::claimed);
            else if (tier > reached)
                states.push_back(TierState::notReached);
            else
                states.push_back(tier == claimed + 1 ? TierState::claimable : TierState::reachedLater);
        }
        drawTiers(states);
    }

    // The notice states the number of tokens from the reply, not the one in the table that the row
    // shows.
    void claim(int tier) override {
        act(command::GetAct13Award{tier}, [this](const command::GetAct13Award::Reply& reply) {
            toast(UICommon::countedName(_TEXT("获得粽子"), reply.tokens));
        });
    }
};

} // namespace

// TierEvent has pure virtual methods and cannot be created itself, so just the two events built on
// it are registered.
void addTierEvents(DialogManager& dialogs) {
    dialogs.add<BonusTiers>();
    dialogs.add<TokenTiers>();
}

} // namespace kestrel
