// The level milestones, one card at a time: the next level gift with its claim, or the next feature to unlock
// with the time the player needs to reach its level.
#include "contracts/battle.h"
#include "contracts/growth.h"
#include "contracts/shell.h"
#include "core/TimeText.h"
#include "features/growth/Growth.h"
#include "features/growth/GrowthCommands.h"
#include "features/growth/LevelGiftCards.h"
#include "model/LevelMilestones.h"
#include "model/Model.h"
#include "ui/Toolkit.h"

#include <algorithm>

namespace kestrel {
namespace {

// Gift rows set just level and gift; the other fields serve the feature card, as a gift's look
// comes from its rewards.
struct Milestone {
    int level;
    bool gift;
    const char* name = "";
    const char* tip = "";
    int picture = 0;
    float scale = 1;
};

// Names and tips go through _TEXT when the card is drawn, not here.
constexpr Milestone unlocks[] = {
    {5, false, "坐骑", "坐骑能大幅提升你的战力，进阶后的坐骑更是你战胜BOSS的强力助手", 204, 0.85F},
    {10, false, "公会", "公会不但能让你找到组织，还有更多有趣好玩的玩法", 224, 0.85F},
    {15, false, "佣兵", "佣兵可以与你一起参与战斗，通过勋章祈祷可以大幅提高佣兵的战力", 67, 1},
    {18, false, "竞技场", "在竞技场保持高排名，可以获得大量用来兑换最强双属性神器的声望", 202, 0.85F},
    {20, false, "国家", "一朝天子一朝臣，只有真正的强者才能坐稳皇帝的宝座", 200, 0.5F},
    {23, false, "佣兵试炼", "完成佣兵试炼，每天获得坐骑进阶石，勋章牌和技能书", 204, 0.85F},
    {25, false, "打造", "用熔炼值兑换材料并与其他人交换，来打造自己需要的装备和神器", 201, 0.95F},
    {30, false, "黑暗之塔", "探索黑暗之塔可以发现大量宝藏", 205, 0.95F},
    {35, false, "精英副本", "精英副本的BOSS会掉落可以合成套装的三色精石", 205, 0.95F},
};

// The unlocks and the gifts by level: rows 1 to 23.
const std::vector<Milestone>& milestoneRows() {
    // Built on the first call, so lastRow, set at start-up, already finds the table filled.
    static const std::vector<Milestone> rows = [] {
        std::vector<Milestone> all(std::begin(unlocks), std::end(unlocks));
        for (const int level : milestones::giftLevels)
            all.push_back({level, true});
        // onShow and openOnFeatures stop at the first row that fits, so the levels must ascend for
        // that row to be the nearest one.
        std::ranges::sort(all, {}, &Milestone::level);
        return all;
    }();
    return rows;
}

const int lastRow = static_cast<int>(milestoneRows().size());

// Rows count from 1, so row 1 is index 0. Row 0 or a row past lastRow makes at() throw.
const Milestone& rowAt(int row) {
    return milestoneRows().at(static_cast<std::size_t>(row - 1));
}

// What the step button does, each with its look.
enum class Mode { waiting = 0, claim = 1, comingSoon = 2, skip = 3 };

struct ModeLook {
    const char* face;
    const char* title;
};

// Indexed by the value of Mode: the order here must match the enum, and a new mode needs its entry
// at the same place.
constexpr ModeLook modeLooks[] = {
    {"res/ui/theme/button-plain-disabled.png", "未达成"},
    {"res/ui/theme/button-main.png", "领取"},
    {"res/ui/theme/button-plain-disabled.png", "即将开放"},
    {"res/ui/theme/button-plain.png", "跳过"},
};

// Shows one row of the table at a time. row_ says which, mode_ what the button does, and claimed_
// with reachable_ whether a gift is still to be had. Each step goes through goToRow, which either
// draws the next card or ends the series.
class NewFeatures final : public Dialog<route::NewFeatures> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/new_features.json");
        onClick("btn_close", [this] { leave(); });
        onClick("btn_go", [this] { press(); });
    }

