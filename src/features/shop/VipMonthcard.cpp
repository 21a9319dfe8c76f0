// The two month cards: what each gives a day, the days left on each, and their store purchase.
#include "contracts/shop.h"
#include "core/TimeText.h"
#include "features/shop/Commands.h"
#include "features/shop/Shop.h"
#include "platform/Platform.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Passed to RTE as the size of the daily reward text on both cards.
constexpr float rewardTextSize = 18;
// Added to the one-based card number to name the picture: card 1 gives res/item/67.png and card 2
// gives res/item/68.png.
constexpr int firstCardPicture = 66;

struct MonthCard {
    StorePack priceInfo;
    std::string dailyReward;
};

// In the language of the moment.
std::array<MonthCard, 2> monthCards() {
    // Cards are numbered from 1 in widget names and handlers but from 0 here, so readers index
    // with card - 1.
    return {{
        {{4.99, _TEXT("金卡"), _TEXT("金卡"), 2001}, _TEXT("连续15天每天可获得100钻石和 3个坐骑进阶石")},
        {{19.99, _TEXT("白金卡"), _TEXT("白金卡"), 2002},
         _TEXT("连续15天每天可获得400钻石、4个技能书、4坐骑进阶石和2个神器碎片")},
    }};
}

class VipMonthcard final : public Dialog<route::VipMonthcard> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/vip_monthcard.json");
        // A layout without one of the buttons leaves that card unbuyable and the other working.
        // The handler copies card, because the loop variable is gone by the time of a press.
        for (int card = 1; card <= 2; ++card)
            if (Node* button = root().find("btn_buy_" + std::to_string(card)))
                onClick(*button, [this, card] { buy(card); });
    }

    // Only 1 and 2 are valid, as the array holds two cards and the index is not checked.
    void buy(int card) { contract<Platform>().buyItem(monthCards()[card - 1].priceInfo); }

    void onShow(const Route& opening) override {
        for (int card = 1; card <= 2; ++card) {
            const std::string number = std::to_string(card);
            Node& panel = ui["pnl_ind_" + number];
            // The reward text is added below as a new child, so the one from an earlier showing
            // has to go first.
            panel.removeAllChildren();
            UICommon::createRichText(
                panel, {RTE(monthCards()[card - 1].dailyReward, rewardTextSize, UICommon::White)});
            // Card 1 reads daysLeft[0]. At 0 the label, the day count and the bought mark are
            // hidden; with any other value all three are shown.
            const Whole daysLeft = opening.daysLeft[card - 1];
            ui.setVisible("lbl_left" + number, daysLeft != 0);
            ui.setVisible("lbl_lefttime" + number, daysLeft != 0);
            ui.setVisible("img_hasbuy" + number, daysLeft != 0);
            ui.setText("lbl_lefttime" + number, UICommon::dayCount(daysLeft));
            ui.image("month_item" + number)
                .setPicture(fmt::format("res/item/{}.png", firstCardPicture + card));
        }
    }
};

} // namespace

void addVipMonthcard(DialogManager& dialogs) {
    dialogs.add<VipMonthcard>();
}

} // namespace kestrel
