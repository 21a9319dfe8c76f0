// The Hun raid: the sign-up with the last raid's standings, the kills while it runs, the player's own record,
// the leaders' slayers, the replays, and the way to the reward.
#include "contracts/country.h"
#include "contracts/guide.h"
#include "core/TimeText.h"
#include "features/country/Country.h"
#include "features/country/Emblems.h"
#include "features/country/HunCommands.h"
#include "features/country/HunTexts.h"
#include "model/CountryRules.h"
#include "model/HunRaidRules.h"
#include "ui/EmptyList.h"
#include "ui/ReportText.h"
#include "ui/Toolkit.h"

#include <map>

namespace kestrel {
namespace {

using Phase = HunInfo::Phase;

// These counts must match the layout: widgets img_rank_c_1 to img_rank_c_8 for the countries and
// img_rank_p_1 to img_rank_p_3 for the players.
constexpr int countryRows = 8;
constexpr int personRows = 3;
// Has to equal the number of Page enumerators, since showPage walks from 1 to this count to hide
// the pages that are not wanted.
constexpr int pages = 4;
constexpr int buttonPanels = 3;
constexpr float headlineSize = 25;

// The colours that the game fixes for the kills and the leaders' messages.
constexpr Rgb waitingChiefColor{0, 191, 255};
constexpr Rgb chiefSlainColor{255, 215, 0};
constexpr Rgb kingsSlainColor{255, 0, 255};
constexpr float unslainLeaderOpacity = 0.3F;

// What the join button does.
enum class Join { signUp, signedUp, closed, resting, claim };

// Each value is the number in the page's widget name, so record is pnl_3. The enum is unscoped so
// that showPage can compare it with a plain int.
enum Page { standings = 1, feed = 2, record = 3, leaders = 4 };

std::string countryName(Whole cid) {
    return UICommon::countryName(static_cast<int>(cid));
}

// The phase in the opening reply picks the first page: standings before and after the raid, the
// kill feed while it runs. The record and leaders pages are painted from replies fetched on a tap,
// and both lead back to the standings. join_ links the two halves of the join button: setJoin
// stores what a tap means, and join acts on it.
class CvcHuns final : public Dialog<route::CvcHuns> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/cvc_huns.json");
        helpOnClick(HelpTopic::helpCvcHuns);
        onClick("btn_join", [this] { join(); });
        // The page is switched inside the reply's handler, so the standings stay in view until
        // there is a record to paint.
        onClickAsk("btn_score", command::Myhun{},
                   [this](const command::Myhun::Reply& mine) { showRecord(mine); });
        onClickAsk("btn_history", command::GetHunBossList{},
                   [this](const std::vector<HunKillRow>& kills) { showLeaderKills(kills); });
        onClickAsk("btn_replay", command::GetHunList{}, [this](const command::GetHunList::Reply& replays) {
            dialogs().showDialog(route::CvcReplay{replays.rows, EventReplayKind::hunRaid});
        });
        // Going back only switches visibility. The standings appear as showStandings last painted
        // them, and nothing is fetched again.
        onClick("btn_return", [this] { showPage(standings, 1); });
        onClick("btn_back", [this] { showPage(standings, 1); });
    }

    // The state arrives as a plain number and is compared with the phases one by one. A number
    // that matches none of the three paints nothing and leaves the layout as it was.
    void onShow(const Route& opening) override {
        const HunInfo info = HunInfo::from(opening.reply);
        if (info.state == static_cast<int>(Phase::signUp))
            showSignUp(info);
        else if (info.state == static_cast<int>(Phase::running))
            showFeed(info.feed);
        else if (info.state == static_cast<int>(Phase::ended))
            showEnded(info);
    }

    // Shows one page and one button panel and hides the others. Panel numbers start at 1, so
    // passing 0 for buttons, as the feed does, hides all three panels.
    void showPage(Page page, int buttons) {
        for (int shown = 1; shown <= pages; ++shown)
            ui.setVisible(fmt::format("pnl_{}", shown), shown == page);
        for (int shown = 1; shown <= buttonPanels; ++shown)
            ui.setVisible(fmt::format("pnl_btn{}", shown), shown == buttons);
    }

    // The layout keeps rows for so many entries: each shows the entry of its place, or hides without one.
    template <class Paint>
    void showFixedRows(std::string_view prefix, int rows, const std::vector<HunStanding>& entries,
                       Paint paint) {
        // Rows count from 1 and entries from 0, so row 3 shows entries[2]. With two countries,
        // rows 3 to 8 hide; with ten, the last two are not shown. The size check must come before
        // the entry is read.
        for (int row = 1; row <= rows; ++row) {
            const WidgetDelegate cells(ui[fmt::format("{}{}", prefix, row)]);
            const bool shown = row <= std::ssize(entries);
            cells.nativeUI().setVisible(shown);
            if (shown)
                paint(cells, entries[static_cast<std::size_t>(row - 1)]);
        }
    }

