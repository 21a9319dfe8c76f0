// Advances the mount one attempt at a time, or in a run that goes on until the next star or stage.
#include "contracts/equipment.h"
#include "contracts/mount.h"
#include "features/mount/Commands.h"
#include "features/mount/Mount.h"
#include "model/Model.h"
#include "model/MountSteps.h"
#include "ui/AutoRun.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

constexpr Rgb spentColor{240, 230, 140};
constexpr int floatSize = 25;
// An upper bound for a run in which neither star nor stage changes.
constexpr int mostRunSteps = 9999;
constexpr auto runningFace = "res/ui/button/btn_102.png";
constexpr auto idleFace = "res/ui/button/btn_103.png";
constexpr auto litStar = "res/ui/images2/img_201.png";
constexpr auto darkStar = "res/ui/images2/img_202.png";

using command::StonePurchase;

// Each reply, from a single attempt or from a run, goes through answer(), which writes the new
// mount into the user record and repaints. The dialog keeps no copy of the mount except the stage
// last painted.
class PetUpgrade final : public Dialog<route::PetUpgrade> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/pet_upgrade.json");
        onClick("btn_upgrade", [this] { attemptOnce(); });
        onClick("btn_auto_upgrade", [this] { switchRun(); });
        // A tap anywhere on the row flips the box, which purchaseInRun() reads.
        onClick("row_buy", [this] { ui.checkBox("chkbx").setChecked(!ui.checkBox("chkbx").checked()); });
        onClick("btn_close", [this] {
            // The run is stopped before closing, so that it does not go on spending behind a
            // closed dialog.
            run_.stop();
            close();
        });
        helpOnClick(HelpTopic::helpRidingUpdate);
    }

    void onShow(const Route&) override {
        ui.image("item").setPicture(fmt::format("res/item/{}.png", ItemId::mountStone));
        paint();
    }

    const MountRecord& mount() const { return user().userHorse; }
    Whole stones() const { return model().inventory.getItemCount(ItemId::mountStone); }

    void paint() {
        const MountRow* found = cfg().cfg_horse.find(mount().key());
        // A key missing from the table gives a blank row, so the numbers below can be drawn
        // without a check. The pointer is still passed to paintMount(), which must tell the two
        // cases apart.
        const MountRow& row = found ? *found : cfg().cfg_horse.orBlank(mount().key());
        paintMount(found);
        paintRunButton();
        // Holding 10 of 12 needed stones gives a red 10/12; exactly 12 is enough and stays white.
        ui.setText("lbl_pills", fmt::format("{}/{}", stones(), row.needs))
            .setColor(row.needs > stones() ? UICommon::Red : UICommon::White);
        paintBlessing(row);
        // Must come after advanced() has compared the stages, which is why advanced() calls
        // paint() last.
        lastStage_ = mount().hlv;
        paintStars();
        paintGains();
    }

    // A mount that our tables lack is drawn nameless, without a picture.
    void paintMount(const MountRow* row) {
        ui.setText("lbl_pet_name", row ? _TEXT("{1}阶{2}", row->hlv, row->hname) : std::string());
        if (row)
            UICommon::loadExternalTexture(ui.image("img_pet"), fmt::format("res/riding/0{}.png", row->hlv));
        else
            ui.image("img_pet").setPicture("");
    }

    void paintRunButton() {
        ui.setText("lbl_StartOrStop", run_.running() ? _TEXT("停止进阶") : _TEXT("自动进阶"));
        ui.button("btn_auto_upgrade").setFace(run_.running() ? runningFace : idleFace);
    }

    // At the last stage both numbers come from the row's luck and the bar is full. Before it, a
    // luck of 30 in a span of 120 fills 25 percent, and a span of 0 gives an empty bar instead of
    // a division by zero.
    void paintBlessing(const MountRow& row) {
        const bool last = mount().hlv >= lastMountStage;
        const int luck = last ? row.luck : mount().uluck;
        const int span = last ? row.luck : row.maxluck;
        ui.setText("lbl_rate", fmt::format("{}/{}", luck, span));
        ui.bar("prgrs_bar")
            .setPercent(last       ? 100
                        : span > 0 ? std::clamp(100.0 * luck / span, 0.0, 100.0)
                                   : 0);
    }

    void paintStars() {
        Node& row = ui["pnl_star"];
        // The stars are added anew on each paint, so the old ones have to go first.
        row.removeAllChildren();
        const MountStars stars = mountStars(mount());
        for (int star = 0; star < stars.shown; ++star)
            row.add<Image>(star < stars.lit ? litStar : darkStar);
    }

    void paintGains() {
        const MountGains gains = nextMountGains(cfg(), user().ulv, mount(), user().userEquipProps);
        // Attack is written as a range, and the gain is the same at both ends: 12 becomes 12-12.
        const auto attack = [](Whole gain) { return fmt::format("{}-{}", gain, gain); };
        ui.setText(fmt::format("lbl_{}", Props::MAX_HP), std::to_string(gains.maxHp));
        ui.setText(fmt::format("lbl_{}", Props::MAX_MP), std::to_string(gains.maxMp));
        ui.setText(fmt::format("lbl_{}", Props::PHYSIC_DEF), std::to_string(gains.physicDef));
        ui.setText(fmt::format("lbl_{}", Props::MAGIC_DEF), std::to_string(gains.magicDef));
        ui.setText("lbl_dps", attack(gains.physicAttack));
        ui.setText("lbl_aps", attack(gains.magicAttack));
    }

    void attemptOnce() {
        if (run_.running()) {
            run_.stop();
            paint();
        }
        const Whole missing = lastStage_ - stones();
        if (missing <= 0)
            return send(StonePurchase::missingStones);
        confirm(_TEXT("坐骑进阶"),
                _TEXT("您的坐骑进阶石不足，是否花费{1}钻石购买？", missing * mountStoneDiamonds),
                [this] { send(StonePurchase::missingStones); });
    }

    void send(StonePurchase purchase) {
        ask(command::UpHorse{purchase},
            [this](const command::UpHorse::Reply& attempt) { answer(attempt, "btn_upgrade"); });
    }

    // Stopping takes effect at once, while starting asks first.
    void switchRun() {
        if (run_.running()) {
            run_.stop();
            return paint();
        }
        confirm(_TEXT("自动进阶"), _TEXT("是否进行自动进阶？"), [this] { startRun(); });
    }

    // The run goes on until the next star or stage.
    void startRun() {
        // A copy, not a reference: answer() rewrites the user's record, and a reference would
        // compare that record with itself, so no advance would be noticed.
        const MountRecord before = mount();
        // Each step builds its command afresh, so ticking or clearing the box during a run counts
        // from the next attempt. The interval is chosen once, from the stage at the start.
        run_.start(AutoRun::Steps<command::UpHorse>{
            .interval = mountRunInterval(before.hlv),
            .next = [this] { return command::UpHorse{purchaseInRun()}; },
            .onReply =
                [this](const command::UpHorse::Reply& attempt) { answer(attempt, "btn_auto_upgrade"); },
            .goesOn =
                [this, before](const command::UpHorse::Reply& attempt) {
                    // The run ends on an outcome that could not be read, or once the stage or star
                    // differs from the start. From stage 3 star 2, reaching star 3 ends it; a
                    // reply that only raises the luck does not.
                    return attempt && mount().hlv == before.hlv && mount().star == before.star;
                },
            .mostSteps = mostRunSteps,
            .onEnd = [this](RunEnd) { paint(); }});
        paintRunButton();
    }

    StonePurchase purchaseInRun() const {
        return ui.checkBox("chkbx").checked() ? StonePurchase::missingStones : StonePurchase::none;
    }

    // The spending and the stones given back are applied already.
    void answer(const command::UpHorse::Reply& attempt, const std::string& floatFrom) {
        // An outcome that could not be read changes nothing here: no message, no new record, no
        // repaint.
        if (!attempt)
            return;
        if (attempt->outcome == MountAttempt::Outcome::advanced)
            advanced(*attempt, floatFrom);
        else
            blessed(*attempt, floatFrom);
    }

    void advanced(const MountAttempt& attempt, const std::string& floatFrom) {
        // lastStage_ still holds the stage painted before this attempt. Going from stage 3 to 4
        // names the new mount; staying at 3 means that a star was gained.
        if (attempt.stage != lastStage_) {
            // Looked up by the attempt's stage and star, because the user's record is still the
            // old one at this point.
            const MountRow& row =
                cfg().cfg_horse.orBlank(MountRecord{.hlv = attempt.stage, .star = attempt.star}.key());
            toast(_TEXT("进阶成功，当前坐骑为{1}阶{2}", attempt.stage, row.hname));
        } else {
            toast(_TEXT("坐骑升星成功"));
        }
        if (attempt.stonesReturned > 0)
            toast(_TEXT("返还坐骑进阶石*{1}", attempt.stonesReturned));
        // The spending is told in diamonds only if no stone was spent.
        floatSpending(attempt, floatFrom, attempt.stonesSpent == 0);

        MountRecord& horse = user().userHorse;
        // The whole record is replaced, and the blessing starts again from 0 after an advance.
        horse = {.hlv = attempt.stage, .star = attempt.star, .uluck = 0, .horseep = attempt.horseep};
        paint();
        // The equipment screen need not be open; if it is, it is refreshed after the record has
        // changed.
        if (auto* screen = screens().find<EquipUI>())
            screen->refreshView(true);
    }

    void blessed(const MountAttempt& attempt, const std::string& floatFrom) {
        toast(_TEXT("祝福值提升"));
        floatSpending(attempt, floatFrom, attempt.stonesSpent == 0);
        // Only luck and star are taken over; stage and horseep keep their values.
        user().userHorse.uluck = attempt.luck;
        user().userHorse.star = attempt.star;
        paint();
    }

    // floatFrom names the button by which the text appears: btn_upgrade for a single attempt,
    // btn_auto_upgrade for a run.
    void floatSpending(const MountAttempt& attempt, const std::string& floatFrom, bool inDiamonds) {
        const std::string text = inDiamonds ? _TEXT("花费{1}钻石", attempt.diamondsSpent)
                                            : _TEXT("花费{1}坐骑进阶石", attempt.stonesSpent);
        messages().showMessageNode(ui[floatFrom], text, spentColor, floatSize);
    }

    // Written by paint() alone; it lets advanced() tell a new stage from a new star.
    int lastStage_ = 0;
    AutoRun run_{*this};
};

} // namespace

void addPetUpgrade(DialogManager& dialogs) {
    dialogs.add<PetUpgrade>();
}

} // namespace kestrel
