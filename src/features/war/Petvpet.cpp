// The mercenary war: the player's standing and the opponents that the server offers, fought on the overlay.
#include "contracts/arena.h"
#include "contracts/war.h"
#include "features/war/Commands.h"
#include "features/war/War.h"
#include "model/Appearance.h"
#include "model/Model.h"
#include "ui/Charge.h"
#include "ui/Fight.h"
#include "ui/Game.h"
#include "ui/PlayerCard.h"
#include "ui/PlayerRows.h"
#include "ui/ReportText.h"
#include "ui/Rewards.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr float headSize = 24;
constexpr float infoSize = 22;
constexpr Rgb firstRewardColor{255, 140, 0};
constexpr Rgb laterRewardColor = UICommon::ZrPurple4;
constexpr Rgb rankColor = UICommon::Gold;
constexpr Rgb powerColor = Color::BLUE;
constexpr Rgb captionColor = UICommon::ZrGrey;
constexpr Rgb clubColor = UICommon::ZrPurple4;

// Shared by the player's panel and the opponents' rows, so that both list their rank awards in the
// same wording and colours.
constexpr UICommon::RankAwardsLook rankAwards{"排名奖励:", captionColor, firstRewardColor, laterRewardColor};

// Builds the text beside an opponent: a tag, the rank, the total power and the awards. A computer
// player is tagged as such before its club is looked at; a player without a club gets no tag, but
// the line break stays, so the rank keeps its line.
Runs opponentInfo(const ConfigData& cfg, const PetWarOpponent& opponent) {
    ReportText text{.size = infoSize};
    if (isComputerPlayer(opponent.player.uid))
        text.add("[NPC]");
    else if (!opponent.player.cname.empty())
        text.add(fmt::format("[{}]", opponent.player.cname), clubColor);
    text.add(" \n").add(_TEXT("排名:{1}", opponent.index), rankColor);
    text.add(_TEXT(" 佣兵总战力:{1}", opponent.petzhanli) + "\n", powerColor);
    UICommon::addRankAwards(text, cfg, opponent.awards, rankAwards);
    return std::move(text.runs);
}

// Paints the standing and the opponents of one server listing, and replaces both together through
// show, whether the listing comes from the route, the refresh button or the end of a fight.
// Between listings only petvNum_ changes, by a purchase, and it decides whether an attack fights
// or first asks to buy.
class Petvpet final : public Fights<Screen<route::Petvpet>> {
    using Fights::Fights;

    void create() override {
        loadLayout("res/ui/petvpet.json");
        onClickAsk("btn_refresh", command::GetPetWars{}, [this](const auto& reply) { show(reply); });
        onClickAsk("btn_rank", command::GetPetWarsRank{}, [this](const command::WarListing& listing) {
            dialogs().showDialog(route::PvpRank{route::PvpRank::Kind::petvpet, listing.payload});
        });
        onClickAsk("btn_replay", command::GetPetHistoryList{}, [this](const command::WarListing& listing) {
            dialogs().showDialog(route::PvpReplayList{route::PvpReplayList::Kind::petvpet, listing.payload});
        });
        // The own line-up is passed with true, which makes the dialog read it as an own record and
        // enable its order buttons; scout passes false.
        onClickAsk("btn_order", command::LookMyPet{}, [this](const command::LineUp& lineUp) {
            dialogs().showDialog(route::PetOrder{lineUp.record, true});
        });
        // Without an opponent the purchase only raises the count and no fight follows.
        onClick("btn_buy", [this] { buyChallenge(std::nullopt); });
    }

    void onShow(const Route& opening) override { show(opening.listing); }

    void show(const command::GetPetWars::Reply& reply) {
        // Both members are stored before the two refreshes, which read them and take no arguments.
        opponents_ = reply.opponents;
        myinfo_ = reply.standing;
        refreshMyInfo();
        refreshUI();
    }

