// The throne contest: the kings' sign-up, the bracket before the start, each round's fights with their report
// while it runs, and the final afterwards.
#include "contracts/country.h"
#include "contracts/guide.h"
#include "core/TimeText.h"
#include "features/country/Country.h"
#include "features/country/Record.h"
#include "features/country/Regicide.h"
#include "features/country/Throne.h"
#include "features/country/ThroneCommands.h"
#include "model/CountryRules.h"
#include "model/ThroneRules.h"
#include "model/User.h"
#include "ui/Countdown.h"
#include "ui/PlayerRows.h"
#include "ui/ReportText.h"
#include "ui/SuitActivation.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using Phase = ThroneState::Phase;

// The values are the numbers in the layout's panel names: `running` is 2 and stands for pnl_2.
// Renumbering them here alone would show the wrong panel.
enum class CoursePanel { bracket = 1, running = 2, finished = 3, signUp = 4 };

// The pale gold of the week's pairings, which the game fixes; its reds lightened to read on the dark frame.
constexpr Rgb pairingsColor{240, 230, 140};
constexpr Rgb overColor = Tone::paleRed;
constexpr Rgb ownColor = UICommon::ZrBlue2;

constexpr auto wonMark = "res/ui/images2/img_163.png";
constexpr auto lostMark = "res/ui/images2/img_164.png";

constexpr float cardPitchAcross = 264;
constexpr float cardPitchDown = 246;
constexpr float cardsWidth = 520;
// Two rows of the bracket's grid, 2 * 246 = 492, which hold four pair cards at two to a row.
constexpr float cardsLeastHeight = 2 * cardPitchDown;

// Minutes after eight at which a round starts: round 1 gives 0, round 3 gives two intervals. The
// max keeps round 0 at 0 rather than a negative minute.
int minutesOfRound(int round) {
    return static_cast<int>(throne::roundInterval / 60) * std::max(round - 1, 0);
}

std::string startingText(int round) {
    return withMinutes(_TEXT("晚8:%02d"), "%02d", minutesOfRound(round));
}

