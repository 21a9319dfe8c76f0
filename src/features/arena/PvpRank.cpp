// A top list of players or clubs, of any of the game's rankings.
#include "contracts/arena.h"
#include "features/arena/Arena.h"
#include "model/ArenaRules.h"
#include "model/PlayerRecords.h"
#include "ui/PlayerCard.h"
#include "ui/PlayerRows.h"
#include "ui/ReportText.h"
#include "ui/Toolkit.h"

#include <algorithm>
#include <array>

namespace kestrel {
namespace {

using Kind = route::PvpRank::Kind;

// What tells the lists apart.
struct ListLook {
    Kind kind;
    const char* title;
    const char* subtitle;
    // The arena's lists rank as the server counts; the others by the place in the list.
    bool ranksByIndex = false;
    // A club's row shows its level and its leader, without a level on the head.
    bool ofClubs = false;
    bool showsSignature = true;
    // A text key before the entry's score, or none.
    const char* scoreCaption = nullptr;
    // Cross-server players show their server and have no card here.
    bool crossServer = false;
};

// Flags that an entry leaves out keep the defaults of ListLook: the power list, for instance,
// ranks by place, shows signatures, has no score caption and is not cross-server. Entries are
// found by their kind, so their order is free, except that the first one is also the look a new
// dialog starts with.
constexpr std::array looks{
    ListLook{.kind = Kind::pvp, .title = "竞技场排名", .subtitle = "竞技场前20名英雄", .ranksByIndex = true},
    ListLook{.kind = Kind::power, .title = "战力排行榜", .subtitle = "全服战力前20名英雄"},
    ListLook{.kind = Kind::warriors, .title = "勇士排行榜", .subtitle = "全服勇士排名前20名英雄"},
    ListLook{.kind = Kind::leaders, .title = "领袖排行榜", .subtitle = "全服领袖排名前20名英雄"},
    ListLook{.kind = Kind::mages, .title = "魔法师排行榜", .subtitle = "全服魔法师排名前20名英雄"},
    ListLook{.kind = Kind::arena,
             .title = "角斗士排行榜",
             .subtitle = "全服竞技场排名前20名英雄",
             .ranksByIndex = true},
    ListLook{.kind = Kind::clubs,
             .title = "公会排行榜",
             .subtitle = "全服公会排名前20名公会",
             .ofClubs = true,
             .showsSignature = false},
    ListLook{.kind = Kind::petvpet, .title = "佣兵大战排行榜", .subtitle = "全服佣兵大战排名前20名英雄"},
    ListLook{.kind = Kind::crossWar,
             .title = "跨服排行榜",
             .subtitle = "跨服竞技场排名前20名英雄",
             .showsSignature = false,
             .scoreCaption = "跨服战积分:",
             .crossServer = true},
    ListLook{.kind = Kind::worldboss,
             .title = "伤害排行榜",
             .subtitle = "全服世界BOSS伤害前20的英雄",
             .showsSignature = false,
             .scoreCaption = "伤害量:"},
};

// The result of the search is dereferenced directly, so each kind that is passed in needs an entry
// in `looks`; a new kind has to be added there first. The reference points into the static table,
// which is why the dialog can keep its address.
const ListLook& lookOf(Kind kind) {
    return *std::ranges::find(looks, kind, &ListLook::kind);
}

constexpr Rgb nameColor = UICommon::Yellow;
constexpr Rgb clubColor = Color::BLUE;
constexpr Rgb captionColor = UICommon::ZrGrey;
constexpr Rgb figureColor = UICommon::White;
constexpr Rgb scoreColor = UICommon::ZrOrange1;

// Shows the place in the list. It agrees with the badge that setItemInfo() paints, because the
// clubs' look leaves `ranksByIndex` off and the rank is then the place too.
void describeClub(ReportText& text, const RankEntry& entry, int place) {
    text.add(entry.player.cname + "  ", nameColor)
        .add(fmt::format("[ID:{}]", entry.cid), clubColor)
        .lineBreak();
    text.say("排名:", captionColor).number(place, figureColor);
    text.say("   等级:", captionColor).number(entry.clv, figureColor).lineBreak();
    text.add(_TEXT("公会会长:{1}\n", entry.player.uname), captionColor);
}

// Up to four lines: name with server and club, rank with power, then the score and the signature
// if the look asks for them.
void describePlayer(ReportText& text, const ListLook& look, const RankEntry& entry, Whole rank) {
    text.add(entry.player.uname, nameColor);
    // An entry with a `sid` of 0 names no server, even in the cross-server list.
    if (look.crossServer && entry.sid != 0)
        text.add(_TEXT("({1}服)", arena::serverNumber(entry.sid)), nameColor);
    text.add(clubTag(entry.player), clubColor).lineBreak();
    // A rank of 0 or less is shown as a dash. That can only come from the server's own index, as
    // places in the list start at 1.
    text.say("排名", captionColor).add(rank > 0 ? std::to_string(rank) : "-", figureColor);
    text.say(" 战力", captionColor).number(entry.player.zhanli, figureColor).lineBreak();
    if (look.scoreCaption)
        text.say(look.scoreCaption, captionColor).number(entry.score, scoreColor).lineBreak();
    // An empty signature gives way to a stock sentence, so the line is filled either way.
    if (look.showsSignature)
        text.add(entry.sig.empty() ? _TEXT("这个人很懒，什么也没留下") : entry.sig, captionColor);
}

// Serves all the kinds with one layout: onShow() picks the look, and the rows then consult it for
// their texts, their rank and their taps.
class PvpRank final : public Dialog<route::PvpRank> {
    using Dialog::Dialog;

