// The wheel of fortune: eight items, won one at a time for a festival token or for diamonds.
#include "contracts/events.h"
#include "engine/base/Random.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "features/events/DrawCommands.h"
#include "features/events/EventDialog.h"
#include "features/events/Events.h"
#include "model/Amounts.h"
#include "model/ConfigData.h"
#include "model/Model.h"

namespace kestrel {
namespace {

constexpr double spinSeconds = 2;
constexpr int turnsBeforeStopping = 3;
constexpr int spinTag = 12;
// Only the spin's look depends on it.
constexpr std::uint64_t angleSeed = 12;
constexpr auto tokenPicture = "res/ui/img_activity/images_19_05.png";
constexpr auto diamondPicture = "res/ui/icon/icon_02.png";
constexpr auto noTime = "--";

// What "Act12Info" says of the wheel, kept in step with each spin and collection.
struct WheelState : command::WheelRecord {
    bool closed() const { return secondsLeft < 0 || ready < 0 || periodSeconds < 0; }
    bool canSpin() const { return owned > 0 || diamondSpins < draws::mostDiamondSpins; }
};

// A spin that the server has settled and the wheel still shows turning.
struct Spin {
    bool forDiamonds = false;
    int itemid = 0;
    int angle = 0; // at which the wheel comes to rest, clockwise from where it began
};

class WheelEvent final : public EventDialog<route::Activity12> {
    using EventDialog::EventDialog;

    std::string_view layout() const override { return "res/ui/activity12.json"; }

    void build() override {
        onClick("btn_close", [this] {
            settleSpin();
            close();
        });
        onClick("btn_Get", [this] { collect(); });
        onClick("btn_lot", [this] { spin(); });
        for (int sector = 1; sector <= draws::sectors; ++sector) {
            const int itemid = draws::wheelItems[sector - 1];
            if (const ItemRow* row = cfg().cfg_item.find(itemid))
                UICommon::loadExternalTexture(ui.image(fmt::format("img_item_{}", sector)),
                                              fmt::format("res/item/{}.png", row->picindex));
            ui.setText(fmt::format("lbl_count_{}", sector), fmt::format("X{}", draws::itemsEachSpin));
        }
    }

    void show(const Value& reply) override {
        const std::optional<command::WheelRecord> record = readRecord<command::WheelRecord>(reply);
        if (!record)
            return;
        // A spin that the dialog was closed on without its close button.
        settleSpin();
        state_ = {*record};
        ui.setText("lbl_time", state_.secondsLeft >= 0
                                   ? _TEXT("活动结束倒计时:{1}", UICommon::timeFormatMin(state_.secondsLeft))
                                   : _TEXT("活动未开启"));
        // No token falls due while the wheel is closed.
        ui.setText("lbl_getzongziTime", state_.closed() ? std::string(noTime)
                                                        : UICommon::timeFormatMin(draws::tokenPeriodSeconds -
                                                                                  state_.periodSeconds));
        paint();
    }

    void paint() {
        ui.setText("lbl_myzongzi", state_.owned);
        ui.setText("lbl_getzongzi", std::max<Whole>(state_.ready, 0));
        ui.label("lbl_myGoldNum")
            .setText(fmt::format("{}/{}", state_.diamondSpins, draws::mostDiamondSpins))
            .setColor(state_.diamondSpins >= draws::mostDiamondSpins ? UICommon::Red : UICommon::White);
        const bool token = state_.owned > 0;
        ui.image("img_thing").setPicture(token ? tokenPicture : diamondPicture);
        ui.setText("lb_cost", token ? Whole{1} : draws::diamondSpinPrice);
    }

    void collect() {
        if (state_.closed())
            return toast(_TEXT("活动未开启"));
        ask(command::GetAct12Award{}, [this](const command::GetAct12Award::Reply& reply) {
            state_.owned = saturatingAdd(state_.owned, reply.collected);
            state_.ready = 0;
            paint();
        });
    }

    void spin() {
        if (state_.closed())
            return toast(_TEXT("活动未开启"));
        if (!state_.canSpin())
            return toast(_TEXT("当前粽子个数与钻石次数不足"));
        const bool forDiamonds = state_.owned <= 0;
        Button& lever = ui.button("btn_lot");
        lever.setEnabled(false);
        ask(command::Act12Rand{.forDiamonds = forDiamonds},
            [this, forDiamonds](const command::Act12Rand::Reply& reply) {
                turn({forDiamonds, reply.itemid});
            },
            {.onFailure = [&lever] { lever.setEnabled(true); }});
    }

    // Turns clockwise three times and on into a random place of the won item's sector.
    void turn(Spin won) {
        const int first = (draws::sectorOf(won.itemid) - 1) * draws::sectorDegrees;
        won.angle = angles_.between(first, first + draws::sectorDegrees - 1);
        const auto degrees = static_cast<float>(turnsBeforeStopping * 360 + won.angle - restingAngle_);
        spin_ = won;
        ui["img_rotate"].run(act::sequence(act::rotateBy(spinSeconds, degrees, ease::sineOut),
                                           act::call(guard([this] { settleSpin(); }))),
                             spinTag);
    }

    // Once for each spin: when the wheel stops, or when the dialog closes before it does.
    void settleSpin() {
        const std::optional<Spin> settled = std::exchange(spin_, std::nullopt);
        if (!settled)
            return;
        Node& wheel = ui["img_rotate"];
        wheel.stopAction(spinTag);
        wheel.setRotation(static_cast<float>(settled->angle));
        restingAngle_ = settled->angle;
        ui.button("btn_lot").setEnabled(true);
        if (settled->forDiamonds)
            ++state_.diamondSpins;
        else
            --state_.owned;
        paint();
        model().inventory.addItemArr({{.itemid = settled->itemid, .count = draws::itemsEachSpin}});
    }

    WheelState state_;
    std::optional<Spin> spin_;
    int restingAngle_ = 0;
    Random angles_{angleSeed};
};

} // namespace

void addWheelEvent(DialogManager& dialogs) {
    dialogs.add<WheelEvent>();
}

} // namespace kestrel
