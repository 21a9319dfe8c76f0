// The character screen: equipment, skills or mount above, and the hero's attributes below all three.
#include "contracts/GameUI.h"
#include "contracts/battle.h"
#include "contracts/equipment.h"
#include "contracts/events.h"
#include "contracts/mount.h"
#include "contracts/shell.h"
#include "contracts/social.h"
#include "features/equipment/Equipment.h"
#include "features/equipment/SkillView.h"
#include "model/Appearance.h"
#include "model/Model.h"
#include "ui/AttributePanel.h"
#include "ui/SlotRing.h"
#include "ui/Tabs.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

constexpr UICommon::AttributeLabels heroLabels{"lbl_hp",   "lbl_mp",   "lbl_pdmg", "lbl_mdmg",
                                               "lbl_pdef", "lbl_mdef", "lbl_cc",   "lbl_dodge"};
// Below this level, a rise in power points the player to the map boss.
constexpr int bossHintsEndAt = 9;
constexpr int mountRankingEvent = 5;

// Every job other than leader and mage gets picture 40.
std::string jobPennant(int job) {
    const int number = job == JobId::leader ? 42 : job == JobId::mage ? 41 : 40;
    return fmt::format("res/ui/images2/img_{}.png", number);
}

// Stage 0 means on foot, as placeFigure passes it for a hero who is not riding. Stages 1 to 8 use
// {330, 22}; from 9 on, y is 32 less.
Point figurePosition(int mountStage) {
    constexpr int firstWingedStage = 9;
    if (mountStage == 0)
        return {320, 18};
    return mountStage >= firstWingedStage ? Point{330, -10} : Point{330, 22};
}

// The screen keeps one open page in page_, which turnTo changes together with the tab row. Other
// features reach it through EquipUI, mostly to have parts redrawn after the model has changed.
// create fills slots_, skills_ and mount_, which the other methods dereference without a check.
class EquipScreen final : public Screen<route::EquipUI>, public EquipUI {
public:
    using Screen::Screen;

private:
    // In the order of the tab row.
    enum class Page { equipment, skills, mount };

    void create() override {
        loadLayout("res/ui/equip.json");
        const Callback onChange = [this] { redraw(); };
        slots_.emplace(game, ui["pnl_slots"]).create();
        skills_.emplace(game, ui["skills"], onChange).create();
        mount_ = contract<MountContract>().createPage(ui["horse"], onChange);

        // The row's index is cast straight to Page, so the three nodes have to stand in the order
        // of the enum.
        tabs_.wire(game, ui["tabs_pages"], {&ui["equips"], &ui["skills"], &ui["horse"]},
                   [this](int index) { pageTabTapped(static_cast<Page>(index)); });
        onClick("btn_more_detail", [this] { dialogs().showDialog(route::PlayerDetail{}); });
        onClick("btn_activity5", [this] { openMountRanking(); });
        // A mercenary's wear is ignored here. For the hero, paintHero runs first, as an argument
        // of the call, so the ring is repainted before XiLianGuid gets the order and the change in
        // power.
        model().events.wearDone.connect(lifetime, [this](const WearOrder& order) {
            if (order.forHero())
                slots_->XiLianGuid(order, paintHero());
        });

        ui.image("icon_job").setPicture(getUserJobIcon(user().ujob));
        ui.image("icon_job_1").setPicture(jobPennant(user().ujob));
        ui.image("img_job").setPicture(getUserImg(user().ujob, user().usex));
        turnTo(Page::equipment);
    }

    void onShow(const Route& route) override {
        redraw();
        // A route to the mount still has to pass the level check; if that refuses, the page open
        // before stays.
        if (route.page == Route::Page::mount)
            enterMountView();
        else
            turnTo(Page::equipment);
    }

    // Pages

    void turnTo(Page page) {
        page_ = page;
        tabs_.show(static_cast<int>(page));
    }

    // The tab moves only once its page opens, and a page already open is not loaded again.
    void pageTabTapped(Page page) {
        // Keeps the row on the page still open, because the mount may refuse. A tap on it below
        // the required level leaves page_ and the row as they were and only brings the toast.
        tabs_.show(static_cast<int>(page_));
        if (page == page_)
            return;
        // The guide mark on the mount's tab is removed only if the page has opened, so a refused
        // tap leaves it in place.
        if (page == Page::equipment)
            turnTo(Page::equipment);
        else if (page == Page::skills)
            callBackSkillView();
        else if (enterMountView())
            removeGuideIcon("horse");
    }

    // Also called from outside through EquipUI, so it turns the tab itself. It reloads the skills
    // even if their page is open already, unlike a tap on the tab.
    void callBackSkillView() override {
        turnTo(Page::skills);
        skills_->reload();
    }

    // The level is checked before anything changes, so a refusal neither turns the page nor loads
    // the mount. The result tells pageTabTapped whether the page opened.
    bool enterMountView() {
        if (user().ulv < ConfigData::cfg_playlv.horse) {
            mount_->toastLocked();
            return false;
        }
        turnTo(Page::mount);
        mount_->reload();
        return true;
    }

