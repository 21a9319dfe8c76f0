// The weekly club championship: the sign-up with the count of clubs and its countdown, the stage being
// fought, the results of the current stage and the pairings of the next, each result with its report.
#include "contracts/club.h"
#include "core/TimeText.h"
#include "features/club/Club.h"
#include "features/club/Membership.h"
#include "features/club/TeamBattleCommands.h"
#include "ui/Countdown.h"
#include "ui/EmptyList.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using State = route::ClubView::State;

// The state in the route decides what is drawn: a message, the sign-up, the stage being fought, or
// one of the two lists. The buttons for results and pairings ask the server and hand the reply
// back to onShow as a new route, so every change of view passes through the same reset of
// countdown, panels and sign-up parts before its own drawing. A stage takes its titles from its
// number, a list from how many matches or clubs it holds.
constexpr int stages = 7;
constexpr int fewestRows = 8;
constexpr Whole enoughClubs = 64;
constexpr Rgb ownClubColor{0, 255, 0};

// Each stage halves the field: stage 1 gives 1 << 7 = 128, stage 2 gives 64 and stage 7 gives 2. A
// stage above 8 would make the shift count negative, which is undefined, so the number has to be
// limited beforehand.
int clubsOfStage(int stage) {
    return 1 << (8 - stage);
}

// The subtitle and the captions of the view buttons while stage s is fought.
struct StageTexts {
    std::string subtitle, now, next;
};

// Stages 1, 6 and 7 have names of their own, the rest go by their number of clubs. Stage 3 has 32
// clubs, so its subtitle says 32 and its next list 16; stage 5, with 8, already points to the
// semi-final.
StageTexts stageTexts(int stage) {
    const int clubs = clubsOfStage(stage);
    if (stage == 1)
        return {_TEXT("公会争霸赛预选赛"), _TEXT("预选赛战况"), _TEXT("{1}强列表", clubs / 2)};
    if (stage == 6)
        return {_TEXT("公会争霸赛半决赛"), _TEXT("半决赛战况"), _TEXT("决赛列表")};
    if (stage == stages)
        return {_TEXT("公会争霸赛决赛"), _TEXT("决赛战况"), _TEXT("决赛列表")};
    return {_TEXT("{1}强争霸赛", clubs), _TEXT("{1}强战况", clubs),
            stage == 5 ? _TEXT("半决赛列表") : _TEXT("{1}强列表", clubs / 2)};
}

// Two clubs fight in each match, so the title names twice the matches: 16 results read as the
// round of 32. An empty list gets the neutral title.
std::string resultsTitle(int matches) {
    if (matches > 2)
        return _TEXT("{1}强战况", 2 * matches);
    if (matches == 2)
        return _TEXT("半决赛战况");
    return matches == 1 ? _TEXT("决赛战况") : _TEXT("本场战况");
}

// Three or four clubs make a semi-final and two the final; setNextList returns before this call
// when there are fewer.
std::string pairingsTitle(int clubs) {
    if (clubs > 4)
        return _TEXT("{1}强对战列表", clubs);
    return clubs >= 3 ? _TEXT("半决赛对战列表") : _TEXT("决赛对战列表");
}