    void onShow(const Route& opening) override {
        if (!opening.gifts)
            return openOnFeatures();
        claimed_ = opening.gifts->claimed;
        reachable_ = opening.gifts->reachable;
        // Three claimed of five reachable means that the fourth gift waits. The search then starts
        // from that gift's level; otherwise it starts from the player's level.
        const bool giftWaits = claimed_ < reachable_;
        // Gifts count from 1, hence the + 1; 0 stands for no gift left.
        const int nextGiftLevel = claimed_ < milestones::giftCount ? milestones::giftLevel(claimed_ + 1) : 0;
        const int reference = giftWaits ? nextGiftLevel : user().ulv;
        // With the player at level 12, no gift waiting and the next gift at level 20, the unlocks
        // at 5 and 10 are passed over and the one at 15 is shown, as it comes before the gift. A
        // gift that waits can be claimed at once just when its row has exactly the reference
        // level.
        for (int row = 1; row <= lastRow; ++row) {
            const Milestone& milestone = rowAt(row);
            const bool waitingGift = milestone.gift && giftWaits && milestone.level >= reference;
            const bool nextGift =
                milestone.gift && !giftWaits && nextGiftLevel > 0 && milestone.level >= nextGiftLevel;
            if (waitingGift || nextGift)
                return showGift(row, opening.gifts->next, waitingGift && milestone.level == reference);
            if (!milestone.gift && milestone.level > reference)
                return showFeature(row);
        }
        close();
    }

    void openOnFeatures() {
        // Opened without gift data, the gifts count as all claimed. The equal numbers also make
        // leave report that no gift waits.
        claimed_ = reachable_ = milestones::giftCount;
        for (int row = 1; row <= lastRow; ++row)
            if (!rowAt(row).gift && rowAt(row).level > user().ulv)
                return showFeature(row);
        close();
    }

    void showFeature(int row) {
        row_ = row;
        const Milestone& feature = rowAt(row);
        ui.setVisible("item_img", false);
        ui.setVisible("img_btn", true);
        ui.image("img_btn")
            .setPicture(fmt::format("res/ui/button/btn_{}.png", feature.picture))
            .setScale(feature.scale);
        ui.setText("lbl_lv", _TEXT("{1}级", feature.level));
        ui.setText("lbl_time", timeToReach(feature.level));
        ui.setText("lbl_features", _TEXT(feature.name)).setColor(UICommon::Gold);
        ui.setText("lbl_tip", _TEXT(feature.tip));
        // A feature at or below the player's level can be stepped past; a higher one is announced
        // as still to come.
        setMode(feature.level <= user().ulv ? Mode::skip : Mode::comingSoon);
    }

    void showGift(int row, const std::vector<RewardEntry>& rewards, bool claimable) {
        row_ = row;
        ui.setVisible("img_btn", false);
        ui.setVisible("item_img", true);
        // Kept for claim, which relies on this answer and not on the rewards in its own reply.
        holdsVipPoints_ = drawGiftRewards(
            game, ui, rewards,
            {.nameLabel = "lbl_features", .nameColor = UICommon::Gold, .showsVipPicture = true});
        ui.setText("lbl_tip", "");
        // The level shown follows the number of gifts claimed, not the row; the row's own level
        // serves once all gifts are claimed.
        const int level =
            claimed_ < milestones::giftCount ? milestones::giftLevel(claimed_ + 1) : rowAt(row).level;
        ui.setText("lbl_lv", _TEXT("{1}级", level));
        ui.setText("lbl_time", timeToReach(level));
        setMode(claimable ? Mode::claim : Mode::waiting);
    }

