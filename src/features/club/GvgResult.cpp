// The rounds that the viewer's team fought in one team battle, the missing ones as byes, each with its report
// and its replay. The viewer's team always stands first, so that its result is under its own name.
#include "contracts/club.h"
#include "features/club/Club.h"
#include "features/club/TeamBattleCommands.h"
#include "model/User.h"
#include "ui/Fight.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// However large a round a server names: a knockout of this many rounds holds a thousand teams.
constexpr int mostRounds = 10;
constexpr Rgb lostColor{247, 31, 35};
constexpr Rgb wonColor{72, 199, 35};

// A round as the viewer's team saw it.
struct Bout {
    std::string own;
    std::string other;
    bool won = false;
    // Points into result_, so it holds only until onShow refills that vector.
    const GvgRound* round = nullptr; // null for a bye
};

class GvgResult final : public Fights<Dialog<route::GvgResult>> {
    using Fights::Fights;

    void create() override { loadLayout("res/ui/gvg-result.json"); }

    void onShow(const Route& opening) override {
        gid_ = opening.teamId;
        result_ = opening.rounds.listOf(GvgRound::from);
        // Without rounds there is no name to read, and that of an earlier opening must not remain.
        myteam_.clear();
        if (!result_.empty())
            myteam_ = result_.front().gid == gid_ ? result_.front().gname : result_.front().armname;
        // unique drops only neighbours that are equal, and the row count below takes the last
        // element as the highest, so the sort has to come first. Being stable, it keeps the first
        // received of the rounds that share a bout.
        std::ranges::stable_sort(result_, {}, &GvgRound::bout);
        const auto repeated = std::ranges::unique(result_, {}, &GvgRound::bout);
        result_.erase(repeated.begin(), repeated.end());
        // The row count follows the highest bout, so a single bout of 5000 left in here would ask
        // for 5001 rows.
        std::erase_if(result_,
                      [](const GvgRound& round) { return round.bout < 0 || round.bout >= mostRounds; });
        // Bouts count from 0. Bouts 2, 0, 2 become 0, 2 and give three rows, the second of them a
        // bye; rounds after the last known bout get no row.
        const int rows = result_.empty() ? 0 : result_.back().bout + 1;
        ListView& list = ui.list("list_result");
        list.showRows(rows, [this](Node& node, int index) { setItemInfo(WidgetDelegate(node), index + 1); });
        list.scrollToStart();
        ui.setVisible("pnl_empty", rows == 0);
    }

    // Turns a row number, from 1, into the team's view of that round. A number without a record is
    // a bye: won, with no opponent and a null round.
    Bout boutOf(int number) const {
        const auto found = std::ranges::find(result_, number - 1, &GvgRound::bout);
        if (found == result_.end())
            return {.own = myteam_, .won = true};
        // A record names two teams in a fixed order, and the viewer's team may be either of them.
        const bool ownFirst = found->gid == gid_;
        const bool firstWon = found->result == 1;
        return {.own = ownFirst ? found->gname : found->armname,
                .other = ownFirst ? found->armname : found->gname,
                .won = ownFirst == firstWon,
                .round = &*found};
    }

    void setItemInfo(const WidgetDelegate& row, int number) {
        const Bout bout = boutOf(number);
        row.setText("lbl_round", _TEXT("第{1}轮", number));
        row.setText("lbl_name1", fmt::format("[{}]", bout.own));
        row.setText("lbl_result1", bout.won ? _TEXT("胜利") : _TEXT("落败"));
        const bool bye = bout.round == nullptr;
        for (const char* part : {"lbl_name2", "img_bracket", "btn_view", "btn_replay"})
            row.setVisible(part, !bye);
        row.setVisible("lbl_result2", bye);
        row.setVisible("img_bye", bye);
        // A bye has to leave here, since the code below reads through bout.round, which is null
        // for it.
        if (bye) {
            row.setText("lbl_result2", _TEXT("轮空"));
            row["lbl_result2"].setColor(UICommon::White);
            return;
        }
        row.setText("lbl_name2", fmt::format("[{}]", bout.other));
        // After a win both names are white and the result green; after a loss the own name and
        // result are red and the opponent's name green.
        row["lbl_name1"].setColor(bout.won ? UICommon::White : lostColor);
        row["lbl_result1"].setColor(bout.won ? wonColor : lostColor);
        row["lbl_name2"].setColor(bout.won ? UICommon::White : wonColor);
        // bout is local to this call, so the handler takes a copy. The round that it points to
        // still lives in result_.
        onClick(row["btn_view"],
                [this, bout, number] { viewResultInfo(*bout.round, bout.own, bout.other, number); });
        // The replay is found by glogid, the report by logid; the two are separate keys of the
        // same round.
        onClick(row["btn_replay"], [this, glogid = bout.round->glogid] {
            fight({.type = BattleType::GVG_GREPLAY, .mapId = user().mapid, .index = glogid}, {});
        });
    }

    // The names are copied into the callback because the reply comes after these references may
    // have ended. gid_ goes along so that the report can tell which side is the viewer's.
    void viewResultInfo(const GvgRound& round, const std::string& own, const std::string& other, int number) {
        ask(command::GetGvglog{round.logid},
            [this, own, other, number](const command::GetGvglog::Reply& reply) {
                dialogs().showSubDialog(this, route::GvgResultInfo{.report = reply.report,
                                                                   .firstName = own,
                                                                   .secondName = other,
                                                                   .teamId = gid_,
                                                                   .round = number});
            });
    }

    Whole gid_ = 0;
    // After onShow: sorted by bout, one record for each bout, with bouts from 0 to mostRounds - 1.
    std::vector<GvgRound> result_;
    // The name shown for a bye, which has no record to read it from.
    std::string myteam_;
};

} // namespace

void addGvgResult(DialogManager& dialogs) {
    dialogs.add<GvgResult>();
}

} // namespace kestrel
