// The growth tasks: each with its reward, claimed when done or led to the place where it is done, and a bonus
// at the top for the number of tasks done.
#include "contracts/gifts.h"
#include "contracts/growth.h"
#include "contracts/shell.h"
#include "engine/base/Strings.h"
#include "features/growth/Growth.h"
#include "features/growth/GrowthCommands.h"
#include "features/growth/RewardWords.h"
#include "model/Model.h"
#include "ui/EmptyList.h"
#include "ui/Rewards.h"
#include "ui/Shortcuts.h"
#include "ui/Toolkit.h"

#include <algorithm>

namespace kestrel {
namespace {

// The task of this kind fills the bonus line at the top and is kept out of the list.
constexpr int bonusKind = 13;
constexpr float rewardTextSize = 20;
constexpr Rgb diamondNameColor = UICommon::Purple;
constexpr Rgb itemNameColor = UICommon::Blue3;
constexpr Rgb countColor = UICommon::Green;

// Where a task's go button leads, by its kind, and whether the task list stays open under it.
struct TaskPlace {
    int kind;
    Shortcut place;
    bool staysOpen;
};

// A kind that is not listed has no place to go, and its go button does nothing.
constexpr TaskPlace taskPlaces[] = {
    {2, Shortcut::mapList, false},     {3, Shortcut::shop, false},    {4, Shortcut::club, false},
    {5, Shortcut::topUp, true},        {6, Shortcut::topUp, true},    {9, Shortcut::mountAdvancement, true},
    {10, Shortcut::medalPrayer, true}, {11, Shortcut::mining, false},
};

// Points into the constant table, so the result stays valid; null for a kind without a place, such
// as 7.
const TaskPlace* placeOf(int kind) {
    const auto* found = std::ranges::find(taskPlaces, kind, &TaskPlace::kind);
    return found == std::end(taskPlaces) ? nullptr : found;
}

// Claimable first, then open, then not yet done; the higher gid first within each.
std::vector<GiftRecord> tasksInOrder(std::vector<GiftRecord> records) {
    // The records come by value, so erasing and sorting leave the caller's list as it was.
    std::erase_if(records, [](const GiftRecord& record) { return record.kind() != GiftKind::growthTask; });
    std::ranges::sort(records, [](const GiftRecord& a, const GiftRecord& b) {
        // Relies on the numeric order of the states, the highest being claimable. Claimable tasks
        // 5 and 9 and an undone task 12 come out as 9, 5, 12.
        return a.stat != b.stat ? a.stat > b.stat : a.gid > b.gid;
    });
    return records;
}

// A name and its count sign, which a line never parts.
std::string nameBeforeCount(const std::string& name) {
    constexpr std::string_view noBreakSpace = "\u00A0";
    std::string text = _TEXT("{1}*", name);
    // Just a blank that the wording puts after the name is replaced. In "Gold Bar *" the last
    // blank is at 8, the length of the name, and becomes unbreakable; in "Gold Bar*" it is at 4,
    // inside the name, and stays.
    if (const std::size_t blank = text.rfind(' '); blank != std::string::npos && blank >= name.size())
        text.replace(blank, 1, noBreakSpace);
    return text;
}

// An id that no table knows is left out, count and all.
Runs rewardLine(const ConfigData& cfg, const std::vector<RewardEntry>& rewards) {
    Runs runs;
    // Called once an entry is known to have words, so an entry left out leaves no stray separator,
    // and none comes before the first.
    const auto separate = [&runs] {
        if (!runs.empty())
            runs.push_back(RTE(_TEXT("、"), rewardTextSize, itemNameColor));
    };
    for (const RewardEntry& reward : rewards) {
        if (reward.itemid <= 0)
            continue;
        if (reward.equip) {
            if (const auto words = pieceWords(cfg, *reward.equip, cappedRewardLevel)) {
                separate();
                runs.push_back(RTE(pieceName(*words), rewardTextSize, words->color));
            }
            continue;
        }
        const std::string name = knownItemName(cfg, reward.itemid);
        if (name.empty())
            continue;
        separate();
        const Rgb nameColor = reward.itemid == ItemId::diamonds ? diamondNameColor : itemNameColor;
        // Name and count are separate runs, as each has its own colour.
        runs.push_back(RTE(nameBeforeCount(name), rewardTextSize, nameColor));
        runs.push_back(RTE(std::to_string(reward.count), rewardTextSize, countColor));
    }
    return runs;
}

std::string bonusText(const ConfigData& cfg, const std::vector<RewardEntry>& rewards) {
    std::vector<std::string> parts;
    for (const RewardEntry& reward : rewards) {
        if (reward.itemid <= 0)
            continue;
        if (!reward.equip) {
            if (const std::string name = knownItemName(cfg, reward.itemid); !name.empty())
                parts.push_back(UICommon::countedName(name, reward.count));
        } else if (const auto words = pieceWords(cfg, *reward.equip, std::nullopt)) {
            // Put at the front, so equipment precedes the items and a later piece an earlier one:
            // item A, piece P, piece Q read as Q, P, A. No level cap applies, and the sockets are
            // not mentioned.
            parts.insert(parts.begin(), _TEXT("{1}级{2}{3}", words->level, words->quality, words->slot));
        }
    }
    return join(parts, _TEXT("、"));
}

// Shows the tasks from the route at first and from the reply after each claim, both through
// showTasks. The bonus button is wired once, so its gid and state are kept in fields, while each
// task row carries its own gid.
class TaskGrow final : public Dialog<route::TaskGrow> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/task_grow.json");
        onClick("btn_close", [this] { leave(); });
        onClick("btn_get", [this] { claimBonus(); });
    }

