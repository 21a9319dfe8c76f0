// Spends skill books on one of the hero's skills: one attempt at a time, or a run of them.
#include "contracts/bag.h"
#include "contracts/equipment.h"
#include "contracts/guide.h"
#include "contracts/skills.h"
#include "features/skills/Skills.h"
#include "ui/SkillRows.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

constexpr double autoInterval = 0.5;
constexpr Rgb headingColor{255, 215, 0};
constexpr Rgb tipsColor{0, 191, 255};
constexpr Rgb gainColor{255, 225, 144};
constexpr Rgb shortColor{255, 0, 0};

// The second value of an accepted attempt.
enum class AttemptResult { proficiencyRose = 3 };

struct Attempt {
    bool levelledUp = false;
    int level = 0;
    Whole proficiency = 0;

    static Attempt from(const Value& reply) {
        return {.levelledUp = reply[2].integer() != static_cast<int>(AttemptResult::proficiencyRose),
                .level = reply[3].integer(),
                .proficiency = reply[4].whole()};
    }
};

class SkillUpgrade final : public Dialog<route::SkillUpgrade> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/skill_upgrade.json");
        onClick("btn_up", [this] {
            stopRun();
            attempt();
        });
        onClick("btn_byup", [this] { switchRun(); });
        onClick("btn_close", [this] { leave(); });
        onClick("img_book", [this] { game.dialogs.showDialog(route::ItemDetail{ItemId::skillBook, false}); });
        helpOnClick(HelpTopic::helpskillUpdate);
        game.model.events.bagChanged.connect(lifetime, [this] {
            if (isShown())
                paintBooks();
        });
    }

    void onShow(const Route& route) override {
        timer_.stop();
        showAuto(false);
        levelledUp_ = false;
        waiting_ = false;
        skill_ = route.skill;
        paintProficiency();
        paintLevels();
        paintBooks();
        UICommon::loadExternalTexture(ui.image("img_skill"),
                                      row() ? fmt::format("res/skill/{}.png", row()->picindex) : "");
        if (skillProficiency(levelRow(), skill_.nowexp).overflows)
            toast(_TEXT("当前等级的技能点已满，点击升级刷新"));
    }

    const SkillRow* row() const { return game.cfg.cfg_skill.find(skill_.skillid); }
    const SkillExpRow* levelRow() const { return game.cfg.cfg_skill_exp.find(skill_.skilllv); }
    Whole books() const { return game.model.inventory.getItemCount(ItemId::skillBook); }

    void paintProficiency() const {
        const SkillProficiency shown = skillProficiency(levelRow(), skill_.nowexp);
        ui.setText("lbl_skill", fmt::format("LV.{} {}", skill_.skilllv, row() ? row()->sname : ""));
        ui.setText("lbl_exp", shown.label);
        ui.bar("prb_exp").setPercent(100 * shown.filled);
    }

    void paintLevels() const {
        Runs runs;
        const auto describe = [&runs](const char* heading, const SkillRow& level) {
            runs.push_back(RTE(_TEXT(heading), 24, headingColor));
            runs.push_back(RTE(level.tips + "\n", 22, tipsColor));
        };
        if (const SkillRow* now = row())
            describe("当前等级：", *now);
        if (const SkillRow* next = game.cfg.cfg_skill.find(skill_.skillid + 1))
            describe("下一等级：", *next);
        ui.richText("pnl_skill").setRuns(std::move(runs));
    }

    void paintBooks() const {
        const Whole owned = books();
        ui.richText("pnl_book")
            .setRuns({RTE(_TEXT("消耗"), 25, UICommon::White),
                      RTE("1", 20, owned > 0 ? headingColor : shortColor),
                      RTE(_TEXT("本技能书来提升技能熟练度") + "\n", 25, UICommon::White),
                      RTE(_TEXT("剩余技能书：{1}", owned), 25, UICommon::White)});
    }

    void showAuto(bool on) {
        autoOn_ = on;
        ui.setText("btn_byup", on ? _TEXT("暂停升级") : _TEXT("自动升级"));
        ui.button("btn_byup").setFace(on ? "res/ui/button/btn_102.png" : "res/ui/button/btn_111.png");
    }

    void stopRun() {
        timer_.stop();
        showAuto(false);
    }

    void switchRun() {
        timer_.stop();
        if (autoOn_)
            return showAuto(false);
        confirm(_TEXT("自动升级技能"), _TEXT("是否进行自动技能升级？"), [this] { startRun(); });
    }

    // One attempt for each book owned now, and a step waits for the answer to the one before.
    void startRun() {
        showAuto(true);
        goOn_ = true;
        ticksLeft_ = std::max<Whole>(books(), 1);
        timer_.every(autoInterval, [this] { tick(); });
    }

    void tick() {
        if (!isShown())
            return timer_.stop();
        if (!goOn_) {
            timer_.stop();
            return toast(_TEXT("自动升级结束"));
        }
        if (waiting_)
            return;
        attempt();
        if (--ticksLeft_ <= 0)
            timer_.stop();
    }

    void attempt() {
        waiting_ = true;
        sendCommand("upskilllv", {skill_.nowsid},
                    [this](const Value& reply) {
                        waiting_ = false;
                        if (reply.succeeded())
                            return applyAttempt(Attempt::from(reply));
                        toast(reply.message());
                        refuseRun();
                    },
                    {.onFailure = [this] {
                        waiting_ = false;
                        timer_.stop();
                        refuseRun();
                    }});
    }

    void refuseRun() {
        goOn_ = false;
        showAuto(false);
    }

    void applyAttempt(const Attempt& result) {
        skill_.skilllv = result.level;
        skill_.nowexp = result.proficiency;
        game.model.inventory.reduceItem(ItemId::skillBook, 1);
        paintBooks();
        if (result.levelledUp) {
            stopRun();
            levelUp(result.level);
            toast(_TEXT("升级成功，学会更残暴的技能"));
        } else {
            toast(_TEXT("熟练度的增加"), gainColor);
        }
        paintProficiency();
        goOn_ = true;
    }

    void levelUp(int level) {
        skill_.skillid = skillIdAt(skill_.nowsid, level);
        levelledUp_ = true;
        game.model.hero.levelUpSkill(skill_.nowsid, level, skill_.nowexp);
        if (auto* screen = game.screens.find<EquipUI>())
            screen->refreshView2();
        paintLevels();
    }

    void leave() {
        stopRun();
        close();
        if (auto* screen = game.screens.find<EquipUI>(); screen && levelledUp_)
            screen->callBackSkillView();
    }

    LearnedSkill skill_;
    bool autoOn_ = false;
    bool goOn_ = true;
    bool levelledUp_ = false;
    bool waiting_ = false;
    Whole ticksLeft_ = 0;
    TimerSlot timer_{game.scheduler};
};

} // namespace

void addSkillUpgrade(Game& game) {
    game.dialogs.add<SkillUpgrade>();
}

} // namespace kestrel