    void refreshMyInfo() {
        // The working count is reset from each listing. A later purchase updates petvNum_ and the
        // label but leaves myinfo_.times as it was.
        petvNum_ = myinfo_.times;
        ui.setText("lbl_times", _TEXT("今日剩余挑战次数： {1}", myinfo_.times));
        const User& player = user();
        ui.image("img_player").setPicture(getUserHeadImg(player.ujob, player.usex));
        ReportText name{.size = headSize};
        name.add(levelAndName(player.ulv, player.uname) + "\n");
        // The heading's runs, made at the larger size, are moved in as the start of the smaller
        // text, so one panel holds both sizes.
        ReportText text{.size = infoSize, .runs = std::move(name.runs)};
        text.add(_TEXT("排名  {1} ", myinfo_.index), rankColor);
        text.add(_TEXT("佣兵总战力 {1}", mercenariesPower()) + "\n", powerColor);
        UICommon::addRankAwards(text, cfg(), myinfo_.awards, rankAwards);
        ui.richText("pnl_info").setRuns(std::move(text.runs));
    }

    Whole mercenariesPower() const {
        // Sums all the player's mercenaries, not just those in the line-up: powers of 1200, 800
        // and 500 give 2500, and no mercenaries give 0.
        Whole power = 0;
        for (const auto& [job, partner] : model().partners.partnerlist())
            power += partner.zhanli;
        return power;
    }

    void refreshUI() {
        ui.list("list_opponents").showRows(opponents_, [this](Node& row, const PetWarOpponent& opponent) {
            setItemInfo(row, opponent);
        });
    }

    void setItemInfo(const WidgetDelegate& row, const PetWarOpponent& opponent) {
        const PlayerSummary& player = opponent.player;
        paintPlayerHead(row, player.ujob, player.sex, player.ulv);
        row.setText("lbl_name", player.uname);
        row.richText("pnl_info").setRuns(opponentInfo(cfg(), opponent));
        // Each handler keeps a copy of the uid and not the opponent, because the next listing
        // replaces opponents_.
        onClick(row["img_icon"], [this, uid = player.uid] { openPlayerCard(game, uid); });
        onClick(row["btn_attack"], [this, uid = player.uid] { challenge(uid); });
        onClick(row["btn_find"], [this, uid = player.uid] { scout(uid); });
    }

    void challenge(Whole uid) {
        // With 2 challenges left the fight starts directly; with 0 the purchase comes first and
        // carries the uid along, so the player needn't attack again.
        if (petvNum_ > 0)
            startBattle(uid);
        else
            buyChallenge(uid);
    }

    // Bought from a row, the challenge is fought at once.
    void buyChallenge(std::optional<Whole> opponent) {
        ask(command::BuyPetTimes{}, [this, opponent](const command::BuyPetTimes::Reply& reply) {
            // The reply's number is taken as the new count, not added to the old one.
            petvNum_ = reply.times;
            ui.setText("lbl_times", _TEXT("今日剩余挑战次数：{1}", petvNum_));
            // The fight waits for the reply, so a purchase that doesn't go through starts none.
            if (opponent)
                startBattle(*opponent);
        });
    }

    void scout(Whole uid) {
        ask(command::LookOtherPet{uid}, [this](const command::LineUp& lineUp) {
            dialogs().showDialog(route::PetOrder{lineUp.record, false});
        });
    }

    // Whatever the end, the whole screen comes anew from the server: the challenges are not counted here.
    void startBattle(Whole uid) {
        const BattleRequest battle{.type = BattleType::PETVPET, .mapId = user().mapid, .enemyUid = uid};
        // The result goes unread, and may be empty; win, loss or no result lead to the same
        // request for a new listing.
        fight(battle, [this](const std::optional<ResultData>&) {
            ask(command::GetPetWars{}, [this](const auto& reply) { show(reply); });
        });
    }

    std::vector<PetWarOpponent> opponents_;
    PetWarStanding myinfo_;
    // Challenges left as last told by the server, by a listing or a purchase; starting a fight
    // doesn't lower it.
    int petvNum_ = 0;
};

} // namespace

void addPetvpet(ScreenManager& screens) {
    screens.add<Petvpet>();
}

void installWar(Game& game) {
    addPetvpet(game.screens);
    addPetOrder(game.dialogs);
}

} // namespace kestrel
