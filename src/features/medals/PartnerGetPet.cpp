// The medal prayer: draws medals for tokens or diamonds, one, one of the better kind, or ten of them.
#include "contracts/bag.h"
#include "contracts/guide.h"
#include "contracts/medals.h"
#include "contracts/shell.h"
#include "core/TimeText.h"
#include "features/medals/Medals.h"
#include "model/Medals.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr Rgb spentColor{240, 230, 140};
constexpr int floatSize = 25;
constexpr int discountedTenths = 7;
constexpr auto diamondIcon = "res/ui/icon/icon_02.png";
constexpr auto tokenIcon = "res/ui/icon/icon_03.png";

// A medal that a prayer drew.
struct DrawnMedal {
    Whole pid = 0;
    int plv = 0;
    std::string name;
    int job = 0;
};

// The reply of "randpet" and "randpetH".
struct PrayerReply {
    Whole diamonds = 0;
    DrawnMedal medal;
    // "randpet": 1 when a token paid; "randpetH": the new countdown.
    Value seventh;

    static PrayerReply from(const Value& reply) {
        return {.diamonds = reply[2].whole(),
                .medal = {reply[3].whole(), reply[5].integer(), reply[4].text(), reply[8].integer()},
                .seventh = reply[7]};
    }
};

DrawnMedal drawnOfTen(const Value& record) {
    return {record["pid"].whole(), record["plv"].integer(), record["name"].text(), record["job"].integer()};
}

class PartnerGetPet final : public Dialog<route::PartnerGetPet> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/partner_getpet.json");
        onClick("btn_ptchou", [this] { prayNormal(); });
        onClick("btn_gjchou", [this] { prayAdvanced(); });
        onClick("btn_slchou", [this] { prayTen(); });
        onClick("btn_gotopetbag", [this] {
            close();
            game.dialogs.showDialog(route::Petbag{});
        });
        onClick("btn_hecheng", [this] {
            game.dialogs.showDialog(route::PetHecheng{});
            close();
        });
        helpOnClick(HelpTopic::helpSoulHunting);
        game.model.events.bagChanged.connect(lifetime, [this] {
            if (isShown())
                showTokens();
        });
    }

    void onShow(const Route& route) override {
        const Value opening = route.reply;
        game.contract<GameUI>().discount(guard([this, opening] { onDiscount(opening); }));
        showTokens();
    }

    void onDiscount(const Value& opening) {
        const int tenths = game.user.discountpic.PartnerGetPet;
        for (int badge = 1; badge <= 3; ++badge)
            ui.setVisible(fmt::format("img_discount_{}", badge), tenths == discountedTenths);
        if (!opening.succeeded())
            return;
        tenths_ = tenths;
        ui.setText("lbl_cost3", std::to_string(prayerPrice(Prayer::ten, tenths_)));
        secondsToFree_ = opening[2].whole();
        showFree();
        showTokens();
    }

    Whole tokens() const { return game.model.inventory.getItemCount(ItemId::medalToken); }

    void showFree() {
        free_ = secondsToFree_ <= 0;
        ui.setVisible("lbl_freetime", !free_);
        ui.setVisible("lbl_freeT", !free_);
        ui.setVisible("lbl_free", free_);
        ui.setText("lbl_cost2", free_ ? "0" : std::to_string(prayerPrice(Prayer::advanced, tenths_)));
        if (!free_) {
            constexpr Whole minute = 60;
            const auto seconds = static_cast<double>(secondsToFree_);
            ui.setText("lbl_freetime", secondsToFree_ < minute ? UICommon::timeFormat(seconds)
                                                               : UICommon::timeFormatNoDay(seconds));
        }
    }

    void showTokens() {
        const Whole owned = tokens();
        ui.setText("lbl_shnum", _TEXT("勋章牌剩余:{1}", owned));
        ui.image("img_cost").setPicture(owned > 0 ? tokenIcon : diamondIcon);
        ui.setText("lbl_cost", owned > 0 ? "1" : std::to_string(prayerPrice(Prayer::normal, tenths_)));
    }

    // Prayers

    void prayNormal() {
        if (tokens() > 0)
            return sendNormal();
        const Whole price = prayerPrice(Prayer::normal, tenths_);
        confirm(_TEXT("普通勋章祈祷"), _TEXT("普通勋章祈祷抽取需要消费{1}", _TEXT("{1}钻石", price)),
                [this] { sendNormal(); });
    }

    void sendNormal() {
        sendCommandAlert(
            "randpet", {}, [this, price = prayerPrice(Prayer::normal, tenths_)](const Value& reply) {
                if (!reply.succeeded())
                    return toast(reply.message());
                const PrayerReply prayer = PrayerReply::from(reply);
                toast(_TEXT("成功抽取") + std::to_string(prayer.medal.plv) + _TEXT("级") + prayer.medal.name);
                if (prayer.diamonds != 0) {
                    game.model.inventory.addUserUg(-prayer.diamonds);
                    floatSpending("btn_ptchou", _TEXT("消耗{1}钻石", price));
                    // The server took diamonds, so no token was left.
                    game.model.inventory.setItemCount(ItemId::medalToken, 0);
                } else if (prayer.seventh.integer() == 1) {
                    game.model.inventory.reduceItem(ItemId::medalToken, 1);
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
        const bool wasFree = free_;
        const Whole price = prayerPrice(Prayer::advanced, tenths_);
        sendCommandAlert("randpetH", {}, [this, wasFree, price](const Value& reply) {
            if (!reply.succeeded())
                return toast(reply.message());
            const PrayerReply prayer = PrayerReply::from(reply);
            toast(_TEXT("成功抽取{1}级{2}", prayer.medal.plv, prayer.medal.name));
            if (wasFree) {
                secondsToFree_ = prayer.seventh.whole();
                showFree();
            } else {
                floatSpending("btn_gjchou", _TEXT("消耗{1}钻石", price));
                game.model.inventory.addUserUg(-prayer.diamonds);
            }
            arrive(prayer.medal);
        });
    }

    void prayTen() {
        const Whole price = prayerPrice(Prayer::ten, tenths_);
        confirm(_TEXT("高级勋章祈祷十连抽"), _TEXT("高级勋章祈祷十连抽需要消费{1}钻石", price),
                [this, price] {
                    sendCommandAlert("randpetTen", {}, [this, price](const Value& reply) {
                        if (!reply.succeeded())
                            return toast(reply.message());
                        for (const DrawnMedal& medal : reply[3].listOf(drawnOfTen)) {
                            toast(_TEXT("成功抽取{1}级{2}", medal.plv, medal.name));
                            arrive(medal);
                        }
                        game.model.inventory.addItemArr(reply[4]);
                        floatSpending("btn_slchou", _TEXT("消耗{1}钻石", price));
                        game.model.inventory.addUserUg(-reply[2].whole());
                    });
                });
    }

    void floatSpending(std::string_view button, const std::string& text) {
        game.messages.showMessageNode(ui[button], text, spentColor, floatSize);
    }

    void arrive(const DrawnMedal& medal) {
        game.contract<MedalBagContract>().addPet(medal.plv, medal.pid, {.markJob = medal.job});
    }

    int tenths_ = game.user.discountpic.PartnerGetPet;
    Whole secondsToFree_ = 0;
    bool free_ = false;
};

} // namespace

void addPartnerGetPet(Game& game) {
    game.dialogs.add<PartnerGetPet>();
}

} // namespace kestrel
