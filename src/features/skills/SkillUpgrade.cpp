// Spends skill books on one of the hero's skills: one attempt at a time, or a run of them.
#include "contracts/bag.h"
#include "contracts/equipment.h"
#include "contracts/guide.h"
#include "contracts/skills.h"
#include "features/skills/Commands.h"
#include "features/skills/Skills.h"
#include "model/Model.h"
#include "ui/AutoRun.h"
#include "ui/SkillRows.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// Handed to AutoRun as the interval between the steps of a run.
constexpr double autoInterval = 0.5;
constexpr Rgb headingColor{255, 215, 0};
constexpr Rgb tipsColor{0, 191, 255};
constexpr Rgb gainColor{255, 225, 144};
constexpr Rgb shortColor{255, 0, 0};

// Works on skill_, its own copy of the learned entry. Single attempts and automatic runs send the
// same command, and both bring their replies to applyAttempt. Only a level gained is written back
// to the hero, through levelUp.
class SkillUpgrade final : public Dialog<route::SkillUpgrade> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/skill_upgrade.json");
        // A press by hand ends a run first, so that single attempts do not mix with timed ones.
        onClick("btn_up", [this] {
            stopRun();
            attempt();
        });
        onClick("btn_byup", [this] { switchRun(); });
        onClick("btn_close", [this] { leave(); });
        onClick("img_book", [this] { dialogs().showDialog(route::ItemDetail{ItemId::skillBook, false}); });
        helpOnClick(HelpTopic::helpskillUpdate);
        // Keeps the book count right when the bag changes for any reason. While hidden nothing is
        // painted, as onShow paints the books anew.
        model().events.bagChanged.connect(lifetime, [this] {
            if (isShown())
                paintBooks();
        });
    }

    void onShow(const Route& route) override {
        // Comes before skill_ is replaced: a run reads skill_ at each step, so one left going
        // would spend books on the newly opened skill.
        stopRun();
        levelledUp_ = false;
        skill_ = route.skill;
        paintProficiency();
        paintLevels();
        paintBooks();
        UICommon::loadExternalTexture(ui.image("img_skill"),
                                      row() ? fmt::format("res/skill/{}.png", row()->picindex) : "");
        // Tells the player when the stored points are more than the current level holds.
        if (skillProficiency(levelRow(), skill_.nowexp).overflows)
            toast(_TEXT("当前等级的技能点已满，点击升级刷新"));
    }

    // Null when the table lacks the skill; the name and picture are then left blank.
    const SkillRow* row() const { return cfg().cfg_skill.find(skill_.skillid); }
    const SkillExpRow* levelRow() const { return cfg().cfg_skill_exp.find(skill_.skilllv); }
    Whole books() const { return model().inventory.getItemCount(ItemId::skillBook); }

    void paintProficiency() const {
        const SkillProficiency shown = skillProficiency(levelRow(), skill_.nowexp);
        ui.setText("lbl_skill", fmt::format("LV.{} {}", skill_.skilllv, row() ? row()->sname : ""));
        ui.setText("lbl_exp", shown.label);
        // filled is a fraction, so 0.25 becomes 25 percent.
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
        // The next level is the row whose id is one higher. Where the table has no such row, its
        // heading is left out too.
        if (const SkillRow* next = cfg().cfg_skill.find(skill_.skillid + 1))
            describe("下一等级：", *next);
        ui.richText("pnl_skill").setRuns(std::move(runs));
    }

    void paintBooks() const {
        // Read once, so the colour of the cost and the number left agree. The cost of 1 is drawn
        // in shortColor when no book is owned.
        const Whole owned = books();
        ui.richText("pnl_book")
            .setRuns({RTE(_TEXT("消耗"), 25, UICommon::White),
                      RTE("1", 20, owned > 0 ? headingColor : shortColor),
                      RTE(_TEXT("本技能书来提升技能熟练度") + "\n", 25, UICommon::White),
                      RTE(_TEXT("剩余技能书：{1}", owned), 25, UICommon::White)});
    }

    void showAuto(bool on) {
        ui.setText("btn_byup", on ? _TEXT("暂停升级") : _TEXT("自动升级"));
        ui.button("btn_byup").setFace(on ? "res/ui/button/btn_102.png" : "res/ui/button/btn_111.png");
    }

    void stopRun() {
        run_.stop();
        showAuto(false);
    }

    void switchRun() {
        // One button does both: a press during a run stops it at once, while starting one asks the
        // player first.
        if (run_.running())
            return stopRun();
        confirm(_TEXT("自动升级技能"), _TEXT("是否进行自动技能升级？"), [this] { startRun(); });
    }

    // One attempt for each book owned now.
    void startRun() {
        showAuto(true);
        // The number of steps is fixed here: 12 books allow 12 attempts, and books gained later do
        // not add to it. With 0 books the lower bound still lets one attempt go out.
        run_.start(AutoRun::Steps<command::UpSkillLv>{
            .interval = autoInterval,
            .next = [this] { return command::UpSkillLv{skill_.nowsid}; },
            .onReply = [this](const command::UpSkillLv::Reply& result) { applyAttempt(result); },
            .mostSteps = static_cast<int>(std::clamp<Whole>(books(), 1, AutoRun::unlimited)),
            .onEnd =
                [this](RunEnd end) {
                    // Resets the button for a run that ends by itself, without stopRun. Only a
                    // refusal is announced.
                    showAuto(false);
                    if (end == RunEnd::refused)
                        toast(_TEXT("自动升级结束"));
                }});
    }

    void attempt() {
        ask(command::UpSkillLv{skill_.nowsid},
            [this](const command::UpSkillLv::Reply& result) { applyAttempt(result); });
    }

    void applyAttempt(const command::UpSkillLv::Reply& result) {
        // Level and proficiency are taken from the reply, not counted up here. Both are set before
        // levelUp, which passes the proficiency on to the hero.
        skill_.skilllv = result.level;
        skill_.nowexp = result.proficiency;
        paintBooks();
        if (result.levelledUp) {
            // A level gained ends the run even if steps and books remain; the player has to start
            // another for the next level.
            stopRun();
            levelUp(result.level);
            toast(_TEXT("升级成功，学会更残暴的技能"));
        } else {
            toast(_TEXT("熟练度的增加"), gainColor);
        }
        // Comes last, because levelUp changes the skill id from which the name is looked up.
        paintProficiency();
    }

    void levelUp(int level) {
        // The id differs from level to level while nowsid stays the same. Without this step the
        // name and both descriptions would remain those of the old level.
        skill_.skillid = skillIdAt(skill_.nowsid, level);
        // Remembered until the dialog is left, where it decides whether the equipment screen is
        // called back.
        levelledUp_ = true;
        // Brings the hero's own record up to date before the equipment screen redraws.
        model().hero.levelUpSkill(skill_.nowsid, level, skill_.nowexp);
        if (auto* screen = screens().find<EquipUI>())
            screen->refreshView2();
        paintLevels();
    }

    void leave() {
        // Stops the run before closing, so that no further attempts are sent from a closed dialog.
        stopRun();
        close();
        // The callback is made only if the screen is open and a level was gained since onShow.
        if (auto* screen = screens().find<EquipUI>(); screen && levelledUp_)
            screen->callBackSkillView();
    }

    LearnedSkill skill_;
    bool levelledUp_ = false;
    AutoRun run_{*this};
};

} // namespace

void addSkillUpgrade(DialogManager& dialogs) {
    dialogs.add<SkillUpgrade>();
}

} // namespace kestrel