// onShow reads the contest's state, keeps its kings in `kings_` and picks one of four panels by
// the phase; the painting methods then work from `kings_`. Sign-up, bracket and final are painted
// at once, while a running contest first asks the server for its time. The three card views share
// one scroll view, which emptiedCards clears before each use.
class CvcCourse final : public Dialog<route::CvcCourse> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/cvc_course.json");
        closeOnClick("btn_close1");
        helpOnClick(HelpTopic::helpCvcCourse);
        onClick("btn_join", [this] { signUp(); });
        onClickAsk("btn_back", command::GetKvkList{}, [this](const command::GetKvkList::Reply& reply) {
            dialogs().showDialog(route::CvcReplay{reply.records, EventReplayKind::throneContest});
        });
    }

    void onShow(const Route& opening) override {
        // signUp reads the player's post from this record and winnerOf his country, so it comes
        // before any panel.
        countryRecordOf(game).fillOnce({});
        // The dialog can be shown again while a countdown from the last showing still runs; it
        // would go on writing to its label.
        clock_.stop();
        const std::optional<ThroneState> state = ThroneState::from(opening.reply);
        // Without a readable state there is nothing to paint, so the dialog closes.
        if (!state)
            return close();
        kings_ = state->kings;
        // Sign-up ends signUpClosesBefore seconds ahead of the start. With exactly that many left
        // the bracket is shown already.
        if (state->phase == Phase::before)
            return state->secondsToStart > signUpClosesBefore ? showSignUp(*state) : showBracket(*state);
        if (state->phase == Phase::finished)
            return showFinal(*state);
        // The round to show depends on the server's clock, so no panel is chosen until the reply
        // is in.
        ask(command::GetServerTime{},
            [this](const command::GetServerTime::Reply& time) { showRunning(time); },
            {.onRefused = [this](const Value&) { failWithBadData(); }});
    }

    // Shows one numbered panel and hides the other three. The card scroll view and the join panel
    // lie outside the numbering and are switched apart: sign-up has no cards, the other views have
    // no join button.
    void showPanel(CoursePanel shown) {
        for (int panel = 1; panel <= 4; ++panel)
            ui.setVisible(fmt::format("pnl_{}", panel), panel == static_cast<int>(shown));
        ui.setVisible("svc_king", shown != CoursePanel::signUp);
        ui.setVisible("pnl_join", shown == CoursePanel::signUp);
    }

    void showSignUp(const ThroneState& state) {
        ui.setText("lbl_state", _TEXT("正在报名中")).setColor(UICommon::Green);
        signUpOpen_ = true;
        joined_ = state.joined;
        showJoined();
        // Counts down to the close of sign-up, not to the start: with signUpClosesBefore + 100
        // seconds left it begins at 100.
        clock_.start(ui.label("bitlbl_time"), static_cast<double>(state.secondsToStart - signUpClosesBefore),
                     [](double seconds) { return UICommon::timeFormatNumber(seconds); });
        showPanel(CoursePanel::signUp);
    }

    // Changes only the button's title and look; it is signUp that turns down a second attempt,
    // through `joined_`.
    void showJoined() {
        ui.button("btn_join")
            .setTitle(joined_ ? _TEXT("已参加") : _TEXT("报名参加"))
            .setLooksDisabled(joined_);
    }

    void showBracket(const ThroneState& state) {
        signUpOpen_ = false;
        ui.setText("lbl_state", _TEXT("本周对阵")).setColor(pairingsColor);
        // Here the countdown runs to the start itself, as sign-up is over.
        clock_.start(ui.label("lbl_time"), static_cast<double>(state.secondsToStart), [](double seconds) {
            return _TEXT("离比赛开始还有:{1}", UICommon::timeFormatMin(seconds));
        });
        showPanel(CoursePanel::bracket);
        ScrollView& cards = emptiedCards(cardsLeastHeight);
        const std::vector<ThroneGroup> pairs = groupsOf(kings_, 1);
        for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
            Node& card = cards.addChild(loadPart("res/ui/cvc_courseF_item.json"));
            // Left to right, then down, measured from the top of the content: pair 0 lies at (0,
            // height - 246), pair 1 at (264, height - 246), pair 2 at (0, height - 492).
            card.setPosition({cardPitchAcross * static_cast<float>(pair % 2),
                              cards.innerSize().height - cardPitchDown * static_cast<float>(pair / 2 + 1)});
            paintPairCard(card, pairs[pair], static_cast<int>(pair) + 1);
        }
    }

    void paintPairCard(const WidgetDelegate& card, const ThroneGroup& pair, int number) {
        card.setText("lbl_time", withMinutes(_TEXT("周日晚上8：%02d"), "%02d", minutesOfRound(number)));
        for (std::size_t slot = 0; slot < 2; ++slot) {
            // A pair may hold fewer than two kings; the slot left over shows its placeholder label
            // instead of a picture.
            const bool present = slot < pair.size();
            const std::string picture = fmt::format("img_king{}", slot + 1);
            card.setVisible(picture, present);
            card.setVisible(fmt::format("lbl_null{}", slot + 1), !present);
            if (present)
                paintKing(card[picture], pair[slot]);
        }
    }

    void paintKing(const WidgetDelegate& slot, const ThroneKing& king) {
        slot.setText("lbl_king", kingTitle(king.countryIndex()));
        slot.setText("lbl_kinglv", fmt::format("Lv.{}", king.ulv));
        slot.setText("lbl_kingname", king.uname);
        paintPlayerHead(slot, king.ujob, king.sex, std::nullopt);
    }

    // The heading, the cards and the report come from two sources: the server's time tells which
    // round to show, the kings' results tell how many rounds are over.
    void showRunning(const command::GetServerTime::Reply& time) {
        if (time.seconds <= 0)
            return failWithBadData();
        const int shown = throne::roundShown(time.seconds, static_cast<int>(kings_.size()));
        // `shown` can be 0; round 1 is then displayed, because groups and headings need a round
        // that exists.
        const int round = std::max(shown, 1);
        const int over = roundsOver(kings_);
        // Results appear on the cards only once a round is due by the clock and decided in the
        // results.
        const bool roundOver = shown > 0 && over >= round;
        if (over >= round)
            ui.setText("lbl_state", _TEXT("第{1}轮结束", round)).setColor(overColor);
        else
            ui.setText("lbl_state", _TEXT("第{1}轮战斗中", round)).setColor(UICommon::Green);
        showPanel(CoursePanel::running);
        const std::vector<ThroneGroup> groups = groupsOf(kings_, round);
        // Sized before the cards are added, as they are placed from its height: four groups need 4
        // * 246 = 984, one group still gets 492.
        ScrollView& cards =
            emptiedCards(std::max(cardsLeastHeight, static_cast<float>(groups.size()) * cardPitchDown));
        int placed = 0;
        for (const ThroneGroup& group : groups) {
            // Empty groups get no card, and `placed` counts only real ones, so the column has no
            // gaps.
            if (group.empty())
                continue;
            Node& card = addFightCard(cards, ++placed);
            const auto winner = [&](const ThroneKing& king) { return king.won(round); };
            // The judge holds `round` by reference, which is fine as paintFightCard calls it
            // before returning and does not keep it.
            paintFightCard(card, group, roundOver ? std::optional(std::function(winner)) : std::nullopt);
            if (!roundOver)
                WidgetDelegate(card)
                    .setText("lbl_time", startingText(deepestRound(kings_)))
                    .setColor(ownColor);
        }
        showReport(over);
    }

    // `number` counts from 1 at the top: card 1 lies 246 below the upper edge, card 2 492 below
    // it.
    Node& addFightCard(ScrollView& cards, int number) {
        Node& card = cards.addChild(loadPart("res/ui/cvc_courseS_item.json"));
        card.setPosition({0, cards.innerSize().height - cardPitchDown * static_cast<float>(number)});
        return card;
    }

    // With a judge the card is over: each king wears the mark of whether he won.
    void paintFightCard(const WidgetDelegate& card, const ThroneGroup& group,
                        const std::optional<std::function<bool(const ThroneKing&)>>& judge) {
        if (judge)
            card.setText("lbl_time", _TEXT("已结束")).setColor(overColor);
        for (std::size_t slot = 0; slot < 2; ++slot) {
            const WidgetDelegate place = card[fmt::format("img_sking{}", slot + 1)];
            // Slots are reused by name from the layout, so one without a king is hidden, and the
            // loop must not read past the group.
            place.nativeUI().setVisible(slot < group.size());
            if (slot >= group.size())
                continue;
            paintKing(place, group[slot]);
            place.setVisible("img_iswin", judge.has_value());
            if (judge)
                place.image("img_iswin").setPicture((*judge)(group[slot]) ? wonMark : lostMark);
        }
    }

    // One line for each group that had a king, from round 1 to the last one over; with none over
    // the list is empty. Empty groups are dropped here because reportLine reads the group's first
    // king.
    void showReport(int over) {
        std::vector<Runs> lines;
        for (int round = 1; round <= over; ++round)
            for (const ThroneGroup& group : groupsOf(kings_, round))
                if (!group.empty())
                    lines.push_back(reportLine(round, group));
        ListView& report = ui.list("svc_report");
        report.showRows(lines, [](Node& row, const Runs& line) {
            WidgetDelegate(row).richText("txt_line").setRuns(line);
        });
        report.scrollToStart();
    }

    // Needs a group of at least one king. Two make a fight, a single one goes through without an
    // opponent and is named the winner.
    Runs reportLine(int round, const ThroneGroup& group) {
        ReportText text{.size = 22};
        const ThroneKing& first = group.front();
        if (group.size() == 2) {
            const ThroneKing& second = group.back();
            text.add(_TEXT("第{1}轮{2}VS{3},", round, kingTitle(first.countryIndex()),
                           kingTitle(second.countryIndex())));
            // The king with the higher `turn` got further: 2 against 1 makes the second the
            // winner.
            winnerOf(text, second.turn > first.turn ? second : first);
        } else {
            text.add(_TEXT("第{1}轮{2}的对手轮空,", round, kingTitle(first.countryIndex())));
            winnerOf(text, first);
        }
        return text.say("胜!").runs;
    }

    void winnerOf(ReportText& text, const ThroneKing& king) const {
        // The player's own country stands out in blue; another winner has the colour of finished
        // fights.
        const bool ours = king.countryIndex() == countryRecordOf(game).cid;
        text.add(kingTitle(king.countryIndex()) + " " + king.uname, ours ? ownColor : overColor);
    }

    void showFinal(const ThroneState& state) {
        ui.setText("lbl_state", _TEXT("已结束")).setColor(overColor);
        // Cleared when there is no emperor, so that a name from an earlier showing does not stay.
        ui.setText("lbl_king", state.emperor ? _TEXT("最终皇位所属:{1}!", *state.emperor) : "");
        showPanel(CoursePanel::finished);
        ScrollView& cards = emptiedCards(cardsLeastHeight);
        const int last = throne::roundsAllowed(static_cast<int>(kings_.size()));
        // Too few kings for a single round: the heading stays above an empty card area, and
        // front() below is not reached.
        if (last == 0)
            return;
        const ThroneGroup group = groupsOf(kings_, last).front();
        // A lone finalist wins outright; otherwise the higher `turn` does.
        const auto champion = [&](const ThroneKing& king) {
            if (group.size() == 1)
                return true;
            // Tells the two kings apart by address, which works only while paintFightCard hands
            // over elements of this very group. Passing it a copy would break the comparison.
            const ThroneKing& other = &king == &group.front() ? group.back() : group.front();
            return king.turn > other.turn;
        };
        paintFightCard(addFightCard(cards, 1), group, std::function(champion));
    }

    // Call it before adding cards. It drops the old ones and makes the content at least as tall as
    // the view, so that a short column still starts at the top edge.
    ScrollView& emptiedCards(float height) {
        ScrollView& cards = ui.scroll("svc_king");
        cards.removeAllChildren();
        cards.setInnerSize({cardsWidth, std::max(height, cards.height())}).scrollToStart();
        return cards;
    }

    void failWithBadData() {
        toast(_TEXT("数据错误"));
        close();
    }

    // The checks run before the suit is offered, so a player who may not join does not spend an
    // activation. The first that fails gives the message: post, then time, then an earlier
    // sign-up.
    void signUp() {
        const CountryRecord& record = countryRecordOf(game);
        if (record.state != CountryPost::king)
            return toast(_TEXT("您不是国王不能参加挑战赛"));
        if (!signUpOpen_)
            return toast(_TEXT("报名阶段结束"));
        if (joined_)
            return toast(_TEXT("您已参加"));
        UICommon::tryActiveSuit(game, guard([this](bool activated) { join(activated); }));
    }

    // A refusal keeps an activation made for this fight for the next.
    void join(bool activated) {
        ask(command::JoinKvk{activated},
            [this](const Done&) {
                joined_ = true;
                showJoined();
                toast(_TEXT("加入成功,正在匹配队列,7点后可查看"));
            },
            {.onRefused = [this, activated](const Value&) {
                // Gives back the activation as one more pending on the user.
                if (activated)
                    ++user().isSuitActivating;
            }});
    }

    // As of the latest onShow; not updated while the dialog stays open.
    std::vector<ThroneKing> kings_;
    bool signUpOpen_ = false;
    bool joined_ = false;
    Countdown clock_{game};
};

} // namespace

void addCvcCourse(DialogManager& dialogs) {
    dialogs.add<CvcCourse>();
}

} // namespace kestrel
