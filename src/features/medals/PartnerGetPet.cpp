// The medal prayer: draws medals for tokens or diamonds, one, one of the better kind, or ten of them.
#include "contracts/GameUI.h"
#include "contracts/bag.h"
#include "contracts/guide.h"
#include "contracts/medals.h"
#include "core/Numbers.h"
#include "core/TimeText.h"
#include "features/medals/Commands.h"
#include "features/medals/Medals.h"
#include "model/Medals.h"
#include "model/Model.h"
#include "ui/Countdown.h"
#include "ui/Toolkit.h"

#include <cmath>

namespace kestrel {
namespace {

// The colour and size of the text that floats up from a button to tell what a prayer cost.
constexpr Rgb spentColor{240, 230, 140};
constexpr int floatSize = 25;
constexpr int discountedTenths = 7;
constexpr auto diamondIcon = "res/ui/icon/icon_02.png";
constexpr auto tokenIcon = "res/ui/icon/icon_03.png";

using command::DrawnMedal;

// Three values steer the dialog: the token count decides how the normal prayer is paid, free_
// whether the advanced one costs anything, and tenths_ goes into each price. Each prayer asks the
// server first, and only its reply shows the toast and hands the medals to arrive.
class PartnerGetPet final : public Dialog<route::PartnerGetPet> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/partner_getpet.json");
        onClick("btn_ptchou", [this] { prayNormal(); });
        onClick("btn_gjchou", [this] { prayAdvanced(); });
        onClick("btn_slchou", [this] { prayTen(); });
        onClick("btn_gotopetbag", [this] {
            close();
            dialogs().showDialog(route::Petbag{});
        });
        onClick("btn_hecheng", [this] {
            dialogs().showDialog(route::PetHecheng{});
            close();
        });
        helpOnClick(HelpTopic::helpSoulHunting);
        // A hidden dialog skips the repaint, since onShow draws the tokens anew anyway.
        model().events.bagChanged.connect(lifetime, [this] {
            if (isShown())
                showTokens();
        });
    }

    void onShow(const Route& route) override {
        // The discount is answered through a callback, so the seconds are copied out of the route.
        // The tokens are drawn below at once, with the tenths known so far.
        contract<GameUI>().discount(
            guard([this, secondsToFree = route.secondsToFree] { onDiscount(secondsToFree); }));
        showTokens();
    }

    void onDiscount(Whole secondsToFree) {
        const int tenths = user().discountpic.PartnerGetPet;
        // The badges show only at exactly 7 tenths; any other value still changes the prices but
        // hides all three.
        for (int badge = 1; badge <= 3; ++badge)
            ui.setVisible(fmt::format("img_discount_{}", badge), tenths == discountedTenths);
        // Must be set before showFree and showTokens, which both compute prices from it.
        tenths_ = tenths;
        ui.setText("lbl_cost3", std::to_string(prayerPrice(Prayer::ten, tenths_)));
        showFree(secondsToFree);
        showTokens();
    }

    Whole tokens() const { return model().inventory.getItemCount(ItemId::medalToken); }

    // The wait counts down, and the prayer is free at its end.
    void showFree(Whole secondsToFree) {
        free_ = secondsToFree <= 0;
        ui.setVisible("lbl_freetime", !free_);
        ui.setVisible("lbl_freeT", !free_);
        ui.setVisible("lbl_free", free_);
        ui.setText("lbl_cost2", free_ ? "0" : std::to_string(prayerPrice(Prayer::advanced, tenths_)));
        if (free_)
            return freeIn_.stop();
        // When the wait ends, showFree(0) sets the prayer free, swaps the labels and stops the
        // countdown.
        freeIn_.start(ui.label("lbl_freetime"), static_cast<double>(secondsToFree), waitText,
                      [this] { showFree(0); });
    }

    // In whole seconds, rounded up: the draw is free only once nothing is left.
    static std::string waitText(double seconds) {
        constexpr double minute = 60;
        // With 0.4 seconds left the text shows 1 second, not 0. 59.2 rounds up to 60, which is no
        // longer below a minute and takes the other format.
        const double whole = std::ceil(seconds);
        return whole < minute ? UICommon::timeFormat(whole) : UICommon::timeFormatNoDay(whole);
    }