    void create() override { loadLayout("res/ui/pvp-rank.json"); }

    void onShow(const Route& ranking) override {
        // Chosen before getRank(), because the rows painted there already read it. Showing another
        // kind later replaces it together with the titles.
        look_ = &lookOf(ranking.kind);
        ui.setText("lbl_title", _TEXT(look_->title));
        ui.setText("Label_30", _TEXT(look_->subtitle));
        getRank(ranking.reply);
    }

    // The opener's payload, read as the wire's loose conventions allow.
    void getRank(const Value& payload) {
        const auto entries = payload[2].listOf(RankEntry::from);
        ListView& list = ui.list("pvp_rank_list");
        // The callback holds its own copy of the entries, since the vector is local and would be
        // gone if a row were filled after this method returns. Row 0 gets place 1.
        list.showRows(static_cast<int>(entries.size()), [this, entries](Node& row, int index) {
            setItemInfo(row, entries.at(index), index + 1);
        });
        list.scrollToStart();
    }

    void setItemInfo(const WidgetDelegate& row, const RankEntry& entry, int place) {
        const bool isClub = look_->ofClubs;
        // Where the server's index counts, a third row whose index is 12 shows 12; in the other
        // lists it shows 3. The same number goes to the player's text and to the badge, so the two
        // cannot differ.
        const Whole rank = look_->ranksByIndex ? entry.index : place;
        // For a club, the head gets no level: the level that matters there is the club's, which
        // describeClub() writes.
        paintPlayerHead(row, entry.player.ujob, entry.player.sex,
                        isClub ? std::nullopt : std::optional(entry.player.ulv));
        ReportText text{.size = 20};
        if (isClub)
            describeClub(text, entry, place);
        else
            describePlayer(text, *look_, entry, rank);
        row.richText("pnl_info1").setRuns(std::move(text.runs));
        paintRankBadge(row, rank);
        // The uid is copied into the handler, so a tap does not depend on the entry still
        // existing.
        onClick(row["img_icon"], [this, uid = entry.player.uid] { tapHead(uid); });
    }

    void tapHead(Whole uid) {
        if (!look_->crossServer)
            openPlayerCard(game, uid, route::PvpDetail::Mode::plain, Route::name, "我是NPC,请不要点我 囧");
    }

    // Points at a real entry from the start, so it is not null even before the first onShow().
    const ListLook* look_ = &looks.front();
};

} // namespace

// The dialog's class is local to this source file; this function is how the rest of the program
// gets it registered.
void addPvpRank(DialogManager& dialogs) {
    dialogs.add<PvpRank>();
}

} // namespace kestrel