    // At the idle battles' present pace.
    std::string timeToReach(int level) const {
        const BattleUI* battle = screens().find<BattleUI>();
        const std::optional<StatisticsData> pace = battle ? battle->battleStatisticsData() : std::nullopt;
        // No battle screen, no statistics yet or no experience gained: there is no pace to divide
        // by, so the text says that it is being worked out.
        if (!pace || pace->expPerHour <= 0)
            return _TEXT("正在计算中");
        const Whole target = cfg().cfg_userlv.orBlank(level).allexp;
        if (target <= user().uexp)
            return _TEXT("已达到");
        // The missing experience over the hourly pace, in seconds: 5000 missing at 2000 an hour is
        // 5000 * 3600 / 2000 = 9000, or two and a half hours. The cast comes first, so the product
        // is not computed in whole numbers, and a pace below 1 counts as 1.
        return UICommon::timeFormatMin(static_cast<double>(target - user().uexp) * 3600 /
                                       std::max(1.0, pace->expPerHour));
    }

    // Sets the state and the look together, so that what press does matches what the button says.
    void setMode(Mode mode) {
        mode_ = mode;
        const ModeLook& look = modeLooks[static_cast<int>(mode)];
        ui.button("btn_go").setFace(look.face).setTitle(_TEXT(look.title));
    }

    // Waiting swallows the tap. It is the mode of a gift not yet reached and also the lock while a
    // request runs, so a second tap sends nothing.
    void press() {
        if (mode_ == Mode::claim)
            return claim();
        if (mode_ == Mode::waiting)
            return;
        if (row_ == lastRow) {
            setMode(Mode::waiting);
            return endForGood();
        }
        // Compared again at the tap, not taken from mode_: a player who gained the level while the
        // card was open can step on.
        if (rowAt(row_).level > user().ulv)
            return;
        // Saved before the lock goes on, so that goToRow can put the button back if its request
        // fails.
        const Mode before = mode_;
        setMode(Mode::waiting);
        goToRow(row_ + 1, before);
    }

    // Locks the button before asking, so one gift is not claimed twice by a double tap; a failure
    // makes it claimable again.
    void claim() {
        setMode(Mode::waiting);
        ask(command::GetAct9Award{},
            [this](const command::GetAct9Award::Reply&) {
                // Must come before goToRow, whose next card overwrites holdsVipPoints_.
                creditVipPoints(game, holdsVipPoints_);
                // Counted here without asking the server again; the next card's level and the
                // notice given by leave both read it.
                ++claimed_;
                goToRow(row_ + 1, Mode::waiting);
            },
            {.onFailure = [this] { setMode(Mode::claim); }});
    }

    // Where the next row cannot be had, the card stays as it was, with its button.
    void goToRow(int row, Mode before) {
        // A feature is drawn from the table at once, while a gift's contents must first be asked
        // for. After a claim, before is waiting, so a failed request here does not offer the same
        // gift again.
        if (row > lastRow)
            return endForGood();
        if (!rowAt(row).gift)
            return showFeature(row);
        ask(command::LevelGiftsInfo{},
            [this, row](const LevelGiftState& gifts) {
                showGift(row, gifts.next, rowAt(row).level <= user().ulv);
            },
            {.onFailure = [this, before] { setMode(before); }});
    }

    // Reached when no row is left to show. The main page may not be there, hence the test.
    void endForGood() {
        if (MainUI* mainPage = screens().find<MainUI>())
            mainPage->DelectBtnFree();
        close();
    }

    // Tells the main page whether a gift still waits: with 3 claimed of 4 reachable it does, and
    // after one more claim it does not.
    void leave() {
        if (MainUI* mainPage = screens().find<MainUI>())
            mainPage->freeEffect(claimed_ < reachable_);
        close();
    }

    // Numbers of gifts, not levels or rows; a gift waits while claimed_ is below reachable_.
    int claimed_ = 0;
    int reachable_ = 0;
    int row_ = 1;
    Mode mode_ = Mode::waiting;
    bool holdsVipPoints_ = false;
};

} // namespace

void addNewFeatures(DialogManager& dialogs) {
    dialogs.add<NewFeatures>();
}

} // namespace kestrel
