// The elite dungeon: three ladders of floor bosses, shown one floor at a time.
#include "contracts/GameUI.h"
#include "contracts/TextDialogs.h"
#include "contracts/guide.h"
#include "contracts/pve.h"
#include "core/TimeText.h"
#include "features/pve/BossScreen.h"
#include "features/pve/Commands.h"
#include "features/pve/Pve.h"
#include "features/pve/SweepReports.h"
#include "features/pve/TowerFloors.h"
#include "model/Model.h"
#include "model/battle/CreditPrize.h"
#include "model/battle/RoleAnimationConfig.h"
#include "ui/Animation.h"
#include "ui/BattleSheets.h"
#include "ui/Countdown.h"
#include "ui/Tabs.h"

namespace kestrel {
namespace {

constexpr double keeperSecondsPerFrame = 0.15;

// onShow() takes the opening reply and asks for the ranking and the player's progress. Each
// progress reply replaces progress_ whole and repaints; the arrows and tabs only move tid_ and
// tlv_ and repaint from what is already held.
class SkyTower final : public BossScreen<route::SkyTower> {
    using BossScreen::BossScreen;

    void create() override {
        loadLayout("res/ui/sky-tower.json");
        onClick("btn_help", [this] { contract<GuideContract>().showHelp(HelpTopic::helpTower); });
        onClick("btn_left", [this] { leftSkyBoss(); });
        onClick("btn_right", [this] { rightSkyBoss(); });
        onClick("btn_began", [this] { fightBoss({.type = BattleType::PVT, .mapId = tid_}); });
        // Decided at the click from the latest progress, by the same test that chose the button's
        // face.
        onClick("btn_saodang", [this] { progress_.canSweep() ? offerSweep() : offerReset(); });
        difficultyTabs_.wire(game, ui["tabs_difficulty"], {},
                             [this](int index) { switchDifficulty(index + 1); });
    }

    void onShow(const Route& opening) override {
        highestDifficulty_ = opening.reply[2].integer();
        closedText_ = opening.reply[3].text();
        getTowerInfo();
    }

    void getTowerInfo() {
        getRank();
        getMyInfo();
    }

    void getRank() {
        // Stores the names without painting them; they appear with the next paintFloor().
        ask(command::GetPvtRank{},
            [this](const command::GetPvtRank::Reply& reply) { firstClearers_ = reply.firstClearers; });
    }

    void getMyInfo() {
        ask(command::GetMyPvtInfo{}, [this](const command::GetMyPvtInfo::Reply& reply) {
            progress_ = reply.progress;
            showWait();
            paintSweepButton(progress_.canSweep());
            // Only the first reply chooses a floor. Later ones, after a fight or a sweep, leave
            // the player on the floor being viewed.
            if (tid_ == 0)
                goToFrontier(startingDifficulty());
            setBossInfo();
            // Bounded by the server's limit and by the number of difficulties, because frontier()
            // reads its array with at(), which throws beyond the third. Locks are only ever hidden
            // here, not put back.
            for (int difficulty = 1; difficulty <= highestDifficulty_ && difficulty <= towerDifficulties;
                 ++difficulty)
                if (isPlayable(difficulty))
                    ui.setVisible(fmt::format("Img_lock{}", difficulty), false);
        });
    }

    bool isPlayable(int difficulty) const {
        // Both sides must agree: the player has reached a floor, and the tables have floors for
        // the difficulty.
        return progress_.isOpen(difficulty) && topFloor(cfg(), difficulty) != 0;
    }

    // Takes the hardest playable difficulty. With 3 closed and 2 playable it gives 2; difficulty 1
    // is the fallback and is not tested.
    int startingDifficulty() const {
        int difficulty = towerDifficulties;
        while (difficulty > 1 && !isPlayable(difficulty))
            --difficulty;
        return difficulty;
    }

    void goToFrontier(int difficulty) {
        tlv_ = difficulty;
        // The frontier may lie beyond the tables: with frontier 2007 and top floor 2005, floor
        // 2005 is shown.
        tid_ = std::min(progress_.frontier(difficulty), topFloor(cfg(), difficulty));
    }

