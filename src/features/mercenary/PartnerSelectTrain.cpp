// Trains the five specialisation values of the mercenary on show. The trained values wait beside the stored
// ones until the player keeps them.
#include "contracts/mercenary.h"
#include "core/Format.h"
#include "features/mercenary/Commands.h"
#include "features/mercenary/Mercenary.h"
#include "model/MercenaryGrowth.h"
#include "model/Model.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// The word completes the name of the row's widget, so "power" leads to row_power. The name is the
// label shown, and the effect is a text with a gap for the amount.
struct ValueLook {
    const char* word;
    const char* name;
    const char* effect;
};

// The position is the index into Specialization and into the locks, so a change of order would put
// values on the wrong rows.
constexpr std::array<ValueLook, specializations> looks{{
    {"power", "力量", "每100点力量额外提升{1}点物抗"},
    {"agility", "敏捷", "每100点敏捷额外提升{1}点暴击"},
    {"intelligence", "智力", "每100点智力额外提升{1}点魔抗"},
    {"endurance", "耐力", "每100点耐力额外提升{1}点生命值"},
    {"magic", "魔力", ""},
}};
// The last value. Its effect is empty above because showEffects builds that text from the hero's
// level as well.
constexpr std::size_t magic = specializations - 1;
// Up to this share of the cap a value shows on the second bar.
constexpr double firstBarShare = 60;
constexpr Rgb spentColor{255, 255, 0};
constexpr double secondChargeDelay = 0.5;

// Which buttons a state shows; cancelling goes with accepting.
struct Buttons {
    bool train = false;
    bool accept = false;
    bool close = false;
};

// Each state names only the buttons it shows; the rest stay hidden. While a request runs, this
// keeps the player from sending a second one.
constexpr Buttons idle{.train = true, .close = true};
constexpr Buttons training{.close = true};
constexpr Buttons trained{.accept = true};
constexpr Buttons waiting{};
// After a lost reply: the trained values may still be kept, or the dialog left.
constexpr Buttons stranded{.accept = true, .close = true};