class ClubView final : public Dialog<route::ClubView> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/club-view.json");
        closeOnClick("btn_close2");
        helpOnClick(HelpTopic::helpClubPvp);
        onClick("btn_join", [this] { join(); });
        onClick("btn_now", [this] {
            ask(command::GetNowCvcList{clubId()}, [this](const auto& reply) {
                // The 0 seconds keep onShow from starting a countdown over a list.
                onShow({State::results, reply.list, 0});
            });
        });
        onClick("btn_next", [this] {
            ask(command::GetNextCvcList{clubId()}, [this](const auto& reply) {
                onShow({State::pairings, reply.list, 0});
            });
        });
    }

    // 0 means no club, and setNextList relies on it to highlight nobody.
    Whole clubId() const {
        const ClubRecord* club = membershipOf(game).club();
        return club ? club->cid : 0;
    }

    void join() {
        ask(command::JoinCvc{clubId()}, [this](const Done&) {
            toast(_TEXT("报名成功"));
            ui.setVisible("btn_join", false);
            ui.setVisible("lbl_joined", true);
        });
    }

    void onShow(const Route& opening) override {
        // A countdown left from an earlier opening would go on writing into lbl_time, which the
        // states below use for their own text.
        countdown_.stop();
        ui.setText("lbl_subtitle", _TEXT("公会争霸赛报名"));
        const bool listing = opening.state == State::results || opening.state == State::pairings;
        ui.setVisible("pnl_result", listing);
        ui.setVisible("pnl_signup", !listing);
        for (const char* part : {"btn_join", "lbl_joined", "lbl_noclub"})
            ui.setVisible(part, false);
        // A list leaves these three as they are, so that after a stage was shown its buttons stay
        // and the player can switch between results and pairings.
        if (!listing)
            for (const char* part : {"btn_now", "btn_next", "lbl_count"})
                ui.setVisible(part, false);
        switch (opening.state) {
        case State::message:
        case State::messageToo:
            ui.setText("lbl_time", opening.value.text());
            break;
        case State::open:
        case State::signedUp:
            showSignUp(opening.value.whole(), opening.state == State::signedUp);
            break;
        case State::results:
            setList(opening.value.listOf(ChampionshipMatch::from));
            break;
        case State::pairings:
            setNextList(opening.value.listOf(ChampionshipEntry::from));
            break;
        case State::underWay:
            // Clamping turns 0 into 1 and 9 into 7, which keeps the shift in clubsOfStage valid.
            showStage(std::clamp(opening.value.integer(), 1, stages));
            break;
        }
        if (opening.seconds > 0)
            countdown_.start(ui.label("lbl_time"), static_cast<double>(opening.seconds), [](double seconds) {
                // With 0.4 seconds left the formatter still gets 1, so the countdown does not show
                // zero or less.
                return _TEXT("报名倒计时: ") + UICommon::timeFormatNumber(std::max(1.0, seconds));
            });
    }

    // Exactly one of btn_join, lbl_joined and lbl_noclub ends up visible: the last without a club,
    // otherwise one of the first two, as joined says.
    void showSignUp(Whole signedUp, bool joined) {
        const bool inClub = membershipOf(game).club() != nullptr;
        ui.setVisible("lbl_count", inClub);
        ui.setVisible("btn_join", inClub && !joined);
        ui.setVisible("lbl_joined", inClub && joined);
        ui.setVisible("lbl_noclub", !inClub);
        // 63 clubs still show the red text, 64 the green one.
        const bool enough = signedUp >= enoughClubs;
        ui.setText("lbl_count", enough ? _TEXT("报名数量已达成") : _TEXT("当前报名数量不足"));
        ui["lbl_count"].setColor(enough ? Rgb{0, 255, 51} : Rgb{255, 0, 0});
    }

    void showStage(int stage) {
        const StageTexts texts = stageTexts(stage);
        // Stage 1 offers only the next pairings and stage 7 only the results, although stageTexts
        // fills both captions for every stage.
        ui.setVisible("btn_now", stage > 1);
        ui.setVisible("btn_next", stage < stages);
        ui.setText("lbl_time", stage < stages ? _TEXT("正在比赛中") : _TEXT("比赛已结束,请等待下一场"));
        ui.setText("lbl_subtitle", texts.subtitle);
        ui.button("btn_now").setTitle(texts.now);
        ui.button("btn_next").setTitle(texts.next);
    }

    void setList(std::vector<ChampionshipMatch> matches) {
        const int count = static_cast<int>(matches.size());
        ui.setText("lbl_subtitle", resultsTitle(count));
        // Short lists are padded to 8 rows: 3 matches give 3 filled rows and 5 blank ones. The
        // painter owns a copy of the matches, so it does not depend on this call's parameter
        // staying alive.
        ui.list("pnl_result")
            .showRows(std::max(count, fewestRows), [this, matches, count](Node& node, int index) {
                const WidgetDelegate row(node);
                const bool filled = index < count;
                for (const char* part : {"lbl_name1", "lbl_name2", "img_vs", "img_win", "btn_report"})
                    row.setVisible(part, filled);
                keepRowEmpty(node, !filled);
                // Padding rows must leave here, since at(index) below would throw for them.
                if (!filled)
                    return;
                const ChampionshipMatch& match = matches.at(static_cast<std::size_t>(index));
                // The winner is named first: result 1 means cname won, any other value puts
                // armname in front.
                const std::string& winner = match.result == 1 ? match.cname : match.armname;
                const std::string& loser = match.result == 1 ? match.armname : match.cname;
                row.setText("lbl_name1", winner);
                row.setText("lbl_name2", loser);
                // This narrows the visibility set above: a filled row without a report loses both
                // its win mark and its button.
                for (const char* part : {"img_win", "btn_report"})
                    row.setVisible(part, match.hasReport);
                // winner and loser are references into the painter's list; capturing them by value
                // gives the click, and the later reply, strings of their own.
                onClick(row["btn_report"], [this, match, winner, loser, count] {
                    ask(command::GetCvclog{match.logid},
                        [this, match, winner, loser, count](const command::GetCvclog::Reply& reply) {
                            // The round passed on is the number of matches in this list, not a
                            // stage number: 4 for a list of four.
                            dialogs().showSubDialog(
                                this, route::GvgResultInfo{.report = reply.report,
                                                           .firstName = winner,
                                                           .secondName = loser,
                                                           .teamId = match.cbid,
                                                           .round = count,
                                                           .kind = route::GvgResultInfo::Kind::championship});
                        });
                });
            });
    }

    void setNextList(std::vector<ChampionshipEntry> clubs) {
        // The order decides who is paired: higher week first, then lower gid, and the stable sort
        // leaves full ties as the server sent them. Neighbours meet, so entries 0 and 1 share row
        // 0, entries 2 and 3 row 1.
        std::ranges::stable_sort(clubs, [](const ChampionshipEntry& one, const ChampionshipEntry& other) {
            return one.week != other.week ? one.week > other.week : one.gid < other.gid;
        });
        const int count = static_cast<int>(clubs.size());
        ListView& list = ui.list("pnl_result");
        // The old rows go before the count is checked, so fewer than two clubs leave an empty list
        // and not the previous one.
        list.removeAllChildren();
        if (count < 2)
            return;
        ui.setText("lbl_subtitle", pairingsTitle(count));
        const Whole own = clubId();
        // Up to 16 clubs give 8 pairs, 32 give 16.
        const int pairs = std::max(count, 16) / 2;
        list.showRows(std::max(pairs, fewestRows), [clubs, count, own](Node& node, int index) {
            const WidgetDelegate row(node);
            const int first = 2 * index;
            // Both clubs must exist for a row to be filled, which keeps at(first + 1) in range:
            // with 5 clubs row 2 stays blank, as 4 + 1 < 5 fails.
            const bool filled = first + 1 < count;
            for (const char* part : {"img_win", "btn_report"})
                row.setVisible(part, false);
            for (const char* part : {"lbl_name1", "lbl_name2", "img_vs"})
                row.setVisible(part, filled);
            keepRowEmpty(node, !filled);
            if (!filled)
                return;
            for (const auto& [label, entry] :
                 {std::pair{"lbl_name1", clubs.at(first)}, {"lbl_name2", clubs.at(first + 1)}}) {
                row.setText(label, entry.name);
                // Without the test for 0, a player in no club would match an entry whose cid is 0.
                if (own != 0 && entry.cid == own)
                    row[label].setColor(ownClubColor);
            }
        });
    }

    Countdown countdown_{game};
};

} // namespace

void addClubView(DialogManager& dialogs) {
    dialogs.add<ClubView>();
}

} // namespace kestrel