    // Drawing

    void refreshUI() override { paintHero(); }
    // Beyond what refreshUI repaints, this covers the skills, the figure and the button of the
    // mount ranking.
    void refreshView2() override { redraw(); }

    // With false the screen is redrawn at once from the model. With true only the mount is painted
    // now; the rest waits for the reply, which has to be in the model before redraw shows the
    // power and notes its change.
    void refreshView(bool rereadPower) override {
        if (!rereadPower)
            return redraw();
        mount_->paint();
        sendCommand("getZhanli", {}, [this](const Value& reply) {
            model().hero.applyGetZhanli(reply);
            redraw();
        });
    }

    // The figure is rebuilt here and not in paintHero, so a refresh of the numbers alone does not
    // create a new preview.
    void redraw() {
        ui.setVisible("btn_activity5", model().eventMarkers.has(Marker::mountRankingEvent));
        skills_->paint();
        placeFigure();
        paintHero();
    }

    // Returns how the power has changed.
    Whole paintHero() {
        const User& player = user();
        slots_->show(heroWearer);
        UICommon::showPanelProps(ui, model().hero.getPanelPropsOfUser(), heroLabels);
        mount_->paint();
        ui.setText("lbl_power", _TEXT("战力:{1}", player.zhanli));
        ui.setText("lbl_name", fmt::format("Lv.{} {}", player.ulv, player.uname));

        // Noted once for each painting and kept, since both the hint and the caller need it. A
        // rise at level 8 points to the boss; a rise at level 9, or a fall at any level, does not.
        const Whole powerChange = model().hero.notePower();
        if (powerChange > 0 && player.ulv < bossHintsEndAt)
            pointToBoss();
        return powerChange;
    }

    void placeFigure() {
        const User& player = user();
        // An owned mount counts only while it is ridden; otherwise the stage is 0 and the hero
        // stands on foot.
        const int mountStage = player.OnHorse ? player.userHorse.hlv : 0;
        Node& panel = ui["Panel_66"];
        // Without this, each redraw would add another figure on top of the last.
        panel.removeAllChildren();
        panel.addChild(contract<BattleContract>().createHeroPreview({player.ujob, player.usex, mountStage}))
            .setScale(0.6F)
            .setPosition(figurePosition(mountStage));
    }

    // The bar and the battle screen may each be absent, so they are tested separately and one hint
    // can appear without the other.
    void pointToBoss() {
        if (MainBtn* bar = contract<GameUI>().mainBtn())
            bar->setGuideIcon("battle");
        if (auto* idlePage = screens().find<BattleUI>())
            idlePage->showChallengeBoss();
    }

    void openMountRanking() {
        // Once a reply has told that the event is over, later taps get the toast without asking
        // again.
        if (contract<EquipmentContract>().mountRankingIsOver)
            return toast(_TEXT("活动结束"));
        // Asked in a reply, which may come when this screen is gone.
        const auto stillRunning = [&equipment = contract<EquipmentContract>(),
                                   &messages = messages()](const Value& reply) {
            // Exactly 0 seconds already counts as over: the flag is set, the message shown and the
            // event kept from opening.
            const double secondsLeft = reply[3].number();
            if (secondsLeft > 0)
                return true;
            // Kept in the contract and not in the screen, so the answer outlasts this screen.
            equipment.mountRankingIsOver = true;
            messages.show(_TEXT("活动结束"));
            return false;
        };
        contract<EventContract>().openEvent(mountRankingEvent, {.opens = stillRunning});
    }

    // Guides

    Node& getWeaponSlotButton() override { return slots_->slotButton(EquipType::weapon); }

    // An unknown mark gives null, which setGuideIcon tests before it reads the button's size.
    Node* buttonOfMark(std::string_view mark) const {
        if (mark == "horse")
            return &ui["btn_horse"];
        if (mark == "horseUp")
            return &ui["btn_upgrade"];
        return mark == "riding" ? &ui["btn_hide"] : nullptr;
    }

    // The mark is placed in proportion to the button, near the right edge. A button of 100 by 50
    // gets it at {90, 45}, or at {90, 5} for "horseUp".
    void setGuideIcon(std::string_view mark) override {
        if (Node* button = buttonOfMark(mark))
            UICommon::showGuidIcon(*button).setPosition(
                {button->width() * 0.9F, button->height() * (mark == "horseUp" ? 0.1F : 0.9F)});
    }

    bool checkGuideIcon(std::string_view mark) override { return UICommon::hasGuideMark(buttonOfMark(mark)); }

    void removeGuideIcon(std::string_view mark) override { UICommon::removeGuideMark(buttonOfMark(mark)); }

    Page page_ = Page::equipment;
    Tabs tabs_;
    std::optional<SlotRing> slots_;
    std::optional<SkillView> skills_;
    std::unique_ptr<MountPage> mount_;
};

} // namespace

void addEquipUI(ScreenManager& screens) {
    screens.add<EquipScreen>();
}

} // namespace kestrel
