// The defence log of a ladder: who challenged the player and how it ended, with each fight's replay.
#include "contracts/arena.h"
#include "features/arena/Arena.h"
#include "model/PlayerRecords.h"
#include "model/User.h"
#include "ui/Fight.h"
#include "ui/PlayerCard.h"
#include "ui/PlayerRows.h"
#include "ui/ReportText.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using Kind = route::PvpReplayList::Kind;

constexpr Rgb challengerColor{204, 153, 255};
constexpr Rgb blueWord = Color::BLUE;
// The theme's purple, lightened to be read on a row.
constexpr Rgb purpleWord = Tone::palePurple;

struct Outcome {
    const char* word;
    Rgb color;
    const char* continuation;
};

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

Runs describe(const DefenceLogEntry& entry, Kind kind) {
    constexpr Whole serversAZone = 1000;
    ReportText text{.size = 21};
    text.add(entry.challenger.uname, challengerColor);
    if (kind == Kind::crossWar)
        text.add(_TEXT("({1}服)", entry.sid % serversAZone), challengerColor);
    text.add(_TEXT(" 于 {1},", entry.time)).say("挑战了你,").say("你");
    const Outcome outcome = outcomeOf(entry.result, kind);
    text.say(outcome.word, outcome.color).say(outcome.continuation);
    if (entry.result == static_cast<int>(DefenceResult::lost)) {
        if (kind == Kind::pvp)
            text.number(entry.score, blueWord);
        else
            text.number(entry.newrank, blueWord).say("名");
    }
    return text.runs;
}

BattleType replayKind(Kind kind) {
    switch (kind) {
    case Kind::petvpet:
        return BattleType::PETVPET_REPLAY;
    case Kind::crossWar:
        return BattleType::CBPVP_REPLAY;
    case Kind::pvp:
        break;
    }
    return BattleType::PVP_REPLAY;
}

class PvpReplayList final : public Fights<Dialog<route::PvpReplayList>> {
    using Fights::Fights;

    void create() override { loadLayout("res/ui/pvp_replay_list.json"); }

    void onShow(const Route& log) override {
        type = log.kind;
        const bool challengerInline = type == Kind::crossWar;
        entries.clear();
        for (const Value& entry : log.reply[2].list())
            entries.push_back(DefenceLogEntry::from(entry, challengerInline));
        showEntries();
        ui.list("list").scrollToStart();
    }

    void showEntries() {
        ui.list("list").showRows(static_cast<int>(entries.size()),
                                 [this](Node& row, int index) { setItemInfo(row, entries.at(index)); });
        ui.setVisible("pnl_empty", entries.empty());
    }

    void setItemInfo(const WidgetDelegate& row, const DefenceLogEntry& entry) {
        const PlayerSummary& challenger = entry.challenger;
        paintPlayerHead(row, challenger.ujob, challenger.sex, challenger.ulv);
        row.richText("pnl_info1").setRuns(describe(entry, type));
        onClick(row["img_icon"], [this, uid = entry.puid] { tapHead(uid); });
        onClick(row["btn_replay"], [this, logid = entry.logid] { replay(logid); });
        row.setVisible("btn_delete", type != Kind::crossWar);
        onClick(row["btn_delete"], [this, logid = entry.logid] { remove(logid); });
    }

    void tapHead(Whole uid) {
        if (type != Kind::crossWar && !isComputerPlayer(uid))
            openPlayerCard(game, uid, route::PvpDetail::Mode::plain, Route::name);
    }

    void replay(Whole logid) {
        fight({.type = replayKind(type), .mapId = game.user.mapid, .index = logid}, {});
    }

    void remove(Whole logid) {
        const std::string command = type == Kind::petvpet ? "delPetReplay" : "delPvpReplay";
        sendCommandAlert(command, {logid}, [this, logid](const Value& reply) {
            if (!reply.succeeded()) {
                const std::string text = reply.message();
                toast(text.empty() ? _TEXT("删除失败!") : text);
                return;
            }
            std::erase_if(entries, [logid](const DefenceLogEntry& entry) { return entry.logid == logid; });
            showEntries();
        });
    }

    Kind type = Kind::pvp;
    std::vector<DefenceLogEntry> entries;
};

} // namespace

void addPvpReplayList(Game& game) {
    game.dialogs.add<PvpReplayList>();
}

} // namespace kestrel
