// The ranking overview: the leader of each of the six top lists, whose rows open the lists and the leaders'
// cards.
#include "contracts/arena.h"
#include "features/arena/Arena.h"
#include "features/arena/Commands.h"
#include "model/Appearance.h"
#include "model/PlayerRecords.h"
#include "ui/Game.h"
#include "ui/PlayerCard.h"
#include "ui/ReportText.h"
#include "ui/Toolkit.h"

#include <array>

namespace kestrel {
namespace {

using Kind = route::PvpRank::Kind;

struct Ranking {
    const char* title;
    Rgb titleColor;
    // Asks for the whole list and opens it.
    void (*openList)(Game& game);
};

// Each instance binds a command to the kind under which its reply is shown, and the two must
// belong together, since PvpRank picks titles and ranking by the kind alone. `GetPvprank` is
// opened here as `Kind::arena`, and from the score arena as `Kind::pvp`, with other titles. The
// game is held by reference until the reply comes.
template <class Command, Kind kind>
void openTopList(Game& game) {
    ask(game, Command{}, [&game](const command::Listing& listing) {
        game.dialogs.showDialog(route::PvpRank{kind, listing.payload});
    });
}

// The warriors' red, lightened to be read on their dark red banner.
constexpr Rgb warriorsColor = Tone::paleRed;

// In the order of the "TopTop" reply, which is also the order shown.
constexpr std::array rankings{
    Ranking{"第一战力:", {255, 51, 255}, &openTopList<command::TopZhanLi, Kind::power>},
    Ranking{"第一勇士:", warriorsColor, &openTopList<command::TopZhanShi, Kind::warriors>},
    Ranking{"第一领袖:", {130, 215, 73}, &openTopList<command::TopLieRen, Kind::leaders>},
    Ranking{"第一魔法师:", {0, 255, 255}, &openTopList<command::TopFaShi, Kind::mages>},
    Ranking{"竞技之王:", {255, 204, 0}, &openTopList<command::GetPvprank, Kind::arena>},
    Ranking{"第一公会:", {255, 225, 144}, &openTopList<command::TopClub, Kind::clubs>},
};
// The position of the clubs' entry in `rankings`, counted from 0; it has to follow if the table is
// reordered.
constexpr std::size_t clubRanking = 5;
// The banners are numbered in the order of `rankings`: the first is img_263, the clubs' at
// position 5 is img_268.
constexpr int firstBanner = 263;
constexpr float titleSize = 19;
constexpr float nameSize = 18;
constexpr float figureSize = 22;
constexpr Rgb figureColor{255, 225, 144};

// Keeps its position in `rankings`, because the row's own index stops matching it as soon as one
// list is left out.
struct Leader {
    std::size_t ranking;
    RankEntry entry;
};

// Of the opener's "TopTop" payload, read as the wire's loose conventions allow.
std::vector<Leader> leadersOf(const Value& payload) {
    std::vector<Leader> leaders;
    for (std::size_t ranking = 0; ranking < rankings.size(); ++ranking) {
        // The lists are keyed from 1 in the payload, so position 0 is read from key 1.
        const Value& list = payload[2][static_cast<int>(ranking) + 1];
        // A list without a first entry gives no row. If only the third were empty, the leaders
        // would carry the positions 0, 1, 3, 4 and 5.
        if (list[1].isTable())
            leaders.push_back({ranking, RankEntry::from(list[1])});
    }
    return leaders;
}

class RankingUI final : public Screen<route::RankingUI> {
    using Screen::Screen;

    void create() override { loadLayout("res/ui/ranking.json"); }

    void onShow(const Route& opening) override { onTopTop(opening.reply); }

    // Replaces the leaders as a whole before the rows are drawn again.
    void onTopTop(const Value& reply) {
        userRankingList = leadersOf(reply);
        refreshUI();
    }

    void refreshUI() {
        ListView& list = ui.list("scv_rankList");
        list.showRows(userRankingList, [this](Node& row, const Leader& leader) { setItemInfo(row, leader); });
        list.scrollToStart();
    }

    // Title, banner and action come from the table by the leader's stored position, and the rest
    // from the entry itself. For the clubs, the club's name and level take the place of the
    // player's name and power.
    void setItemInfo(const WidgetDelegate& row, const Leader& leader) {
        const Ranking& ranking = rankings.at(leader.ranking);
        const PlayerSummary& player = leader.entry.player;
        const bool isClub = leader.ranking == clubRanking;
        row.image("img_item").setPicture(getUserHeadImg(player.ujob, player.sex));
        row.image("Image_21")
            .setPicture(
                fmt::format("res/ui/images/img_{}.jpg", firstBanner + static_cast<int>(leader.ranking)));

        ReportText name{.size = titleSize};
        name.say(ranking.title, ranking.titleColor);
        // The size is changed between the two runs, so the title is written at 19 and the name
        // after it at 18.
        name.size = nameSize;
        name.add(isClub ? player.cname : player.uname, ranking.titleColor);
        row.richText("pnl_name").setRuns(std::move(name.runs));

        ReportText figure{.size = figureSize};
        figure.add(isClub ? _TEXT("公会等级：{1}", leader.entry.clv) : _TEXT("战力:{1}", player.zhanli),
                   figureColor);
        row.richText("pnl_zhanli").setRuns(std::move(figure.runs));

        // In the clubs' row this is the uid of the player in the entry, so the tap opens a
        // player's card there as well.
        onClick(row["img_item"], [this, uid = player.uid] { openPlayerCard(game, uid); });
        // The reference is to the static table and stays valid; one to `leader` would not survive
        // the next reply, which replaces the vector.
        onClick(row["btn_type"], [this, &ranking] { ranking.openList(game); });
    }

    std::vector<Leader> userRankingList;
};

} // namespace

void addRankingUI(ScreenManager& screens) {
    screens.add<RankingUI>();
}

// Registers screens and dialogs with their own managers. The views open one another by route: the
// rows of RankingUI, for example, need PvpRank to be registered.
void installArena(Game& game) {
    addCrossServerWar(game.screens);
    addPvpRank(game.dialogs);
    addPvpReplayList(game.dialogs);
    addPvpUI(game.screens);
    addRankingUI(game.screens);
}

} // namespace kestrel
