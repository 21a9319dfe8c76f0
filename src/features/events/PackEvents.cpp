// The store offer of a top-up with its gift and two limited items, and the limited offer of two packs.
#include "contracts/GameUI.h"
#include "contracts/events.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RichText.h"
#include "features/events/EventDialog.h"
#include "features/events/Events.h"
#include "features/events/RechargeCommands.h"
#include "model/Amounts.h"
#include "model/ConfigData.h"
#include "model/FixedTables.h"
#include "platform/Platform.h"
#include "ui/Rewards.h"

namespace kestrel {
namespace {

// These count the widgets that the layout holds, which are numbered from 1; the lists of the
// record are indexed from 0.
constexpr int giftCells = 3;
constexpr int limitedItems = 2;
constexpr float introductionSize = 22;
constexpr Rgb introductionInk{0, 0, 0};

// The text uses only the second argument, what is left. A limit of 5 with 3 bought gives 2, and
// with 7 bought gives 0 instead of -2.
std::string purchasesLeft(int limit, int bought) {
    return _TEXT("限购{2}次", limit, std::max(0, limit - bought));
}

// Event 8: the top-up is the store's; the limited items are bought for diamonds, each a few times a period.
class StoreOffer final : public EventDialog<route::Activity8> {
    using EventDialog::EventDialog;

    using LimitedItem = command::StoreOfferRecord::LimitedItem;

    std::string_view layout() const override { return "res/ui/activity8.json"; }

    void build() override {
        closeOnClick("btn_cancel");
        onClick("btn_charge", [this] { topUp(); });
        // The cells share the button name "btn_buy", so each is looked up inside its own cell, and
        // the number is captured by value because the loop variable is gone by the time of a tap.
        for (int item = 1; item <= limitedItems; ++item)
            onClick(ui[fmt::format("item_1_{}", item)].get("btn_buy"), [this, item] { buy(item); });
    }

    void show(const Value& reply) override {
        // Two failures end differently: a refused reply is toasted and the dialog stays, while a
        // record that cannot be read makes readRecord close it.
        if (!isRecord(reply))
            return;
        const std::optional<command::StoreOfferRecord> record = readRecord<command::StoreOfferRecord>(reply);
        if (!record)
            return;
        ui.setText("lbl_time",
                   _TEXT("本轮活动结束倒计时：{1}", UICommon::timeFormatMin(record->secondsLeft)));
        // The number is kept for topUp(); the button shows the record's own text for the price.
        price_ = record->price;
        ui.button("btn_charge").setTitle(fmt::format("￥{}", record->priceText)); // untranslated
        const std::vector<RewardEntry>& gifts = record->gifts;
        // With two gifts, cells 1 and 2 are filled and cell 3 is hidden; a fourth gift would not
        // be drawn.
        for (int cell = 1; cell <= giftCells; ++cell) {
            const bool present = cell <= static_cast<int>(gifts.size());
            Image& gift = ui.image(fmt::format("item_{}", cell));
            gift.setVisible(present);
            if (present)
                UICommon::setRewardImg(cfg(), gift, gifts[cell - 1]);
        }
        for (int item = 1; item <= limitedItems; ++item) {
            const bool present = item <= static_cast<int>(record->limited.size());
            ui.setVisible(fmt::format("item_1_{}", item), present);
            if (!present)
                continue;
            // Copied into the dialog, because the record ends with this call while buy() and its
            // reply still need the item.
            items_[item - 1] = record->limited[item - 1];
            drawLimitedItem(item);
        }
    }

    void drawLimitedItem(int item) {
        const LimitedItem& offer = items_.at(item - 1);
        WidgetDelegate cell(ui[fmt::format("item_1_{}", item)]);
        UICommon::setRewardImg(cfg(), cell.image("img_item"), offer.item);
        const std::string name = UICommon::itemName(cfg(), offer.item.itemid);
        showPurchasesLeft(item);
        // The original price is not sent but derived: the offer's diamonds times a fixed factor.
        // The multiplication saturates, so a huge price stops at the limit instead of wrapping
        // round.
        cell.setText("lbl_original", _TEXT("原价：{2}钻石", name,
                                           saturatingMultiply(recharge::listedPriceFactor, offer.diamonds)));
        cell.setText("Label_now", _TEXT("现价：{2}", name, offer.diamonds));
    }

    static int limitOf(int item) { return recharge::limitedItemPurchases.at(item - 1); }

    void buy(int item) {
        LimitedItem& offer = items_.at(item - 1);
        // Refused here, before any command is sent.
        if (offer.bought >= limitOf(item))
            return toast(_TEXT("达到限购上限"));
        const command::BuyAct8Item purchase{item, offer.diamonds,
                                            UICommon::itemName(cfg(), offer.item.itemid)};
        ask(purchase, [this, item](const command::BuyAct8Item::Reply&) {
            // Looked up again by number, since a later show() may have replaced the item while the
            // command was under way. The record is not asked for again, so the count is raised
            // here, and no higher than the limit: with a limit of 3, 2 becomes 3 and 3 stays.
            LimitedItem& bought = items_.at(item - 1);
            bought.bought = std::min(bought.bought + 1, limitOf(item));
            showPurchasesLeft(item);
        });
    }

