// The defence log of a ladder: who challenged the player and how it ended, with each fight's replay.
#include "contracts/arena.h"
#include "features/arena/Arena.h"
#include "features/arena/Commands.h"
#include "model/PlayerRecords.h"
#include "model/User.h"
#include "ui/Fight.h"
#include "ui/PlayerCard.h"
#include "ui/PlayerRows.h"
#include "ui/ReportText.h"
#include "ui/Toolkit.h"

#include <algorithm>
#include <array>

namespace kestrel {
namespace {

using Kind = route::PvpReplayList::Kind;

constexpr Rgb challengerColor{204, 153, 255};
constexpr Rgb blueWord = Color::BLUE;
// The theme's purple, lightened to be read on a row.
constexpr Rgb purpleWord = Tone::palePurple;

// The word is written in its color, the continuation after it in the text's default one.
struct Outcome {
    const char* word;
    Rgb color;
    const char* continuation;
};

// The outcome is told from the defender's side. Only `lost` has a continuation that ends open, for
// score or rank, and describe() must close it with the matching figure; the others are complete. A
// number outside the known results falls through the switch to the error wording at the end.
Outcome outcomeOf(int result, Kind kind) {
    switch (static_cast<DefenceResult>(result)) {
    case DefenceResult::lost:
        return {"战败", blueWord, kind == Kind::pvp ? "了，积分减少" : "了，排名下降至第"};
    case DefenceResult::won:
        return {"获胜", purpleWord, "了，排名不变"};
    case DefenceResult::draw:
        return {"战平", blueWord, "了，排名不变"};
    case DefenceResult::lostToHigherRank:
        return {"战败", purpleWord, "了，排名不变"};
    }
    return {"战斗错误", purpleWord, "了，排名不变"};
}

// Builds one sentence piece by piece. A lost fight outside the score arena with a `newrank` of 12
// ends in "你战败了，排名下降至第12名"; in the score arena the end is "你战败了，积分减少" and the entry's score.
Runs describe(const DefenceLogEntry& entry, Kind kind) {
    constexpr Whole serversAZone = 1000;
    ReportText text{.size = 21};
    text.add(entry.challenger.uname, challengerColor);
    // Only the cross-server log names the challenger's server, reduced to its number within the
    // zone: a `sid` of 3027 is shown as 27.
    if (kind == Kind::crossWar)
        text.add(_TEXT("({1}服)", entry.sid % serversAZone), challengerColor);
    text.add(_TEXT(" 于 {1},", entry.time)).say("挑战了你,").say("你");
    const Outcome outcome = outcomeOf(entry.result, kind);
    text.say(outcome.word, outcome.color).say(outcome.continuation);
    // Supplies the figure that outcomeOf() left open. The test for the kind has to match the one
    // made there, or a score would follow the words about a rank.
    if (entry.result == static_cast<int>(DefenceResult::lost)) {
        if (kind == Kind::pvp)
            text.number(entry.score, blueWord);
        else
            text.number(entry.newrank, blueWord).say("名");
    }
    return text.runs;
}

// What tells the logs apart.
struct LogLook {
    Kind kind;
    BattleType replay;
    // Cross-server challengers have no card here, and their log keeps its entries.
    bool crossServer = false;
    // Removes an entry, and calls `onRemoved` once the server has.
    void (*remove)(Game& game, Whole logid, Callback onRemoved, AskOptions options);
};

// Each instance is a plain function, so the table below can hold its address although the commands
// are different types. The reply's content is dropped; only its arrival counts. A refusal goes to
// the handler in `options`.
template <class Command>
void removeWith(Game& game, Whole logid, Callback onRemoved, AskOptions options) {
    ask(
        game, Command{{.logid = logid}}, [onRemoved](const Done&) { onRemoved(); }, std::move(options));
}

// The score arena and the cross-server log share one delete command. The latter's is not offered
// to the player, as setItemInfo() hides the button, but it keeps `remove` non-null in every entry.
constexpr std::array looks{
    LogLook{Kind::pvp, BattleType::PVP_REPLAY, false, &removeWith<command::DelPvpReplay>},
    LogLook{Kind::petvpet, BattleType::PETVPET_REPLAY, false, &removeWith<command::DelPetReplay>},
    LogLook{Kind::crossWar, BattleType::CBPVP_REPLAY, true, &removeWith<command::DelPvpReplay>},
};

// As the search result is dereferenced unchecked, each kind of log needs its entry in `looks`.
const LogLook& lookOf(Kind kind) {
    return *std::ranges::find(looks, kind, &LogLook::kind);
}

class PvpReplayList final : public Fights<Dialog<route::PvpReplayList>> {
    using Fights::Fights;

