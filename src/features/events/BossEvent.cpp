// The fiend of the festival: summoned for candies, it is brought down from its life one blow a second, and
// what the summon won is credited when it falls.
#include "contracts/events.h"
#include "contracts/shop.h"
#include "engine/widgets/ProgressBar.h"
#include "features/events/EventDialog.h"
#include "features/events/Events.h"
#include "features/events/FestivalCommands.h"
#include "model/Amounts.h"
#include "model/Model.h"

namespace kestrel {
namespace {

constexpr Rgb criticalColor{255, 255, 0};
constexpr float criticalSize = 35;
constexpr double percentPerLifePoint = 100.0 / static_cast<double>(festival::bossLife);

// The fight of one summon. It pauses while the dialog is closed, and ends with the dialog at logout.
struct BossFight {
    std::vector<RewardEntry> first;
    std::vector<RewardEntry> second;
    std::vector<Value> blows;
    std::size_t next = 0;
    Whole life = festival::bossLife;
    bool started = false;
};

class BossEvent final : public EventDialog<route::Activity16> {
    using EventDialog::EventDialog;

    std::string_view layout() const override { return "res/ui/activity16.json"; }

    void build() override {
        hideFiend();
        onClick("btn_call", [this] { summon(); });
        onClick("btn_charge", [this] {
            dialogs().showDialog(route::Charge{});
            close();
        });
        closeOnClick("btn_cancel");
        every(festival::secondsPerBlow, [this] { strike(); });
    }

    // The dialog asks for the event's own record.
    void show(const Value& /*reply*/) override { fetchRecord(); }

    void fetchRecord() {
        ask(command::GetAct15Info{}, [this](const command::GetAct15Info::Reply& record) {
            ui.setText("lbl_tangguo", record.candies);
            ui.setText("lbl_num", _TEXT("召唤需消耗10糖果，本次保底收益为{1}声望", record.leastPrestige));
            ui.setText("lbl_rang_time", record.period);
            ui.setText("lbl_call_num", _TEXT("召唤魔灵次数：{1}", record.summons));
        });
    }

    void hideFiend() {
        ui.setText("lbl_hp", _TEXT("魔灵隐藏在茫茫鬼海中"));
        showFiend(false);
    }

    void summon() {
        ui.button("btn_call").setEnabled(false);
        ask(command::Act15BossReward{},
            [this](const command::Act15BossReward::Reply& won) {
                fight_ = BossFight{.first = won.first, .second = won.second};
                fetchRecord();
                // Whatever becomes of the blows, the fight ends and credits what was won.
                ask(command::BossBlows{},
                    [this](const command::BossBlows::Reply& reply) { begin(reply.blows); },
                    {.onFailure = [this] { finish(); }});
            },
            {.onFailure = [this] { ui.button("btn_call").setEnabled(true); }});
    }

    void begin(const Value& blows) {
        fight_->blows = blows.isTable() ? blows.list() : std::vector<Value>{};
        fight_->started = true;
        showFiend(true);
        showLife();
    }

    // The fiend and its life while it is fought; else the words that it hides.
    void showFiend(bool fought) {
        ui.setVisible("lbl_hp", !fought);
        ui.setVisible("Img_pbr", fought);
        ui.setVisible("img_fiend", fought);
    }

    // Every second while shown: the next blow, or the end once the fiend has fallen or the blows run out.
    void strike() {
        if (!fight_ || !fight_->started)
            return;
        BossFight& fight = *fight_;
        const Value* next =
            fight.life > 0 && fight.next < fight.blows.size() ? &fight.blows[fight.next] : nullptr;
        if (!next || !next->isNumeric()) {
            // A refusal's words, where the blows should be.
            if (next && next->isText())
                toast(next->text());
            return finish();
        }
        ++fight.next;
        const Whole blow = next->whole();
        fight.life = saturatingSubtract(fight.life, blow);
        if (blow > festival::criticalDamage)
            messages().showMessageNode(ui["lbl_hp"], _TEXT("致命一击(*.*)3"), criticalColor, criticalSize);
        showLife();
    }

    void showLife() {
        const Whole life = std::clamp<Whole>(fight_->life, 0, festival::bossLife);
        ui.bar("pbr_hp").setPercent(static_cast<double>(life) * percentPerLifePoint);
        ui.setText("lbl_pbr_hp", fmt::format("{}/{}", life, festival::bossLife));
    }

    void finish() {
        if (const std::optional<BossFight> fight = std::exchange(fight_, std::nullopt)) {
            model().inventory.addItemArr(fight->first);
            model().inventory.addItemArr(fight->second);
        }
        hideFiend();
        ui.button("btn_call").setEnabled(true);
    }

    std::optional<BossFight> fight_;
};

} // namespace

void addBossEvent(DialogManager& dialogs) {
    dialogs.add<BossEvent>();
}

} // namespace kestrel
