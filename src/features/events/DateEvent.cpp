// The festival of dates: each date with one of three suitors raises the affection and brings a reward, and
// full affection brings a veiled gift, uncovered with a turn of its card.
#include "contracts/events.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ProgressBar.h"
#include "features/events/EventDialog.h"
#include "features/events/Events.h"
#include "features/events/FestivalCommands.h"
#include "model/Appearance.h"
#include "model/ConfigData.h"
#include "model/Model.h"
#include "ui/Rewards.h"

namespace kestrel {
namespace {

constexpr Rgb reactionColor{255, 255, 0};
constexpr float reactionSize = 30;
constexpr double halfTurnSeconds = 0.3;
// The width of the card in the middle of its turn, just above zero.
constexpr float edgeOn = 0.01F;
constexpr Whole affectionPerPercent = 100;
constexpr auto veilPicture = "res/ui/img_activity/images_20_06.png";

// How the suitor takes a rise of affection.
std::string reaction(int choice, Whole rise) {
    if (choice == 3 && rise > 5000)
        return _TEXT("一见倾心(☆_☆)");
    if (choice == 2 && rise > 450)
        return _TEXT("一见钟情<(￣▽￣)> ...");
    if (choice == 1 && rise > 450)
        return _TEXT("一眼万年●<(￣︶￣)>●");
    return _TEXT("回眸一笑→▽→");
}

// A piece's level rounded down here, as the festival names its gifts.
std::string giftName(const ConfigData& cfg, const RewardEntry& gift) {
    if (!gift.equip)
        return UICommon::countedName(UICommon::itemName(cfg, gift.itemid), gift.count);
    const EquipRecord& piece = *gift.equip;
    // The whole-number division comes first, so level 47 is named 45 and level 4 is named 0.
    return fmt::format("{}{}{}", piece.lv / 5 * 5, qualityLook(piece.star, piece.advp).name,
                       ConfigData::cfg_equip_slot[piece.etype]);
}

class DateEvent final : public EventDialog<route::Activity17> {
    using EventDialog::EventDialog;

    std::string_view layout() const override { return "res/ui/Activity_Singles_Day.json"; }

    void build() override {
        for (int choice = 1; choice <= festival::suitors; ++choice) {
            onClick(fmt::format("btn_guanggun{}", choice), [this, choice] { choose(choice); });
            ui.setText(fmt::format("lbl_cost_{}", choice),
                       _TEXT("{1}软妹币", festival::suitorsByChoice[choice - 1].coins));
        }
        onClick("btn_dongqing", [this] { uncover(); });
        onClick("btn_close", [this] {
            // A gift still under its veil is credited before the dialog closes, or it would not
            // reach the inventory.
            creditVeiled();
            close();
        });
    }

    // The dialog asks for the festival's own record.
    void show(const Value& /*reply*/) override {
        // Settles what an earlier showing left behind: a gift not yet uncovered is credited, and a
        // turn cut short is stopped with the card back at full width.
        creditVeiled();
        Node& card = ui["btn_dongqing"];
        card.stopAllActions();
        card.setScale(1).setTouchable(false);
        enableChoices(true);
        ask(command::Act17Info{}, [this](const command::Act17Info::Reply& record) {
            ui.setText("lbl_time", record.period);
            showAffection(record.affection, record.coins);
        });
    }

    void showAffection(Whole affection, Whole coins) {
        // Remembered because dated measures the next rise against it.
        affection_ = affection;
        ui.setText("lbl_rmb", _TEXT("软妹币：{1}", coins));
        // Only the bar is held to 0 to 100. An affection of 2550 shows 25 in both places, while
        // 12000 fills the bar and the label reads 120.
        const Whole percent = std::clamp<Whole>(affection / affectionPerPercent, 0, 100);
        ui.bar("pBr_dongqing").setPercent(static_cast<double>(percent));
        ui.setText("lbl_dongqingnum", affection / affectionPerPercent);
    }

    void enableChoices(bool enabled) {
        for (int choice = 1; choice <= festival::suitors; ++choice)
            ui.button(fmt::format("btn_guanggun{}", choice)).setEnabled(enabled);
    }

    void choose(int choice) {
        // No new date while a veiled gift waits, since dated would overwrite veiled_ and the gift
        // would be lost.
        if (!veiled_.empty())
            return toast(_TEXT("有神秘人找你幽会请先掀开面纱"));
        // The choices stay shut while the request is out, so that a second tap does not send
        // another date.
        enableChoices(false);
        ask(command::Act17Reward{.choice = choice},
            [this, choice](const command::Act17Reward::Reply& reply) { dated(choice, reply); },
            {.onFailure = [this] { enableChoices(true); }, .onRefused = [this](const Value&) { veil(); }});
    }

    void dated(int choice, const command::Act17Reward::Reply& reply) {
        veil();
        // Must come before showAffection, which overwrites affection_. From 3000 to 3500 the rise
        // is 500, enough for the warmer words of choices 1 and 2 but not of 3.
        messages().showMessageNode(ui["Label_20"], reaction(choice, reply.affection - affection_),
                                   reactionColor, reactionSize);
        showAffection(reply.affection, reply.coins);
        ui["btn_dongqing"].setTouchable(reply.affection >= festival::fullAffection);
        nameGifts(reply.rewards);
        veiled_ = reply.veiled;
        // Held to the known kinds, because reveal builds the name of a picture from it.
        veiledKind_ = std::clamp<Whole>(reply.veiledKind, 1, festival::veiledKinds);
        enableChoices(true);
    }

    void veil() { ui.image("btn_dongqing").setPicture(veilPicture); }

    void nameGifts(const std::vector<RewardEntry>& gifts) {
        // All the names go to the same label, so the last gift's name is the one that stays.
        for (const RewardEntry& gift : gifts)
            ui.setText("lbl_giftname", giftName(cfg(), gift));
    }

    // Narrows the card to its edge, shows the gift and widens it again.
    void uncover() {
        if (veiled_.empty())
            return;
        Node& card = ui["btn_dongqing"];
        // A second tap during the turn would start another one, as veiled_ is emptied only halfway
        // through.
        card.setTouchable(false);
        // Two tracks run together. The first narrows the card for 0.3 seconds and then calls
        // reveal; the second waits those 0.3 seconds and widens it for as long, so the picture
        // changes while the card is edge on.
        card.run(act::parallel(
            act::sequence(act::scaleTo(halfTurnSeconds, Point{edgeOn, 1}),
                          act::call(guard([this] { reveal(); }))),
            act::sequence(act::delay(halfTurnSeconds), act::scaleTo(halfTurnSeconds, Point{1, 1}))));
    }

    void reveal() {
        // Kind 1 loads images_20_02.jpg.
        UICommon::loadExternalTexture(ui.image("btn_dongqing"),
                                      fmt::format("res/ui/img_activity/images_20_0{}.jpg", veiledKind_ + 1));
        creditVeiled();
    }

    // Once for each veiled gift: when it is uncovered, or when the dialog closes before.
    void creditVeiled() {
        // Emptied before anything is credited, so a later call from the close button or from show
        // finds nothing and credits nothing twice.
        const std::vector<RewardEntry> gifts = std::exchange(veiled_, {});
        if (gifts.empty())
            return;
        nameGifts(gifts);
        model().inventory.addItemArr(gifts);
    }

    Whole affection_ = 0;
    std::vector<RewardEntry> veiled_;
    Whole veiledKind_ = 0;
};

} // namespace

void addDateEvent(DialogManager& dialogs) {
    dialogs.add<DateEvent>();
}

} // namespace kestrel