    void switchDifficulty(int difficulty) {
        // The tab moves only once the difficulty proves open.
        difficultyTabs_.show(tlv_ - 1);
        // The order decides which message is given: no floors in the tables, then not opened by
        // the server, then not yet reached by the player.
        if (topFloor(cfg(), difficulty) == 0)
            return toast(_TEXT("暂未开启"));
        if (difficulty > highestDifficulty_)
            return toast(closedText_);
        if (!progress_.isOpen(difficulty))
            return toast(_TEXT("您尚未开启本难度"));
        goToFrontier(difficulty);
        setBossInfo();
    }

    void leftSkyBoss() {
        // Floor numbers start at 1, so this also catches tid_ at 0, when no floor is chosen yet.
        if (floorNumberOf(tid_) <= 1)
            return toast(_TEXT("没有比当前Boss更低的Boss了"));
        --tid_;
        setBossInfo();
    }

    void rightSkyBoss() {
        if (floorNumberOf(tid_) >= floorsPerDifficulty)
            return toast(_TEXT("你已经看到了人生的巅峰(￣д￣;)"));
        ++tid_;
        setBossInfo();
    }

    void setBossInfo() {
        if (const TowerRow* floor = cfg().cfg_tower.find(tid_))
            paintFloor(*floor);
        ui.setVisible("btn_left", floorNumberOf(tid_) > 1);
        // Floor 0 would pass the number test alone, so having no floor is ruled out separately.
        ui.setVisible("btn_right", tid_ != 0 && floorNumberOf(tid_) < floorsPerDifficulty);
        difficultyTabs_.show(tlv_ - 1);
    }

    void paintFloor(const TowerRow& floor) {
        // With frontier 1005, floor 1006 is locked, while 1005 and those below it are open unless
        // they are in today's list.
        const bool locked = tid_ > progress_.frontier(tlv_);
        const bool open = !locked && !progress_.checkIsOver(tid_);
        ui.setVisible("btn_began", open);
        ui.setText("lbl_over", _TEXT(locked ? "需先挑战上层" : "今日已挑战")).setVisible(!open);

        ui.setText("lbl_bosszhanli", _TEXT("BOSS战力:{1}", floor.zhanli));
        ui.setText("Label_name", _TEXT("{1}层首领", floorNumberOf(tid_)));
        ui.setText("lbl_bossname", floor.name);
        ui.setText("lbl_char", floor.tips);
        ui.setText("lbl_skill", skillText(cfg(), floor));
        ui.setText("lbl_award", awardText(cfg(), floor));
        // A floor without an entry gets an empty name from operator[], which makes lbl_nobody
        // show.
        ui.setText("lbl_name", firstClearers_[tid_]);
        ui.setVisible("lbl_nobody", firstClearers_[tid_].empty());
        ui.setText("lbl_flood", _TEXT("{1} 第{2}层", difficultyText(floor.tlv), floorNumberOf(tid_)));
        showKeeper(floor);
    }

    // The floor's boss idles in the gate, so that every floor shows its own.
    void showKeeper(const TowerRow& floor) {
        Image& keeper = ui.image("img_keeper");
        // The widget is reused for every floor, so the previous boss's endless animation has to
        // end before the new one starts.
        keeper.stopAllActions();
        const BattleSheets sheets(keeper.assets(), config());
        const BattleSheet sheet = sheets.unit("role_" + RoleAnimationConfig::getAniIndex(floor.pic));
        keeper.setVisible(sheet.exists());
        if (!sheet.exists())
            return;
        std::vector<SpriteFrame> idle = sheet.frames("idle");
        // The first frame is taken before the vector is moved into the animation.
        keeper.setFrame(idle.front());
        keeper.run(act::forever(act::animate(std::move(idle), keeperSecondsPerFrame)));
    }

    // What the server says is left of the wait, reckoned from when it said so.
    void showWait() {
        const bool waiting = progress_.wait >= 0;
        ui.setVisible("pnl_time", waiting);
        // Stopping matters when a new reply has no wait: a countdown from an earlier reply could
        // otherwise go on. A wait of 0 still counts as waiting and goes through the countdown.
        if (!waiting)
            return waitCountdown_.stop();
        waitCountdown_.start(
            ui.label("lbl_time"), static_cast<double>(progress_.wait),
            [](double seconds) { return UICommon::timeFormatNumber(seconds); },
            [this] { ui.setVisible("pnl_time", false); });
    }

