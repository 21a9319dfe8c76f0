// Lists the recorded battles of a country-war event or of the world boss, and replays them above itself.
#include "contracts/battle.h"
#include "contracts/country.h"
#include "features/country/Country.h"
#include "features/country/HunCommands.h"
#include "features/country/HunTexts.h"
#include "features/country/Record.h"
#include "model/ConfigData.h"
#include "model/User.h"
#include "ui/EmptyList.h"
#include "ui/Fight.h"
#include "ui/FittedHeight.h"
#include "ui/PlayerRows.h"
#include "ui/ReportText.h"
#include "ui/Toolkit.h"

#include <array>
#include <ctime>

namespace kestrel {
namespace {

constexpr float rowTextSize = 22;
// Country ids of the knockout's rows are taken modulo this.
constexpr int knockoutIdModulus = 100;

using UICommon::Gold;
using UICommon::Red;
using UICommon::White;

// A player's head; none for the Hun raid's rows, which name several.
struct Head {
    int job = 0;
    int sex = 0;
};

// One row ready to paint. It is written in full before the list is shown; logid says which battle
// the replay button starts.
struct ReplayRow {
    std::optional<Head> head;
    Runs runs;
    Whole logid = 0;
};

// What rows read besides their own fields.
struct ReplayReader {
    int ownCountry = 0;  // the player's country index, 0 before any membership reply
    int mainCountry = 0; // of the Central Plains war
    Head own;
};

Head headOf(const Value& player) {
    return {player["ujob"].integer(), player["sex"].integer()};
}

std::string countryOf(Whole cid) {
    return UICommon::countryName(static_cast<int>(cid));
}

// Gives the date in the device's time zone, or an empty text if the conversion fails. The C
// calendar counts years from 1900 and months from 0, so 124, 0 and 5 become year 2024, month 1,
// day 5.
std::string localDate(std::time_t time) {
    std::tm date{};
    if (!localtime_r(&time, &date))
        return {};
    return _TEXT("{1}年{2}月{3}日", Whole{date.tm_year} + 1900, date.tm_mon + 1, date.tm_mday);
}

// Takes the reader without using it, because all row writers must fit the one function pointer in
// ReplayLook.
ReplayRow challengeRow(const Value& row, const ReplayReader&) {
    const Value challenger = row["uinfo"];
    const std::string name = challenger["uname"].text();
    ReportText text{.size = rowTextSize};
    text.add(name, Gold).add(_TEXT("于{1}\n", row["time"].text())).say("挑战").add(" ");
    text.add(_TEXT("{1}王", countryOf(row["cid"].whole())), Red);
    // A win names the challenger a second time, as the new king; any other result counts as a
    // defeat.
    if (row["result"].integer() == 1)
        text.say("成功,").add(name, Gold).say("立誓为王!!!");
    else
        text.say("失败\n");
    return {headOf(challenger), text.runs, row["logid"].whole()};
}

ReplayRow knockoutRow(const Value& row, const ReplayReader& reader) {
    // The remainder is the country's index: 105 becomes 5 and 203 becomes 3.
    int first = static_cast<int>(row["cid1"].whole() % knockoutIdModulus);
    int second = static_cast<int>(row["cid2"].whole() % knockoutIdModulus);
    // Puts the player's country first, so that it gets the gold and the opponent the red. For a
    // player of country 3, the pair 5 and 3 is swapped to 3 vs 5.
    if (reader.ownCountry != first)
        std::swap(first, second);
    ReportText text{.size = rowTextSize};
    text.say("您").add(_TEXT("于{1}\n", row["time"].text())).say("参加群雄逐鹿");
    text.add(countryOf(first), Gold).add(" vs ").add(countryOf(second), Red);
    return {reader.own, text.runs, row["logid"].whole()};
}

// The first side is written in red and the second in gold. The head shown is that of the first
// side.
ReplayRow throneRow(const Value& row, const ReplayReader&) {
    const Value challenger = row["uinfo1"];
    ReportText text{.size = rowTextSize};
    text.add(row["time"].text() + " ");
    text.add(_TEXT("{1}王{2}", countryOf(row["cid1"].whole()), challenger["uname"].text()), Red).add(" VS ");
    text.add(_TEXT("{1}王{2}", countryOf(row["cid2"].whole()), row["uinfo2"]["uname"].text()), Gold);
    return {headOf(challenger), text.runs, row["logid"].whole()};
}

// Gathers up to three players and three leaders from numbered fields. Each place is tested by
// itself, so a gap, such as name1 and name3 without name2, does no harm.
ReplayRow hunRow(const Value& row, const ReplayReader&) {
    std::string players, huns;
    for (int place = 1; place <= 3; ++place) {
        if (const Value name = row.field(fmt::format("name{}", place)); name.present())
            players += " " + name.text();
        if (const int type = row.field(fmt::format("type{}", place)).integer(); type > 0)
            huns += " " + hun::leaderText(type);
    }
    // No type above 0 means that no leader took part, so the line speaks of common Hun soldiers.
    if (huns.empty())
        huns = _TEXT("{1} 匈奴士兵", huns);
    const std::string time = row["time"].text();
    ReportText text{.size = rowTextSize};
    text.add(players, Gold);
    text.add(row["result"].integer() == 1 ? _TEXT("齐心协力于{1},共同击败", time)
                                          : _TEXT("于{1},败给了", time));
    text.add(huns, Red);
    return {std::nullopt, text.runs, row["logid"].whole()};
}

// The war sets one main country against an alliance, so the player fought either for that country
// or for the alliance. The row itself gives only the battle's id; the side comes from the reader.
ReplayRow centralPlainsRow(const Value& row, const ReplayReader& reader) {
    ReportText text{.size = rowTextSize};
    text.say("你代表");
    if (reader.ownCountry == reader.mainCountry)
        text.add(countryOf(reader.mainCountry), Red);
    else
        text.say("七国联盟", Gold);
    text.say("参加问鼎中原");
    return {reader.own, text.runs, row["logid"].whole()};
}

// Unlike the other rows, which take their time as text, this one holds a time stamp and shows only
// its local date.
ReplayRow bossKillRow(const Value& row, const ReplayReader&) {
    const Value slayer = row["uinfo"];
    ReportText text{.size = rowTextSize};
    text.add(slayer["uname"].text() + " ").add(localDate(row["ts"].whole()), UICommon::Green);
    text.say("击杀了").add(ConfigData::cfg_worldboss_name[row["bossid"].integer()], UICommon::Orange);
    text.say(",获得了").say("Vexar勇士称号", UICommon::ZrBlue2);
    text.say("和").say("1000声望", UICommon::Green);
    return {headOf(slayer), text.runs, row["logid"].whole()};
}

// What tells the kinds apart: the title, how a row is written and which battle it replays.
struct ReplayLook {
    EventReplayKind kind;
    const char* title;
    BattleType battle;
    // Turns one record of the reply into a row. A plain function pointer is enough and lets the
    // table be constexpr.
    ReplayRow (*describe)(const Value& row, const ReplayReader& reader);
};

// Searched by kind, so the order is free. A new kind of replay needs an entry here, or its list
// stays empty.
constexpr std::array looks{
    ReplayLook{EventReplayKind::generalsChallenge, "诸侯挑战赛记录", BattleType::WVW_KINGREPLAY,
               &challengeRow},
    ReplayLook{EventReplayKind::countriesKnockout, "群雄逐鹿记录", BattleType::WVW_REPLAY, &knockoutRow},
    ReplayLook{EventReplayKind::throneContest, "皇位挑战赛记录", BattleType::WVW_KVKREPLAY, &throneRow},
    ReplayLook{EventReplayKind::hunRaid, "抗战匈奴记录", BattleType::WVW_HUNREPLAY, &hunRow},
    ReplayLook{EventReplayKind::centralPlains, "问鼎中原记录", BattleType::WVW_YVYREPLAY, &centralPlainsRow},
    ReplayLook{EventReplayKind::worldBossKills, "Vexar勇士记录", BattleType::PVWB_REPLAY, &bossKillRow},
};

// The pointer leads into the constant table above and so stays valid. Null means that the kind has
// no entry.
const ReplayLook* lookOf(EventReplayKind kind) {
    const auto found = std::ranges::find(looks, kind, &ReplayLook::kind);
    return found == looks.end() ? nullptr : &*found;
}

// One dialog serves all kinds of replay. The kind in the route picks an entry of the table, which
// gives the title, the battle type and the function that turns records into rows. The battle type
// is kept in battle_ for the replay buttons, which start the fight through the Fights base.
class CvcReplay final : public Fights<Dialog<route::CvcReplay>> {
    using Fights::Fights;

