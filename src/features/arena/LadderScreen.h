#pragma once

#include "contracts/arena.h"
#include "features/arena/ArenaRecords.h"
#include "model/ArenaRules.h"
#include "ui/Fight.h"
#include "ui/Tabs.h"
#include "ui/Toolkit.h"

#include <optional>

// What the score arena and the cross-server arena share, on one layout: the challenge list and the exchange
// under two tabs, the opponents' order, the fights and the reload after each.
namespace kestrel {

// The commands and kinds that tell the ladders apart.
struct LadderCommands {
    const char* list; // answers [1, opponents, standing]
    const char* ranking;
    route::PvpRank::Kind rankingKind;
    const char* defenceLog;
    route::PvpReplayList::Kind defenceLogKind;
    BattleType battle;
};

template <class RouteType>
class LadderScreen : public Fights<Screen<RouteType>> {
protected:
    using Base = Fights<Screen<RouteType>>;
    using Base::fight;
    using Base::game;
    using Base::onClick;
    using Base::request;
    using Base::toast;
    using Base::ui;

public:
    using Base::Base;

protected:
    enum Tab { challenges, exchange };

    virtual const LadderCommands& commands() const = 0;
    virtual void showMyServerInfo() = 0;
    // The row's own texts and head; bindChallenge() does the rest.
    virtual void setItemInfo(const WidgetDelegate& row, const ArenaOpponent& opponent) = 0;

    void create() override {
        this->loadLayout("res/ui/cross_server_war.json");
        tabs_.wire(game, ui["tabs_arena"], {&ui["pnl_back"], &ui["pnl_shop"]}, nullptr);
        const LadderCommands& ladder = commands();
        this->onClickRequest("btn_refresh", ladder.list, {}, [this](const Value& reply) {
            yours_ = reply[2].listOf(ArenaOpponent::from);
            showChallengeInfo();
        });
        this->onClickRequest("btn_rank", ladder.ranking, {},
                             [this, kind = ladder.rankingKind](const Value& reply) {
                                 game.dialogs.showDialog(route::PvpRank{kind, reply});
                             });
        this->onClickRequest("btn_replay", ladder.defenceLog, {},
                             [this, kind = ladder.defenceLogKind](const Value& reply) {
                                 game.dialogs.showDialog(route::PvpReplayList{kind, reply});
                             });
    }

    void onShow(const RouteType& opening) override { show(opening.reply); }

    void show(const Value& reply) {
        my_ = ArenaStanding::from(reply[3]);
        yours_ = reply[2].listOf(ArenaOpponent::from);
        crossNum_ = my_.times;
        tabs_.show(challenges);
        showMyServerInfo();
        oldScore_ = my_.score;
        showChallengeInfo();
    }

    void showChallengeInfo() {
        sortOpponents(yours_);
        ListView& list = ui.list("pvp_list");
        list.showRows(yours_, [this](Node& row, const ArenaOpponent& opponent) {
            setItemInfo(row, opponent);
            bindChallenge(row, opponent);
        });
        list.scrollToStart();
    }

    // The score a win would bring, as the server reckons it, and the challenge button.
    void bindChallenge(const WidgetDelegate& row, const ArenaOpponent& opponent) {
        const Whole estimate = arena::scoreForWin(opponent.ulv, game.user.ulv, my_.score, opponent.score);
        row.setText("lbl_getScore", _TEXT("{1}积分", estimate));
        onClick(row["btn_Challenge"], [this, uid = opponent.uid] { challenge(uid); });
    }

    // The challenges left are not counted down here: the server's reply after the fight renews them.
    void challenge(Whole uid) {
        if (crossNum_ <= 0)
            return toast(_TEXT("剩余挑战次数不足"));
        const BattleRequest battle{.type = commands().battle, .mapId = game.user.mapid, .enemyUid = uid};
        fight(battle, [this](const std::optional<ResultData>& outcome) {
            onFightingFinish(outcome && outcome->result == BattleResult::win);
        });
    }

    void onFightingFinish(bool won) {
        request(commands().list, {}, [this, won](const Value& reply) {
            if (won)
                toast(_TEXT("跨服积分+{1}", ArenaStanding::from(reply[3]).score - oldScore_));
            this->onShow(RouteType{reply});
        });
    }

    Tabs tabs_;
    ArenaStanding my_;
    std::vector<ArenaOpponent> yours_;
    int crossNum_ = 0;
    Whole oldScore_ = 0;
};

} // namespace kestrel
