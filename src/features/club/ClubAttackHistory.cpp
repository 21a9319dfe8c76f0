// The interceptions of the player's own caravans, each with its replay and a delete.
#include "contracts/club.h"
#include "features/club/CaravanCommands.h"
#include "features/club/Club.h"
#include "model/User.h"
#include "ui/Fight.h"
#include "ui/PlayerRows.h"
#include "ui/ReportText.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr float lineSize = 22;

// Rows are built from the entries in the route, and the dialog reloads itself through onShow()
// after a delete.
class ClubAttackHistory final : public Fights<Dialog<route::ClubAttackHistory>> {
    using Fights::Fights;

    void create() override {
        loadLayout("res/ui/club_attack_history.json");
        ui.setText("lbl_title", _TEXT("护送商队记录"));
        closeOnClick("btn_close1");
    }

    void onShow(const Route& opening) override {
        const auto entries = opening.entries;
        ListView& list = ui.list("list_item");
        list.showRows(static_cast<int>(entries.size()), [this, entries](Node& node, int index) {
            paintRow(WidgetDelegate(node), entries.at(static_cast<std::size_t>(index)));
        });
        list.scrollToStart();
    }

    void paintRow(const WidgetDelegate& row, const CaravanRaidEntry& entry) {
        paintPlayerHead(row, entry.ujob, entry.sex, std::nullopt);
        ReportText text{.size = lineSize};
        text.add(entry.uname, UICommon::Yellow).add(_TEXT("于{1},想拦截您护送的商队,", entry.time));
        // The result is told from the raider's side: 0 means that he won and took the goods, shown
        // in red. Any other value means that the player beat him, shown in green.
        if (entry.result == 0)
            text.add(_TEXT("劫走金币*{1},声望*{2},公会经验*{3}", entry.coin, entry.count, entry.clubexp),
                     UICommon::Red);
        else
            text.say("被你击败", UICommon::Green);
        text.add("!");
        row.richText("pnl_attack").setRuns(std::move(text.runs));
        onClick(row["btn_play"], [this, logid = entry.logid] {
            // A replay is found by its log id, passed as the index, so no enemy is named. The
            // empty handler is there because a replay changes nothing in this dialog.
            fight({.type = BattleType::ROB_CAR_REPLAY, .mapId = user().mapid, .index = logid}, {});
        });
        onClick(row["btn_del"], [this, logid = entry.logid] {
            // The list is asked for only after the delete has succeeded, so the new one no longer
            // rests on the old entries. Painting it through onShow() also scrolls back to the
            // start.
            ask(command::DelRobcarReplay{logid}, [this](const Done&) {
                ask(command::GetRobcarHistoryList{},
                    [this](const command::GetRobcarHistoryList::Reply& reply) { onShow({reply.entries}); });
            });
        });
    }
};

} // namespace

void addClubAttackHistory(DialogManager& dialogs) {
    dialogs.add<ClubAttackHistory>();
}

} // namespace kestrel