    void create() override {
        loadLayout("res/ui/pvp_replay_list.json");
        fitted_.emplace(ui["pnl_body"], ui["list"]);
    }

    void onShow(const Route& records) override {
        root().setVisible(true);
        const ReplayLook* look = lookOf(records.kind);
        std::vector<ReplayRow> rows;
        // For an unknown kind the rows stay empty and the empty notice appears; the title and
        // battle_ keep their former values.
        if (look) {
            ui.setText("lbl_title", _TEXT(look->title));
            battle_ = look->battle;
            // Built once for all rows, from the player's membership record, the route and his own
            // profile.
            const ReplayReader reader{
                countryRecordOf(game).cid, records.mainCountry, {user().ujob, user().usex}};
            for (const Value& row : records.list.list())
                rows.push_back(look->describe(row, reader));
        }
        // Has to be read before the rows are moved into the list, since a moved-from vector says
        // nothing reliable about its size.
        const bool empty = rows.empty();
        showWhetherEmpty(ui, empty);
        ListView& list = ui.list("list");
        list.showRows(std::move(rows), [this](Node& row, const ReplayRow& replay) { paint(row, replay); });
        // Comes after showRows, because the list's inner height depends on the rows it now holds.
        if (empty)
            fitted_->fitAround(ui["pnl_empty"]);
        else
            fitted_->fit(list.innerSize().height);
        list.scrollToStart();
    }

    void paint(const WidgetDelegate& row, const ReplayRow& replay) {
        // Rows without a head, those of the Hun raid, hide the picture. The test below also guards
        // the access to the optional.
        row.setVisible("Image_16", replay.head.has_value());
        if (replay.head)
            paintPlayerHead(row, replay.head->job, replay.head->sex, std::nullopt);
        row.setVisible("btn_delete", false);
        row.richText("pnl_info1").setRuns(replay.runs);
        // The handler copies the logid, since the row's data need not outlive this call. battle_
        // is read at the tap and holds for the whole list.
        onClick(row["btn_replay"], [this, logid = replay.logid] {
            fight({.type = battle_, .mapId = user().mapid, .index = logid}, {});
        });
    }

    // A starting value only; onShow replaces it as soon as it finds the kind in the table.
    BattleType battle_ = BattleType::PVWB_REPLAY;
    std::optional<FittedHeight> fitted_;
};

} // namespace

void addCvcReplay(DialogManager& dialogs) {
    dialogs.add<CvcReplay>();
}

} // namespace kestrel