    // A sold-out item's button still answers a tap, with why it sells no more.
    void showPurchasesLeft(int item) {
        const WidgetDelegate cell(ui[fmt::format("item_1_{}", item)]);
        const int bought = items_.at(item - 1).bought;
        cell.setText("lbl_num", purchasesLeft(limitOf(item), bought));
        cell.button("btn_buy").setLooksDisabled(bought >= limitOf(item));
    }

    // The server credits what the store's payment brings.
    void topUp() {
        // Fractions are dropped, so a product of 49.9 sells as 49. The amount and the name both
        // use this one number and cannot disagree.
        const Whole diamonds = toWhole(std::trunc(price_ * recharge::diamondsPerDollarOfOffer));
        contract<Platform>().buyItem(
            {.price = price_, .diamonds = std::to_string(diamonds), .name = _TEXT("{1}钻石", diamonds)});
        // Closes without waiting for the payment's outcome, which this dialog does not show.
        close();
    }

    double price_ = 0;
    // Item N sits at index N - 1. show() fills the slots, and a successful purchase updates the
    // count.
    std::array<LimitedItem, limitedItems> items_{};
};

// Event 15: two packs for diamonds, each a number of times a period, the first once for nothing.
class PackOffer final : public EventDialog<route::Activity15> {
    using EventDialog::EventDialog;

    std::string_view layout() const override { return "res/ui/activity15.json"; }

    void build() override {
        // build() wires the parts that no reply changes; the prices, counts and the free state
        // wait for show().
        closeOnClick("btn_close1");
        for (int pack = 1; pack <= static_cast<int>(recharge::packs.size()); ++pack)
            onClick(fmt::format("btn_buy_{}", pack), [this, pack] { buy(pack); });
        ui.richText("pnl_introduce")
            .setRuns({RTE(_TEXT("活动期间玩家可以花费一定钻石换取Tavrin"), introductionSize, introductionInk),
                      RTE(_TEXT("爱的礼物！"), introductionSize, UICommon::Red)});
    }

    void show(const Value& reply) override {
        if (!isRecord(reply))
            return;
        const std::optional<command::PackOfferRecord> record = readRecord<command::PackOfferRecord>(reply);
        if (!record)
            return;
        ui.setText("lbl_time", _TEXT("本轮活动倒计时：{1}", UICommon::timeFormatMin(record->secondsLeft)));
        setFree(record->firstFree);
        const auto& bought = record->bought;
        for (int pack = 1; pack <= static_cast<int>(recharge::packs.size()); ++pack) {
            const recharge::Pack& rule = recharge::packs.at(pack - 1);
            WidgetDelegate(ui[fmt::format("img_item_{}", pack)])
                .image("item")
                .setPicture(fmt::format("res/item/gift{}.png", rule.picture));
            ui.setText(fmt::format("lbl_nowcost_{}", pack), _TEXT("现价:{2}钻石", pack, rule.price));
            // Kept as what is left, where the store offer keeps what was bought. A limit of 5 with
            // 2 bought leaves 3, and more bought than allowed leaves 0.
            left_.at(pack - 1) = std::max(0, rule.limit - bought.at(pack - 1));
            showLeft(pack);
        }
    }

    // Set at every opening, so that a paid purchase never reads as free.
    void setFree(bool free) {
        isFirst_ = free;
        ui.setVisible("img_free", free);
        ui.button("btn_buy_1").setTitle(free ? _TEXT("免费") : _TEXT("购买"));
    }

    void showLeft(int pack) {
        ui.setText(fmt::format("lbl_limit_{}", pack),
                   _TEXT("限购{2}次", recharge::packs.at(pack - 1).limit, left_.at(pack - 1)));
        ui.button(fmt::format("btn_buy_{}", pack)).setLooksDisabled(left_.at(pack - 1) == 0);
    }

    void buy(int pack) {
        // Only the first pack can be free, and only until its claim succeeds. A free claim skips
        // the question, as it costs nothing.
        const bool free = pack == 1 && isFirst_;
        if (free)
            return send(pack, free);
        const Whole price = recharge::packs.at(pack - 1).price;
        // The free case has returned above, so whatever is confirmed here is sent as paid.
        confirm(_TEXT("购买礼包"), _TEXT("确定消耗{1}钻石购买礼包", price),
                [this, pack] { send(pack, false); });
    }

    // The reply names the pack, not its price: the player record brings the diamonds that it took.
    void send(int pack, bool free) {
        // `free` travels with the request, so the reply is handled as the tap was meant even if
        // isFirst_ has changed since.
        ask(command::BuyAct15Item{pack}, [this, pack, free](const command::BuyAct15Item::Reply&) {
            if (free)
                setFree(false);
            else
                contract<GameUI>().loadUinfo();
            // Runs for a free claim as well, so that one also uses up one of the pack's purchases.
            left_.at(pack - 1) = std::max(0, left_.at(pack - 1) - 1);
            showLeft(pack);
        });
    }

    bool isFirst_ = false;
    // Holds two packs, while the loops run over recharge::packs: a third pack there needs a third
    // place here, or .at() throws.
    std::array<int, 2> left_{};
};

} // namespace

// The dialog classes are local to this file, so this function is how the rest of the program gets
// them.
void addPackEvents(DialogManager& dialogs) {
    dialogs.add<StoreOffer>();
    dialogs.add<PackOffer>();
}

} // namespace kestrel