    void showStandings(const HunInfo& info) {
        showPage(standings, 1);
        // The empty notice needs both lists to be empty. If just one is, its rows hide and the
        // other list still fills the page.
        showWhetherEmpty(ui["pnl_1"], info.countries.empty() && info.persons.empty());
        showFixedRows(
            "img_rank_c_", countryRows, info.countries,
            [](const WidgetDelegate& cells, const HunStanding& country) {
                cells.setText("lbl_rand", countryName(country.cid) + " " + std::to_string(country.score));
                cells.image("img_country").setPicture(country::rowEmblem(countryIndex(country.cid)));
            });
        showFixedRows("img_rank_p_", personRows, info.persons,
                      [](const WidgetDelegate& cells, const HunStanding& person) {
                          cells.setText("lbl_name", person.name + " [" + countryName(person.cid) + "]");
                          // The placeholder in this text is {2}, so a filler argument has to take
                          // the place of {1} for the score to land in the second.
                          cells.setText("lbl_score", _TEXT("积分:{2}", "", person.score));
                      });
        ui.setText("lbl_myscore", _TEXT("我的积分:{1}", info.points));
        ui.setText("lbl_myrank", _TEXT("我的排名:{1}名", info.rank));
    }

    // Only a sign-up or a claim acts; the other states answer a tap with why not.
    void setJoin(Join join, std::string_view title) {
        // The stored meaning and the title change together here, so a tap does what the button
        // says. Callers pass the untranslated title, as _TEXT is applied below.
        join_ = join;
        ui.setText("btn_join", _TEXT(title));
        ui.button("btn_join").setLooksDisabled(join != Join::signUp && join != Join::claim);
    }

    // Also hides the countdown each time, so a caller that wants bml_time must show it after this
    // call, as showSignUp does.
    void setStatus(std::string_view status) {
        ui.setVisible("lbl_state", !status.empty());
        ui.setText("lbl_state", status.empty() ? "" : _TEXT(status));
        ui.setVisible("bml_time", false);
    }

    void showSignUp(const HunInfo& info) {
        showStandings(info);
        // The order of the tests is the priority: an unclaimed reward comes before everything
        // else, so a player with both flags set is offered the claim and not told that he has
        // signed up.
        if (info.rewardWaits) {
            setJoin(Join::claim, "领取奖励");
            setStatus("请先领取奖励");
        } else if (info.signedUp) {
            setJoin(Join::signedUp, "已报名");
            setStatus("已加入比赛队列");
        } else if (signUpOpen(info.secondsToStart)) {
            setJoin(Join::signUp, "报名参加");
            setStatus("");
            // Written once, for the moment of opening.
            ui.setVisible("bml_time", true);
            // Counts to the close of the sign-up, not to the start of the raid. If the sign-up
            // closed 600 seconds before the start, a raid 4000 seconds away would show 3400.
            const double untilClosing = static_cast<double>(info.secondsToStart - signUpClosesBefore);
            ui.setText("bml_time", _TEXT("报名截止:{1}", UICommon::timeFormatNumber(untilClosing)));
        } else {
            setJoin(Join::closed, "报名结束");
            setStatus("报名结束,19点开启活动");
        }
    }

    void showEnded(const HunInfo& info) {
        showStandings(info);
        setStatus("比赛结束");
        if (info.rewardWaits)
            setJoin(Join::claim, "领取奖励");
        else
            setJoin(Join::resting, "休息中");
    }

    // Every value of Join has its own case that returns, so a new value needs a case here or a tap
    // on it does nothing. The button turns to signed up in the reply's handler, not at the tap.
    void join() {
        switch (join_) {
        case Join::signUp:
            return ask(command::JoinHun{}, [this](const Done&) {
                toast(_TEXT("成功加入活动"));
                setJoin(Join::signedUp, "已报名");
            });
        case Join::signedUp:
            return toast(_TEXT("您已经加入活动了"));
        case Join::closed:
            return toast(_TEXT("报名结束下次再来"));
        case Join::resting:
            return toast(_TEXT("不在报名时间段"));
        case Join::claim:
            return ask(command::GetHunAwardInfo{},
                       [this](const command::GetHunAwardInfo::Reply& reward) { openSummary(reward); });
        }
    }

    // Turns the award reply into the rewards dialog: a coloured headline with rank and points, the
    // gifts with the gold first, and apart from them the extras earned for slain leaders.
    void openSummary(const command::GetHunAwardInfo::Reply& reward) {
        ReportText headline{.size = headlineSize};
        headline.say("您于").say("抗击匈奴活动中排名").add(_TEXT("第{1}名", reward.rank), UICommon::Green);
        headline.say(",获得").add(_TEXT("{1}个人积分", reward.points), UICommon::Gold);
        route::GetRewards summary{.runs = headline.runs,
                                  .gifts = {{.itemid = ItemId::gold, .count = reward.gold}}};
        summary.gifts.insert(summary.gifts.end(), reward.rewards.begin(), reward.rewards.end());
        // Adds up the leaders' rewards by item, so 5 and 3 of the same item become one extra of 8.
        // A new key starts at zero, and the map lists the items by ascending id.
        std::map<int, Whole> extras;
        for (const HunLeaderReward& leader : reward.leaderRewards) {
            // Every reward adds its leader's name to the text, even where the items are merged.
            summary.extraText += " " + hun::leaderText(leader.type);
            extras[leader.itemid] += leader.count;
        }
        for (const auto& [itemid, count] : extras)
            summary.extras.push_back({.itemid = itemid, .count = count});
        // This dialog closes before the summary opens, so the two do not stack. The summary is a
        // local value and is moved into its dialog.
        close();
        dialogs().showDialog(std::move(summary));
    }

