// The daily checklist: what the player has left today, fewest first, each with its way there, and the time
// to the daily reset on the phone's clock.
#include "contracts/growth.h"
#include "contracts/guide.h"
#include "contracts/login.h"
#include "core/TimeText.h"
#include "features/guide/Guide.h"
#include "features/guide/GuideCommands.h"
#include "features/guide/Ways.h"
#include "model/DailyChecklist.h"
#include "model/FixedTables.h"
#include "ui/Countdown.h"
#include "ui/EmptyList.h"
#include "ui/Toolkit.h"

#include <ctime>

namespace kestrel {
namespace {

using namespace checklist;

// One line of the checklist: the key joins it to a count from the server, and inClub marks the
// ways that goTo() opens just to players at the club's level.
struct ChecklistRow {
    Row key;
    const char* text;
    void (*goTo)(Game& game);
    // Below the club's level the checklist says so and stays open.
    bool inClub = false;
};

constexpr ChecklistRow listedRows[] = {
    {quickBattles, "剩余快速升级次数", way::battle},
    {bossSweeps, "剩余扫荡BOSS次数", way::shortcutTo<Shortcut::mapList>},
    {coinPurchases, "剩余购买金币次数", way::shortcutTo<Shortcut::coinPurchase>},
    {clubWorships, "剩余公会膜拜次数", way::clubWorship, true},
    {caravanEscorts, "剩余公会商队护送次数", way::caravanEscort, true},
    {caravanInterceptions, "剩余公会商队拦截次数", way::caravanInterception, true},
    {eliteSweeps, "剩余精英副本扫荡次数", way::eliteDungeon},
    {sweepPurchases, "剩余购买BOSS扫荡次数", way::sweepPurchase},
};

// Null for a key without a row, so that entriesOf() drops a count for which the checklist has no
// text or way.
const ChecklistRow* listed(int key) {
    const auto* row = std::ranges::find(listedRows, key, &ChecklistRow::key);
    return row == std::end(listedRows) ? nullptr : row;
}

struct Entry {
    const ChecklistRow* row;
    Whole count;
};

// What is left first, fewest first; then the later row.
std::vector<Entry> entriesOf(const std::map<int, Whole>& counts) {
    std::vector<Entry> entries;
    for (const auto& [key, count] : counts)
        if (const ChecklistRow* row = listed(key))
            entries.push_back({row, count});
    // Counts 5, 0 and 2 come out as 2, 5, 0. Keys are unique, as they come from a map, so the last
    // comparison settles each tie and the order is the same every time.
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        const bool aLeft = a.count > 0, bLeft = b.count > 0;
        if (aLeft != bLeft)
            return aLeft;
        if (a.count != b.count)
            return a.count < b.count;
        return a.row->key > b.row->key;
    });
    return entries;
}

constexpr Whole resetHour = 6;

// To the next 06:00:00 of the phone's own clock; 0 at that very second.
Whole secondsToReset(double now) {
    const auto time = static_cast<std::time_t>(now);
    std::tm local{};
    if (!localtime_r(&time, &local))
        return 0;
    const Whole sinceMidnight = Whole{local.tm_hour} * 3600 + Whole{local.tm_min} * 60 + local.tm_sec;
    constexpr Whole day = 24 * 3600, reset = resetHour * 3600;
    // At 05:59:30 this is 21600 - 21570 + 86400, which leaves 30 after the remainder; at 07:00:00
    // it is 82800, or 23 hours. Adding the day first keeps the dividend positive when the reset
    // has passed.
    return (reset - sinceMidnight + day) % day;
}

class Helper final : public Dialog<route::Helper> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/helper.json");
        closeOnClick("btn_close2");
        if (contract<LoginContract>().noOpenCDK())
            ui.setVisible("btn_cdkey", false);
        onClick("btn_cdkey", [this] { dialogs().showSubDialog(this, route::CDkey{}); });
    }

    void onShow(const Route&) override {
        // The countdown needs no answer from the server, so it starts before the request; when it
        // runs out, the text takes the place of the time.
        countdown_.start(ui.label("lbl_time"), static_cast<double>(secondsToReset(getSystemTime())),
                         UICommon::timeFormatNumber, [this] { ui.setText("lbl_time", _TEXT("已刷新")); });
        ask(command::DailyHelper{},
            [this](const command::DailyHelper::Reply& reply) { paint(reply.counts); });
    }

    void paint(const std::map<int, Whole>& counts) {
        const std::vector<Entry> entries = entriesOf(counts);
        ListView& list = ui.list("task_list");
        // The painter holds its own copy of the entries, so it does not depend on the local list
        // after paint() returns; their row pointers lead into the static table.
        list.showRows(static_cast<int>(entries.size()),
                      [this, entries](Node& row, int index) { paintRow(row, entries.at(index)); });
        list.scrollToStart();
        showWhetherEmpty(ui, entries.empty());
    }

    void paintRow(Node& node, const Entry& entry) {
        const WidgetDelegate row(node);
        // A count of zero or below means nothing is left: the button gives way to the label, and a
        // negative count reads as 0.
        const bool left = entry.count > 0;
        row.setText("lbl_tip", _TEXT(entry.row->text));
        row.setText("lbl_times", _TEXT("{1}次", std::max<Whole>(entry.count, 0)));
        row.setVisible("Button_9", left);
        row.setVisible("Label_4", !left);
        onClick(row["Button_9"], [this, way = entry.row] { goTo(*way); });
    }

    void goTo(const ChecklistRow& row) {
        if (row.inClub && !isUnlocked(FixedTables::cfg_playlv.club, "公会功能{1}级开放"))
            return;
        // row lies in the static table, not in the dialog's list, so it is still valid after the
        // dialog closes.
        close();
        row.goTo(game);
    }

    Countdown countdown_{game};
};

} // namespace

void addHelper(DialogManager& dialogs) {
    dialogs.add<Helper>();
}

} // namespace kestrel
