// The report of one team-battle round, or of one championship match: both teams' players side by side,
// the most kills first, with each one's score; the championship marks each one's row.
#include "contracts/club.h"
#include "features/club/Club.h"
#include "model/User.h"
#include "ui/PlayerCard.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using Kind = route::GvgResultInfo::Kind;
using Column = std::vector<GvgFighter>;

constexpr Rgb ownColor{255, 204, 0};

// The map yields the fighters by position and the sort is stable, so equals in both kills and
// score stay in the order of their positions.
Column columnOf(const std::map<int, GvgFighter>& byPosition) {
    Column column;
    for (const auto& [position, fighter] : byPosition)
        column.push_back(fighter);
    std::ranges::stable_sort(column, [](const GvgFighter& one, const GvgFighter& other) {
        // The score counts only between equal kills: 2 kills with 50 points stand before 2 with
        // 30, and both before 1 kill with 90.
        return std::tie(one.kill, one.score) > std::tie(other.kill, other.score);
    });
    return column;
}

// The title of a championship stage of that many matches.
std::string stageTitle(int matches) {
    if (matches == 1)
        return _TEXT("决赛战斗详情");
    if (matches == 2)
        return _TEXT("半决赛战斗详情");
    // Each match pairs two teams, so 4 matches give the title of the last 8.
    return _TEXT("{1}强战斗详情", 2 * matches);
}

class GvgResultInfo final : public Dialog<route::GvgResultInfo> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/gvg-result-info.json");
        closeOnClick("btn_close2");
    }

    void onShow(const Route& opening) override {
        kind_ = opening.kind;
        // The route's round has two meanings: for the championship it is the number of matches in
        // the stage, for a team battle the number of the round.
        ui.setText("lbl_title", kind_ == Kind::championship ? stageTitle(opening.round)
                                                            : _TEXT("第{1}轮战斗", opening.round));
        ui.setText("lbl_name1", fmt::format("[{}]", opening.firstName));
        ui.setText("lbl_name2", fmt::format("[{}]", opening.secondName));
        // The result is told from the side of opening.teamId; a winner with another id reads as a
        // defeat.
        ui.setText("lbl_result", opening.report.win == opening.teamId ? _TEXT("胜利") : _TEXT("落败"));
        my_.clear();
        enemy_.clear();
        for (const auto& [team, fighters] : opening.report.log) {
            Column column = columnOf(fighters);
            // Whatever is logged under another id than teamId goes to the right-hand column.
            // Columns are appended, so each team's fighters keep the order of their own sort.
            Column& side = team == opening.teamId ? my_ : enemy_;
            side.insert(side.end(), column.begin(), column.end());
        }
        ListView& list = ui.list("list_info");
        // The longer side sets the number of rows. With 5 fighters against 3, the last two rows
        // have a blank right cell.
        list.showRows(static_cast<int>(std::max(my_.size(), enemy_.size())), [this](Node& node, int index) {
            const WidgetDelegate row(node);
            setItemInfo2(WidgetDelegate(row["cell_left"]), entryAt(my_, index));
            setItemInfo2(WidgetDelegate(row["cell_right"]), entryAt(enemy_, index));
        });
        list.scrollToStart();
    }

    // Null past the end of the shorter column. The pointer leads into my_ or enemy_, which the
    // next onShow clears.
    static const GvgFighter* entryAt(const Column& column, int index) {
        return index < static_cast<int>(column.size()) ? &column.at(static_cast<std::size_t>(index))
                                                       : nullptr;
    }

    void setItemInfo2(const WidgetDelegate& cell, const GvgFighter* entry) {
        for (const char* part : {"lbl_name", "lbl_kill", "lbl_score", "lbl_pos"})
            cell.setVisible(part, entry != nullptr);
        // A blank cell gets no click handler below, so it does not take touches either.
        cell.nativeUI().setTouchable(entry != nullptr);
        if (!entry)
            return;
        cell.setText("lbl_name", entry->name);
        if (entry->uid == user().uid) {
            cell["lbl_name"].setColor(ownColor);
            // The cast to a reference throws if the cell is no Image, so cell_left and cell_right
            // must be images in the layout.
            dynamic_cast<Image&>(cell.nativeUI()).setPicture("res/ui/images/img_205.png");
        }
        // The uid is copied because entry points into a column that may be refilled before the
        // click.
        onClick(cell.nativeUI(), [this, uid = entry->uid] {
            openPlayerCard(game, uid, route::PvpDetail::Mode::plain, Route::name);
        });
        cell.setText("lbl_kill",
                     entry->kill == 0 ? _TEXT("未击杀") : _TEXT("击杀:") + std::to_string(entry->kill));
        cell.setText("lbl_score", _TEXT("得分") + std::to_string(entry->score));
        // This has to follow the loop above, which has just made lbl_pos visible for every filled
        // cell; a team battle hides it again.
        cell.setVisible("lbl_pos", kind_ == Kind::championship);
        cell.setText("lbl_pos", entry->pos == 2 ? _TEXT("后排") : _TEXT("前排"));
    }

    // Set before the rows are built, since setItemInfo2 reads it for each cell.
    Kind kind_ = Kind::teamBattle;
    Column my_;
    Column enemy_;
};

} // namespace

void addGvgResultInfo(DialogManager& dialogs) {
    dialogs.add<GvgResultInfo>();
}

} // namespace kestrel
