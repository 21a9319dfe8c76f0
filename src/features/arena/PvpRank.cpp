// A top list of players or clubs, of any of the game's rankings.
#include "contracts/arena.h"
#include "features/arena/Arena.h"
#include "model/ArenaRules.h"
#include "model/PlayerRecords.h"
#include "ui/PlayerCard.h"
#include "ui/PlayerRows.h"
#include "ui/ReportText.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using Kind = route::PvpRank::Kind;

struct Titles {
    const char* title;
    const char* subtitle;
};

Titles titlesOf(Kind kind) {
    switch (kind) {
    case Kind::pvp:
        return {"竞技场排名", "竞技场前20名英雄"};
    case Kind::power:
        return {"战力排行榜", "全服战力前20名英雄"};
    case Kind::warriors:
        return {"勇士排行榜", "全服勇士排名前20名英雄"};
    case Kind::leaders:
        return {"领袖排行榜", "全服领袖排名前20名英雄"};
    case Kind::mages:
        return {"魔法师排行榜", "全服魔法师排名前20名英雄"};
    case Kind::arena:
        return {"角斗士排行榜", "全服竞技场排名前20名英雄"};
    case Kind::clubs:
        return {"公会排行榜", "全服公会排名前20名公会"};
    case Kind::petvpet:
        return {"佣兵大战排行榜", "全服佣兵大战排名前20名英雄"};
    case Kind::crossWar:
        return {"跨服排行榜", "跨服竞技场排名前20名英雄"};
    case Kind::worldboss:
        return {"伤害排行榜", "全服世界BOSS伤害前20的英雄"};
    }
    return {"", ""};
}

// The arena's lists rank as the server counts; the others by the place in the list.
bool ranksByIndex(Kind kind) {
    return kind == Kind::pvp || kind == Kind::arena;
}

bool isSig(Kind kind) {
    return kind != Kind::clubs && kind != Kind::crossWar && kind != Kind::worldboss;
}

constexpr Rgb nameColor = UICommon::Yellow;
constexpr Rgb clubColor = Color::BLUE;
constexpr Rgb captionColor = UICommon::ZrGrey;
constexpr Rgb figureColor = UICommon::White;
constexpr Rgb scoreColor = UICommon::ZrOrange1;

void describeClub(ReportText& text, const RankEntry& entry, int place) {
    text.add(entry.player.cname + "  ", nameColor)
        .add(fmt::format("[ID:{}]", entry.cid), clubColor)
        .lineBreak();
    text.say("排名:", captionColor).number(place, figureColor);
    text.say("   等级:", captionColor).number(entry.clv, figureColor).lineBreak();
    text.add(_TEXT("公会会长:{1}\n", entry.player.uname), captionColor);
}

void describePlayer(ReportText& text, Kind kind, const RankEntry& entry, Whole rank) {
    text.add(entry.player.uname, nameColor);
    if (kind == Kind::crossWar && entry.sid != 0)
        text.add(_TEXT("({1}服)", arena::serverNumber(entry.sid)), nameColor);
    text.add(clubTag(entry.player), clubColor).lineBreak();
    text.say("排名", captionColor).add(rank > 0 ? std::to_string(rank) : "-", figureColor);
    text.say(" 战力", captionColor).number(entry.player.zhanli, figureColor).lineBreak();
    if (kind == Kind::crossWar)
        text.say("跨服战积分:", captionColor).number(entry.score, scoreColor).lineBreak();
    if (kind == Kind::worldboss)
        text.say("伤害量:", captionColor).number(entry.score, scoreColor).lineBreak();
    if (isSig(kind))
        text.add(entry.sig.empty() ? _TEXT("这个人很懒，什么也没留下") : entry.sig, captionColor);
}

class PvpRank final : public Dialog<route::PvpRank> {
    using Dialog::Dialog;

    void create() override { loadLayout("res/ui/pvp-rank.json"); }

    void onShow(const Route& ranking) override {
        strtype = ranking.kind;
        const Titles titles = titlesOf(strtype);
        ui.setText("lbl_title", _TEXT(titles.title));
        ui.setText("Label_30", _TEXT(titles.subtitle));
        getRank(ranking.reply);
    }

    void getRank(const Value& reply) {
        const auto entries = reply[2].listOf(RankEntry::from);
        ListView& list = ui.list("pvp_rank_list");
        list.showRows(static_cast<int>(entries.size()), [this, entries](Node& row, int index) {
            setItemInfo(row, entries.at(index), index + 1);
        });
        list.scrollToStart();
    }

    void setItemInfo(const WidgetDelegate& row, const RankEntry& entry, int place) {
        const bool isClub = strtype == Kind::clubs;
        const Whole rank = ranksByIndex(strtype) ? entry.index : place;
        paintPlayerHead(row, entry.player.ujob, entry.player.sex,
                        isClub ? std::nullopt : std::optional(entry.player.ulv));
        ReportText text{.size = 20};
        if (isClub)
            describeClub(text, entry, place);
        else
            describePlayer(text, strtype, entry, rank);
        row.richText("pnl_info1").setRuns(std::move(text.runs));
        paintRankBadge(row, rank);
        onClick(row["img_icon"], [this, uid = entry.player.uid] { tapHead(uid); });
    }

    void tapHead(Whole uid) {
        if (strtype == Kind::crossWar)
            return;
        if (isComputerPlayer(uid))
            toast(_TEXT("我是NPC,请不要点我 囧"));
        else
            openPlayerCard(game, uid, route::PvpDetail::Mode::plain, Route::name);
    }

    Kind strtype = Kind::pvp;
};

} // namespace

void addPvpRank(Game& game) {
    game.dialogs.add<PvpRank>();
}

} // namespace kestrel
