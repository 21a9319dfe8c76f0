// Advances the mount one attempt at a time, or in a run that goes on until the next star or stage.
#include "contracts/equipment.h"
#include "contracts/mount.h"
#include "features/mount/Mount.h"
#include "model/MountSteps.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

constexpr Rgb spentColor{240, 230, 140};
constexpr int floatSize = 25;
constexpr int mostRunTicks = 9999;
constexpr auto runningFace = "res/ui/button/btn_102.png";
constexpr auto idleFace = "res/ui/button/btn_103.png";
constexpr auto litStar = "res/ui/images2/img_201.png";
constexpr auto darkStar = "res/ui/images2/img_202.png";

enum class Purchase { none = 0, missingStones = 1 };

class PetUpgrade final : public Dialog<route::PetUpgrade> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/pet_upgrade.json");
        onClick("btn_upgrade", [this] { attemptOnce(); });
        onClick("btn_auto_upgrade", [this] { switchRun(); });
        onClick("row_buy", [this] { ui.checkBox("chkbx").setChecked(!ui.checkBox("chkbx").checked()); });
        onClick("btn_close", [this] {
            stopRun();
            close();
        });
        helpOnClick(HelpTopic::helpRidingUpdate);
    }

    void onShow(const Route&) override {
        ui.image("item").setPicture(fmt::format("res/item/{}.png", ItemId::mountStone));
        paint();
    }

    const MountRecord& mount() const { return game.user.userHorse; }
    Whole stones() const { return game.model.inventory.getItemCount(ItemId::mountStone); }

    void paint() {
        const MountRow* found = game.cfg.cfg_horse.find(mount().key());
        const MountRow& row = found ? *found : game.cfg.cfg_horse.orBlank(mount().key());
        paintMount(found);
        paintRunButton();
        ui.setText("lbl_pills", fmt::format("{}/{}", stones(), row.needs))
            .setColor(row.needs > stones() ? UICommon::Red : UICommon::White);
        paintBlessing(row);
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
        ui.setText("lbl_StartOrStop", running_ ? _TEXT("停止进阶") : _TEXT("自动进阶"));
        ui.button("btn_auto_upgrade").setFace(running_ ? runningFace : idleFace);
    }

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
        row.removeAllChildren();
        const MountStars stars = mountStars(mount());
        for (int star = 0; star < stars.shown; ++star)
            row.add<Image>(star < stars.lit ? litStar : darkStar);
    }

    void paintGains() {
        const MountGains gains = nextMountGains(game.cfg, game.user.ulv, mount(), game.user.userEquipProps);
        const auto attack = [](Whole gain) { return fmt::format("{}-{}", gain, gain); };
        ui.setText(fmt::format("lbl_{}", Props::MAX_HP), std::to_string(gains.maxHp));
        ui.setText(fmt::format("lbl_{}", Props::MAX_MP), std::to_string(gains.maxMp));
        ui.setText(fmt::format("lbl_{}", Props::PHYSIC_DEF), std::to_string(gains.physicDef));
        ui.setText(fmt::format("lbl_{}", Props::MAGIC_DEF), std::to_string(gains.magicDef));
        ui.setText("lbl_dps", attack(gains.physicAttack));
        ui.setText("lbl_aps", attack(gains.magicAttack));
    }

    void attemptOnce() {
        if (running_) {
            stopRun();
            paint();
        }
        const Whole missing = lastStage_ - stones();
        if (missing <= 0)
            return send(Purchase::missingStones, "btn_upgrade");
        confirm(_TEXT("坐骑进阶"),
                _TEXT("您的坐骑进阶石不足，是否花费{1}钻石购买？", missing * mountStoneDiamonds),
                [this] { send(Purchase::missingStones, "btn_upgrade"); });
    }

    void switchRun() {
        if (running_) {
            stopRun();
            return paint();
        }
        confirm(_TEXT("自动进阶"), _TEXT("是否进行自动进阶？"), [this] { startRun(); });
    }

    void startRun() {
        running_ = true;
        runStage_ = mount().hlv;
        runStar_ = mount().star;
        paintRunButton();
        runTimer_.hold(game.scheduler.scheduleGlobalWithTime(
            [this](int) { tick(); }, mountRunInterval(runStage_), mostRunTicks, [this] { endRun(); }));
    }

    // An attempt goes out only once the last one has been answered, so that a run never overshoots.
    void tick() {
        if (!isShown())
            return endRun();
        if (running_ && !awaiting_)
            send(ui.checkBox("chkbx").checked() ? Purchase::missingStones : Purchase::none,
                 "btn_auto_upgrade");
    }

    void stopRun() {
        running_ = false;
        runTimer_.stop();
    }

    void endRun() {
        if (!running_)
            return;
        stopRun();
        paint();
    }

    void send(Purchase purchase, std::string floatFrom) {
        awaiting_ = true;
        sendCommandAlert("upHorse", {static_cast<int>(purchase)},
                         [this, floatFrom](const Value& reply) {
                             awaiting_ = false;
                             answer(reply, floatFrom);
                         },
                         {.onFailure = [this] {
                             awaiting_ = false;
                             endRun();
                         }});
    }

    void answer(const Value& reply, const std::string& floatFrom) {
        const std::optional<MountAttempt> attempt = MountAttempt::from(reply);
        if (!attempt) {
            if (!reply.succeeded())
                toast(reply.message());
            return endRun();
        }
        if (attempt->outcome == MountAttempt::Outcome::advanced)
            advanced(*attempt, floatFrom);
        else
            blessed(*attempt, floatFrom);
        if (running_ && (mount().hlv != runStage_ || mount().star != runStar_))
            endRun();
    }

    void advanced(const MountAttempt& attempt, const std::string& floatFrom) {
        if (attempt.stage != lastStage_) {
            const MountRow& row =
                game.cfg.cfg_horse.orBlank(MountRecord{.hlv = attempt.stage, .star = attempt.star}.key());
            toast(_TEXT("进阶成功，当前坐骑为{1}阶{2}", attempt.stage, row.hname));
        } else {
            toast(_TEXT("坐骑升星成功"));
        }
        Inventory& inventory = game.model.inventory;
        inventory.addItem(ItemId::mountStone, attempt.stonesReturned);
        if (attempt.stonesReturned > 0)
            toast(_TEXT("返还坐骑进阶石*{1}", attempt.stonesReturned));
        floatSpending(attempt, floatFrom, attempt.stonesSpent == 0);

        MountRecord& horse = game.user.userHorse;
        horse = {.hlv = attempt.stage, .star = attempt.star, .uluck = 0, .horseep = attempt.horseep};
        spend(attempt);
        paint();
        if (auto* screen = game.screens.find<EquipUI>())
            screen->refreshView(true);
    }

    void blessed(const MountAttempt& attempt, const std::string& floatFrom) {
        toast(_TEXT("祝福值提升"));
        floatSpending(attempt, floatFrom, attempt.stonesSpent == 0);
        game.user.userHorse.uluck = attempt.luck;
        game.user.userHorse.star = attempt.star;
        spend(attempt);
        paint();
    }

    void floatSpending(const MountAttempt& attempt, const std::string& floatFrom, bool inDiamonds) {
        const std::string text = inDiamonds ? _TEXT("花费{1}钻石", attempt.diamondsSpent)
                                            : _TEXT("花费{1}坐骑进阶石", attempt.stonesSpent);
        game.messages.showMessageNode(ui[floatFrom], text, spentColor, floatSize);
    }

    void spend(const MountAttempt& attempt) {
        game.model.inventory.addUserUg(-attempt.diamondsSpent);
        game.model.inventory.reduceItem(ItemId::mountStone, attempt.stonesSpent);
    }

    bool running_ = false;
    bool awaiting_ = false;
    int runStage_ = 0;
    int runStar_ = 0;
    int lastStage_ = 0;
    TimerSlot runTimer_{game.scheduler};
};

} // namespace

void addPetUpgrade(Game& game) {
    game.dialogs.add<PetUpgrade>();
}

} // namespace kestrel