// stored_ holds the values in force and trained_ the last offer. Training fills trained_ and then
// reads stored_ again to show the two side by side. Accepting or cancelling also ends with
// loadStored, whose answer decides the buttons.
class PartnerSelectTrain final : public Dialog<route::PartnerSelectTrain> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/partner_select_train.json");
        for (std::size_t value = 0; value < looks.size(); ++value)
            row(value).setText("lbl_word", _TEXT(looks[value].name));
        onClick("btn_train", [this] { train(); });
        onClick("btn_accept", [this] { accept(); });
        onClick("btn_return", [this] { cancel(); });
        helpOnClick(HelpTopic::helpPartnerZhuanjing);
    }

    // The local record is painted first, so the dialog is not blank while loadStored asks the
    // server for the values in force. The cap must be set before painting, as the bars are shares
    // of it.
    void onShow(const Route&) override {
        const PartnerRecord* partner = model().partners.curPartner();
        if (!partner) {
            close();
            return toast(_TEXT("当前选择的佣兵为未开启佣兵"));
        }
        partnerid_ = partner->partnerid;
        // The level may have risen since the last opening.
        cap_ = specializationCap(user().ulv);
        showCosts();
        showButtons(idle);
        hideBands();
        stored_ = partner->oldzhuanjingProps;
        paintStored();
        loadStored(idle);
    }

    WidgetDelegate row(std::size_t value) const { return ui[fmt::format("row_{}", looks.at(value).word)]; }

    void showButtons(const Buttons& buttons) const {
        ui.setVisible("btn_train", buttons.train);
        ui.setVisible("btn_accept", buttons.accept);
        ui.setVisible("btn_return", buttons.accept);
        ui.setVisible("btn_close", buttons.close);
    }

    void showCosts() const {
        ui.setText("lbl_money", _TEXT("专精培养消耗：{1}金", trainingGold(user().ulv)));
        ui.setText("lbl_diamond", _TEXT("每锁定一条属性消耗：{1}钻石", diamondsPerLockedValue));
    }

    // Painting

    double share(double value) const { return 100 * value / cap_; }

    // The bar that the share of `chosenBy` picks shows `value`.
    void showBar(std::size_t index, double chosenBy, double value) const {
        const WidgetDelegate bars = row(index);
        // The comparison is strict. With a cap of 200, a value of 120 is exactly 60 percent and
        // shows on ProgressBar_1, while 121 gives 60.5 and shows on ProgressBar.
        const bool first = share(chosenBy) > firstBarShare;
        bars.bar("ProgressBar").setPercent(share(value)).setVisible(first);
        bars.bar("ProgressBar_1").setPercent(share(value)).setVisible(!first);
    }

    void paintStored() const {
        for (std::size_t value = 0; value < looks.size(); ++value) {
            showBar(value, stored_[value], stored_[value]);
            row(value).setText("lbl_value", checkedFormat("%s/%s", stored_[value], cap_));
        }
        showEffects(stored_);
    }

    // Leaves the bars alone, so onTrained can show the effects of an offer before the stored
    // values are in.
    void showEffects(const Specialization& growth) const {
        const Specialization effects = specializationEffects(growth, user().ulv);
        // Stops before the last value, whose text takes two numbers and is set below.
        for (std::size_t value = 0; value < magic; ++value)
            row(value).setText("lbl_effect", _TEXT(looks[value].effect, numberText(effects[value])));
        row(magic).setText("lbl_effect",
                           _TEXT("佣兵等级{1}级额外提升{2}点魔法值", user().ulv, numberText(effects[magic])));
    }

    // The plain bar ends at the smaller value and the band at the larger, so the stretch between
    // them is the change. With a cap of 200, a rise from 80 to 100 puts the bar at 40 and green at
    // 50; a fall from 100 to 80 puts the bar at 40 and red at 50.
    void showChange(std::size_t index, double stored, double trained) const {
        if (stored == trained)
            return;
        const WidgetDelegate bars = row(index);
        const bool rises = stored < trained;
        // The stored value picks the bar even for a fall, so the choice does not depend on what
        // was trained.
        showBar(index, stored, rises ? stored : trained);
        bars.bar("Image_green").setPercent(share(trained)).setVisible(rises);
        bars.bar("Image_red").setPercent(share(stored)).setVisible(!rises);
        bars.setText("lbl_value", checkedFormat("%s->%s", stored, trained));
    }

    void hideBands() const {
        for (std::size_t value = 0; value < looks.size(); ++value) {
            row(value).setVisible("Image_green", false);
            row(value).setVisible("Image_red", false);
        }
    }

    // Commands

    // Shows `after` once the reply is in, whatever it says; a lost reply shows `lost`.
    void loadStored(const Buttons& after, const Buttons& lost = idle, std::function<void()> onStored = {}) {
        // stored_ is replaced before the callback runs, so onStored can compare with it. Given a
        // callback, the plain repaint is skipped. A refusal leaves stored_ as it was.
        ask(command::GetOldZhuanjing{partnerid_},
            [this, after, onStored](const Specialization& stored) {
                showButtons(after);
                stored_ = stored;
                if (onStored)
                    onStored();
                else
                    paintStored();
            },
            {.onRefused = [this, after](const Value&) { showButtons(after); },
             .onLost = [this, lost] { showButtons(lost); }});
    }

    std::array<bool, specializations> lockedValues() const {
        std::array<bool, specializations> locked{};
        for (std::size_t value = 0; value < looks.size(); ++value)
            locked[value] = row(value).checkBox("checkbox").checked();
        return locked;
    }

    // Takes cap, locks and costs at the moment of the click and sends them together, so the
    // charges shown later match what was ordered. Once the local command is declared it hides the
    // button state of the same name, so showButtons has to come first.
    void train() {
        showButtons(training);
        cap_ = specializationCap(user().ulv);
        const std::array<bool, specializations> locked = lockedValues();
        const command::SkillZhuanjing training{
            .partnerid = partnerid_,
            .locked = locked,
            .gold = trainingGold(user().ulv),
            .diamonds = trainingDiamonds(static_cast<int>(std::ranges::count(locked, true)))};
        ask(training, [this, training](const Specialization& offered) { onTrained(offered, training); },
            {.onFailure = [this] { showButtons(idle); }});
    }

    // The offer is also kept in the mercenary's record, from which accept copies it into force.
    // The bands have to wait for loadStored, since they need the stored values to compare with.
    void onTrained(const Specialization& offered, const command::SkillZhuanjing& training) {
        showButtons(trained);
        trained_ = offered;
        if (PartnerRecord* partner = model().partners.find(partnerid_))
            partner->newzhuanjingProps = trained_;
        floatCharges(training.gold, training.diamonds);
        showEffects(trained_);
        after(0, [this, locked = training.locked] {
            // If this reply is lost, the offer still stands, so the player may accept it or leave.
            loadStored(trained, stranded, [this, locked] {
                for (std::size_t value = 0; value < locked.size(); ++value)
                    if (!locked[value])
                        showChange(value, stored_[value], trained_[value]);
            });
        });
    }

    // Both messages rise from the same button; the delay keeps the second from covering the first.
    // Without locked values there is no second one.
    void floatCharges(Whole gold, Whole diamonds) {
        messages().showMessageNode(ui["btn_train"], _TEXT("金币-{1}金", gold), spentColor);
        if (diamonds == 0)
            return;
        after(secondChargeDelay, [this, diamonds] {
            messages().showMessageNode(ui["btn_train"], _TEXT("钻石-{1}钻石", diamonds), spentColor);
        });
    }

    // Sends the confirmation and, without waiting for its reply, the request for the values in
    // force. The second reply brings the idle buttons back and repaints the rows.
    void accept() {
        showButtons(waiting);
        // A copy for the handler, because partnerid_ may name another mercenary if the dialog is
        // opened again before the reply.
        const Whole partnerid = partnerid_;
        ask(command::ComfirmZhuanjing{partnerid},
            [this, partnerid](const Done&) {
                if (PartnerRecord* partner = model().partners.find(partnerid))
                    partner->oldzhuanjingProps = partner->newzhuanjingProps;
                if (PartnerUI* screen = screens().find<PartnerUI>())
                    screen->refreshView();
            },
            {.onLost = [this] { showButtons(stranded); }});
        loadStored(idle, stranded);
        hideBands();
    }

    // Sends no word of the refusal: the offer is simply not confirmed, and the stored values are
    // read again and painted over it.
    void cancel() {
        showButtons(waiting);
        loadStored(idle, stranded);
        hideBands();
    }

    Whole partnerid_ = 0;
    // Starts at the cap for level 1; onShow and train set it for the hero's level.
    double cap_ = specializationCap(1);
    Specialization stored_{};
    Specialization trained_{};
};

} // namespace

void addPartnerSelectTrain(DialogManager& dialogs) {
    dialogs.add<PartnerSelectTrain>();
}

} // namespace kestrel