    void showTokens() {
        const Whole owned = tokens();
        ui.setText("lbl_shnum", _TEXT("勋章牌剩余:{1}", owned));
        ui.image("img_cost").setPicture(owned > 0 ? tokenIcon : diamondIcon);
        ui.setText("lbl_cost", owned > 0 ? "1" : std::to_string(prayerPrice(Prayer::normal, tenths_)));
    }

    // Prayers

    void prayNormal() {
        // A token is spent without asking; only a payment in diamonds needs the confirmation.
        if (tokens() > 0)
            return sendNormal();
        const Whole price = prayerPrice(Prayer::normal, tenths_);
        confirm(_TEXT("普通勋章祈祷"), _TEXT("普通勋章祈祷抽取需要消费{1}", _TEXT("{1}钻石", price)),
                [this] { sendNormal(); });
    }

    void sendNormal() {
        // The price is fixed when the request goes out, so a discount that arrives before the
        // reply does not alter the text.
        ask(command::RandPet{}, [this, price = prayerPrice(Prayer::normal, tenths_)](const auto& prayer) {
            toast(_TEXT("成功抽取") + std::to_string(prayer.medal.plv) + _TEXT("级") + prayer.medal.name);
            // The reply decides what was paid, not the token count seen before sending, which may
            // differ from the server's.
            if (prayer.diamonds != 0) {
                floatSpending("btn_ptchou", _TEXT("消耗{1}钻石", price));
                // The server took diamonds, so no token was left.
                model().inventory.setItemCount(ItemId::medalToken, 0);
            } else if (prayer.paidByToken) {
                // RandPet's ledger already lists the spent token, so this branch only shows it.
                floatSpending("btn_ptchou", _TEXT("消耗一个勋章牌"));
            }
            showTokens();
            arrive(prayer.medal);
        });
    }

    void prayAdvanced() {
        if (free_)
            return sendAdvanced();
        confirm(_TEXT("高级勋章祈祷"),
                _TEXT("高级勋章祈祷需要消费{1}钻石", prayerPrice(Prayer::advanced, tenths_)),
                [this] { sendAdvanced(); });
    }

    void sendAdvanced() {
        // The countdown can reach its end while the request is under way and turn free_ true.
        // Without this copy, a prayer sent as a paid one with a second left would be treated as
        // free.
        const bool wasFree = free_;
        const Whole price = prayerPrice(Prayer::advanced, tenths_);
        ask(command::RandPetH{}, [this, wasFree, price](const command::RandPetH::Reply& prayer) {
            toast(_TEXT("成功抽取{1}级{2}", prayer.medal.plv, prayer.medal.name));
            // Only a free prayer starts a new wait, with the seconds from the reply. A paid one
            // leaves the running countdown alone.
            if (wasFree)
                showFree(prayer.secondsToFree);
            else
                floatSpending("btn_gjchou", _TEXT("消耗{1}钻石", price));
            arrive(prayer.medal);
        });
    }

    void prayTen() {
        // The price is taken before the question is asked, so the question and the floating text
        // name the same amount.
        const Whole price = prayerPrice(Prayer::ten, tenths_);
        confirm(_TEXT("高级勋章祈祷十连抽"), _TEXT("高级勋章祈祷十连抽需要消费{1}钻石", price),
                [this, price] {
                    ask(command::RandPetTen{}, [this, price](const command::RandPetTen::Reply& prayer) {
                        for (const DrawnMedal& medal : prayer.medals) {
                            toast(_TEXT("成功抽取{1}级{2}", medal.plv, medal.name));
                            // Each medal is filed by itself, and addPet asks for the bag on each
                            // call with a level of 0 or more.
                            arrive(medal);
                        }
                        floatSpending("btn_slchou", _TEXT("消耗{1}钻石", price));
                    });
                });
    }

    void floatSpending(std::string_view button, const std::string& text) {
        messages().showMessageNode(ui[button], text, spentColor, floatSize);
    }

    void arrive(const DrawnMedal& medal) {
        // No held medal is passed, because a drawn one was never in the model: if the bag request
        // fails, there is nothing to put back. A job of 0 marks no slot.
        contract<MedalBagContract>().addPet(medal.plv, medal.pid, {.markJob = medal.job});
    }

    // Starts from the user's current value, so prices can be shown before onDiscount runs.
    int tenths_ = user().discountpic.PartnerGetPet;
    bool free_ = false;
    Countdown freeIn_{game};
};

} // namespace

void addPartnerGetPet(DialogManager& dialogs) {
    dialogs.add<PartnerGetPet>();
}

} // namespace kestrel