    void create() override { loadLayout("res/ui/pvp_replay_list.json"); }

    // The look must be set before the entries are read, since their parsing depends on whether the
    // log is cross-server. The old entries are cleared, or a second showing would append to the
    // first.
    void onShow(const Route& log) override {
        type = log.kind;
        look_ = &lookOf(type);
        entries.clear();
        // The opener's payload, read as the wire's loose conventions allow.
        const Value& payload = log.reply;
        for (const Value& entry : payload[2].list())
            entries.push_back(DefenceLogEntry::from(entry, look_->crossServer));
        showEntries();
        // Done here and not in showEntries(), so that deleting an entry does not send the player
        // back to the top.
        ui.list("list").scrollToStart();
    }

    // The rows read `entries` by index through the member, so each change to the vector must be
    // followed by this call; otherwise an old row count could reach past the end, where at()
    // throws. It also switches the notice for an empty log.
    void showEntries() {
        ui.list("list").showRows(static_cast<int>(entries.size()),
                                 [this](Node& row, int index) { setItemInfo(row, entries.at(index)); });
        ui.setVisible("pnl_empty", entries.empty());
    }

    // The handlers copy ids and not positions or references, because a deletion moves the later
    // entries within the vector.
    void setItemInfo(const WidgetDelegate& row, const DefenceLogEntry& entry) {
        const PlayerSummary& challenger = entry.challenger;
        paintPlayerHead(row, challenger.ujob, challenger.sex, challenger.ulv);
        row.richText("pnl_info1").setRuns(describe(entry, type));
        onClick(row["img_icon"], [this, uid = entry.puid] { tapHead(uid); });
        onClick(row["btn_replay"], [this, logid = entry.logid] { replay(logid); });
        row.setVisible("btn_delete", !look_->crossServer);
        onClick(row["btn_delete"], [this, logid = entry.logid] { remove(logid); });
    }

    // A computer-run challenger's head says nothing.
    void tapHead(Whole uid) {
        if (!look_->crossServer)
            openPlayerCard(game, uid, route::PvpDetail::Mode::plain, Route::name, "");
    }

    // The log's id travels as the request's `index`, and the look's battle type marks it as a
    // replay of the right ladder. Nothing is to be done when it ends, hence the empty handler.
    void replay(Whole logid) { fight({.type = look_->replay, .mapId = user().mapid, .index = logid}, {}); }

    // The entry leaves the list only after the server has confirmed. It is looked up again by its
    // id at that moment, so it does not matter if the list has changed meanwhile; an id no longer
    // present removes nothing.
    void remove(Whole logid) {
        const auto removed = guard([this, logid] {
            std::erase_if(entries, [logid](const DefenceLogEntry& entry) { return entry.logid == logid; });
            showEntries();
        });
        const auto refused = [this](const Value& payload) {
            // The server's own reason is preferred; the stock text stands in when it sends none.
            const std::string text = payload.message();
            toast(text.empty() ? _TEXT("删除失败!") : text);
        };
        look_->remove(game, logid, removed, {.onRefused = guard(refused)});
    }

    Kind type = Kind::pvp;
    const LogLook* look_ = &looks.front();
    // Filled by onShow() and shortened by remove(); the rows are drawn from it.
    std::vector<DefenceLogEntry> entries;
};

} // namespace

void addPvpReplayList(DialogManager& dialogs) {
    dialogs.add<PvpReplayList>();
}

} // namespace kestrel