    void showFeed(const std::vector<HunKillRow>& kills) {
        showPage(feed, 0);
        setStatus("正在战斗中");
        // The waiting text goes in first and is replaced only if the kills hold a chanyu row.
        // Should there be several, the last one stays.
        ui.setText("lbl_killchief", _TEXT("击败大单于的勇士还未出现!")).setColor(waitingChiefColor);
        ui.setVisible("img_dead", false);
        for (const HunKillRow& kill : kills)
            if (kill.type == hun::chanyu) {
                ui.setText("lbl_killchief", hun::chanyuFate(kill)).setColor(chiefSlainColor);
                ui.setVisible("img_dead", true);
            }
        showKills(ui["pnl_2"], "csv_killInfo", kills);
    }

    void showLeaderKills(const std::vector<HunKillRow>& kills) {
        showPage(leaders, 3);
        ui.setText("lbl_skillHunP", "");
        // Opacity stays on the widgets between visits, so all portraits are dimmed before the
        // slain ones are lit again.
        for (int type = 1; type <= hun::leaderCount; ++type)
            ui[fmt::format("img_leader_{}", type)].setOpacity(unslainLeaderOpacity);
        for (const HunKillRow& kill : kills) {
            if (kill.type == hun::chanyu)
                ui.setText("lbl_skillHunP", hun::slayers(kill));
            // Portraits exist only for types 1 to leaderCount. This test keeps the other kills
            // from asking for a widget by a name outside that range.
            if (hun::isLeader(kill.type))
                ui[fmt::format("img_leader_{}", kill.type)].setOpacity(1);
        }
        showKills(ui["pnl_4"], "scv_fightendInfo", kills);
    }

    // Fills a kill list for both the feed and the leaders page. The row painter holds its own copy
    // of the kills, because it may run after this call has returned. Lines are numbered from 1, so
    // index 0 is passed on as 1.
    void showKills(const WidgetDelegate& page, std::string_view listName, std::vector<HunKillRow> kills) {
        showWhetherEmpty(page, kills.empty());
        ListView& list = page.list(listName);
        list.showRows(static_cast<int>(kills.size()), [kills](Node& row, int index) {
            WidgetDelegate(row)
                .richText("txt_kill")
                .setRuns(hun::killLine(kills.at(static_cast<std::size_t>(index)), index + 1));
        });
        list.scrollToStart();
    }

    void showRecord(const command::Myhun::Reply& mine) {
        showPage(record, 2);
        ui.setText("lbl_skillNum", _TEXT("击杀{1}人", mine.hunsKilled));
        ui.setText("lbl_killscore", _TEXT("我的积分:{1}", mine.points));
        const bool none = mine.leaderKills.empty();
        ui.setVisible("lbl_skillBoss", !none);
        ui.setVisible("lbl_skillsmallBoss", !none);
        ui.setVisible("lbl_nokill", none);
        // The two leader labels are hidden by now, so their old texts can stay.
        if (none)
            return;
        const hun::LeaderKills kills = hun::leaderKillsOf(mine.leaderKills);
        // The prestige is per king: three kings give three times kingPrestige. Without a king the
        // text is empty.
        const std::string kings = kills.kingCount == 0 ? ""
                                                       : _TEXT("击杀{1},获得{2}声望奖励", kills.kingsText,
                                                               hun::kingPrestige * kills.kingCount);
        // The upper line holds the best deed. With the chanyu slain he takes it and the kings move
        // to the lower line; otherwise the kings move up and the lower line is cleared of what an
        // earlier visit left.
        if (kills.chanyu) {
            ui.setText("lbl_skillBoss", _TEXT("击杀大单于,获得破虏勇士称号并获得1000声望奖励"))
                .setColor(chiefSlainColor);
            ui.setText("lbl_skillsmallBoss", kings);
        } else {
            ui.setText("lbl_skillBoss", kings).setColor(kingsSlainColor);
            ui.setText("lbl_skillsmallBoss", "");
        }
    }

    // Written only by setJoin, which keeps it in step with the button's title.
    Join join_ = Join::signUp;
};

} // namespace

// The class is hidden in the unnamed namespace, so this function is how the rest of the program
// makes the dialog known to the manager.
void addCvcHuns(DialogManager& dialogs) {
    dialogs.add<CvcHuns>();
}

} // namespace kestrel