    void onShow(const Route& opening) override {
        // Set before the drawing, as both the progress label and the bonus line read the counts.
        counts_ = opening.counts;
        showTasks(opening.records);
    }

    void showTasks(const std::vector<GiftRecord>& records) {
        ui.setText("lbl_taskNum", _TEXT("已完成{1}/{2}", counts_.now, counts_.all));
        std::vector<GiftRecord> tasks = tasksInOrder(records);
        for (const GiftRecord& task : tasks)
            if (task.taskKind() == bonusKind)
                showBonus(task);
        // Removed before the rows are made and the emptiness is judged, so a lone bonus still
        // counts as an empty list.
        std::erase_if(tasks, [](const GiftRecord& task) { return task.taskKind() == bonusKind; });
        ListView& list = ui.list("list_task");
        list.showRows(tasks, [this](Node& row, const GiftRecord& task) { paintTask(row, task); });
        showWhetherEmpty(ui, tasks.empty());
    }

    void showBonus(const GiftRecord& bonus) {
        // Kept for claimBonus, as the button's handler knows nothing of the record.
        bonusGid_ = bonus.gid;
        bonusClaimable_ = bonus.isClaimable();
        UICommon::setClaimState(ui.button("btn_get"), bonusClaimable_ ? UICommon::ClaimState::claimable
                                                                      : UICommon::ClaimState::notReached);
        // Not reached, it looks so, and a tap still says why.
        ui.button("btn_get").setEnabled(true).setLooksDisabled(!bonusClaimable_);
        // The number of tasks asked for is the total of the progress label, not a field of the
        // bonus record.
        ui.setText("lbl_nextTask",
                   _TEXT("完成{1}个任务可额外领取：{2}", counts_.all, bonusText(cfg(), bonus.gift)));
    }

    void paintTask(const WidgetDelegate& row, const GiftRecord& task) {
        UICommon::loadExternalTexture(row.image("img_task"), fmt::format("res/item/gift{}.png", task.pindex));
        row.setText("lbl_taskName", task.name);
        RichText& rewards = row.richText("pnl_gift");
        rewards.setRuns(rewardLine(cfg(), task.gift));
        // Each widget tests for its own state, so no two of the three show at once.
        row.setVisible("lbl_state", task.stat == GiftStat::notDone);
        row.setVisible("btn_go", task.stat == GiftStat::goTo);
        row.setVisible("btn_get", task.stat == GiftStat::claimable);
        // The gid and the kind are copied, since task belongs to a list that is gone by the time
        // of a tap.
        onClick(row["btn_get"], [this, gid = task.gid] { claim(gid); });
        onClick(row["btn_go"], [this, kind = task.taskKind()] { goTo(kind); });
    }

    // The button stays enabled when the bonus is not reached, so the refusal has to happen here,
    // before any request.
    void claimBonus() {
        if (!bonusClaimable_)
            return toast(_TEXT("未达成"));
        claim(bonusGid_);
    }

    // Serves the task rows and the bonus alike. With a fresh list in the reply, everything is
    // redrawn from it; without one, the old rows stay and the reason is shown. What was granted is
    // announced in both cases.
    void claim(int gid) {
        ask(command::GetGiftNew{gid}, [this](const command::GetGiftNew::Reply& reply) {
            toast(_TEXT("领取成功"));
            if (reply.list) {
                // Before showTasks, which writes these counts into the labels.
                counts_ = reply.list->taskCounts;
                showTasks(reply.list->records);
            } else {
                toast(reply.listRefusal);
            }
            for (const RewardEntry& reward : reply.granted)
                announce(reward);
        });
    }

    // Already credited: only the words remain.
    void announce(const RewardEntry& reward) {
        if (reward.itemid <= 0)
            return;
        if (!reward.equip) {
            const std::string name = knownItemName(cfg(), reward.itemid);
            return toast(_TEXT("获得{1}*{2}", name, reward.count));
        }
        // Capped like the task rows, so the toast names the same level as the row did; a piece
        // without words gets no toast.
        if (const auto words = pieceWords(cfg(), *reward.equip, cappedRewardLevel))
            toast(_TEXT("获得{1}级{2}{3}{4}", words->level, words->sockets, words->quality, words->slot),
                  words->color);
    }

    void goTo(int kind) {
        const TaskPlace* place = placeOf(kind);
        if (!place)
            return;
        // Kind 2 closes the list and then opens the map list; kind 5 opens the top-up over the
        // list, which is still there afterwards.
        if (!place->staysOpen)
            close();
        openShortcut(game, place->place, {.whileLoading = _TEXT("请退出该界面,重新进入")});
    }

    // The close button's way out, which also calls on the main page if there is one; goTo closes
    // without that call.
    void leave() {
        if (MainUI* mainPage = screens().find<MainUI>())
            mainPage->showImg();
        close();
    }

    GrowthTaskCounts counts_;
    // Both are set by showBonus; until a bonus has been shown, a tap on its button is refused.
    int bonusGid_ = 0;
    bool bonusClaimable_ = false;
};

} // namespace

void addTaskGrow(DialogManager& dialogs) {
    dialogs.add<TaskGrow>();
}

} // namespace kestrel