    void finishFight(bool won) override {
        // After a win at the frontier the view steps up at once: from 1005 to 1006, which is
        // painted as locked until getTowerInfo() brings the new frontier. A win on a lower floor,
        // or on floor 12, stays where it is.
        if (won && tid_ == progress_.frontier(tlv_) && floorNumberOf(tid_) < floorsPerDifficulty)
            rightSkyBoss();
        getTowerInfo();
    }

    void paintSweepButton(bool sweeps) {
        ui.button("btn_saodang")
            .setFace(sweeps ? "res/ui/button/btn_110.png" : "res/ui/button/btn_111.png")
            .setTitle(_TEXT(sweeps ? "扫荡" : "重置"));
    }

    void offerSweep() {
        confirm(_TEXT("精英副本扫荡"), _TEXT("扫荡所有的首领,是否继续?"), [this] { saodangAll(); });
    }

    void offerReset() {
        const int resets = progress_.resets;
        // With 2 resets used and 2 allowed by the VIP row, the player is refused before anything
        // is asked.
        if (resets >= user().vipRow().pvt)
            return toast(_TEXT("vip不足，请前往充值提高vip等级"));
        if (user().vip == 0)
            return;
        // The count of resets already used is sent along, as it stood at the click.
        ask(command::Refreshpvt{resets}, [this](const Done&) {
            paintSweepButton(true);
            getMyInfo();
        });
    }

    void saodangAll() {
        // An empty report puts up the waiting line at once; the answer, or the refusal's text,
        // then replaces it.
        showReport({});
        const auto swept = [this](const command::PvtQuickAll::Reply& reply) {
            // The floors are copied into the deferred step, which runs after the reply has gone
            // out of scope.
            after(0, [this, floors = reply.floors] {
                onSaodangAll(floors);
                getTowerInfo();
                // Experience, gold, stones and diamonds come with the record.
                contract<GameUI>().loadUinfo();
            });
        };
        const auto refused = [this](const Value& payload) {
            after(0, [this, text = payload.message()] {
                showReport({plainMessage(text + "\n")});
                getTowerInfo();
            });
        };
        ask(command::PvtQuickAll{}, swept, {.onRefused = refused});
    }

    void onSaodangAll(const std::vector<FloorSweep>& floors) {
        std::vector<Runs> batches;
        for (const FloorSweep& floor : floors) {
            // Equipment and known items are the only parts credited here. knownItems() also feeds
            // the report, so what is told matches what is added.
            creditPrize(model().inventory, {.equip = floor.prize.equip, .items = floor.knownItems(cfg())});
            batches.push_back(floor.report(cfg()));
        }
        // Three floors make four batches here, and showReport() puts its waiting line in front as
        // the fifth.
        batches.push_back(plainMessage(_TEXT("so easy~\n")));
        showReport(std::move(batches), _TEXT("懒得看了"));
    }

    void showReport(std::vector<Runs> batches, std::string okText = {}) {
        batches.insert(batches.begin(), plainMessage(_TEXT("正在扫荡中,请稍了个后...\n")));
        // Closing by name first lets each call replace the report before it.
        dialogs().closeDialog(route::InfoDialogDelay::name);
        dialogs().showDialog(route::InfoDialogDelay{
            .title = _TEXT("精英副本扫荡"), .batches = std::move(batches), .okText = std::move(okText)});
    }

    // What the server has opened, and what it says of the rest.
    int highestDifficulty_ = 1;
    // Shown when a tab above highestDifficulty_ is pressed.
    std::string closedText_;
    // The floor and the difficulty on show; no floor until the first progress arrives.
    int tid_ = 0;
    // Counts from 1 while the tabs count from 0, hence the - 1 and + 1 wherever the two meet.
    int tlv_ = 1;
    Tabs difficultyTabs_;
    // Starts with an empty progress, in which no difficulty is open, until getMyInfo() is
    // answered.
    TowerProgress progress_;
    Countdown waitCountdown_{game};
    std::map<int, std::string> firstClearers_;
};

} // namespace

void addSkyTower(ScreenManager& screens) {
    screens.add<SkyTower>();
}

} // namespace kestrel
