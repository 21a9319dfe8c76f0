#pragma once

#include "contracts/arena.h"
#include "features/arena/Commands.h"
#include "features/arena/ExchangeRows.h"
#include "model/ArenaRules.h"
#include "ui/Fight.h"
#include "ui/Tabs.h"
#include "ui/Toolkit.h"

#include <optional>

// What the score arena and the cross-server arena share, on one layout: the challenge list and the exchange
// under two tabs, the opponents' order, the fights and the reload after each.
namespace kestrel {

// A ladder is told apart by a table of its commands and words:
//
//     struct ArenaLadder {
//         using List = command::GetPvp;               // answers the opponents and the standing
//         using Ranking = command::GetPvprank;        // its top list, of `rankingKind`
//         using DefenceLog = command::GetPvpHistoryList; // of `defenceLogKind`
//         using Exchange = command::ItemChange;       // the exchange of `goods()`
//         static constexpr auto exchangeTitle = "声望兑换";
//         static constexpr auto exchangeQuestion = "确定消耗{1}声望兑换{2}";
//         static constexpr auto costText = "消耗:{1}声望";
//         ...
//     };
template <class RouteType, class Ladder>
class LadderScreen : public Fights<Screen<RouteType>> {
protected:
    using Base = Fights<Screen<RouteType>>;
    using Base::ask;
    using Base::dialogs;
    using Base::fight;
    using Base::game;
    using Base::onClick;
    using Base::toast;
    using Base::ui;
    using Base::user;
    using ExchangeReply = ReplyOf<typename Ladder::Exchange>;

public:
    using Base::Base;

protected:
    enum Tab { challenges, exchange };

    virtual void showMyServerInfo() = 0;
    // The row's own texts and head; bindChallenge() does the rest.
    virtual void setItemInfo(const WidgetDelegate& row, const ArenaOpponent& opponent) = 0;
    // A tap on the goods' button; exchangeGoods() asks for the exchange.
    virtual void openGoods(const arena::Goods& goods, const std::string& name) { exchangeGoods(goods, name); }
    virtual void exchanged(const ExchangeReply& reply) = 0;

    void create() override {
        this->loadLayout("res/ui/cross_server_war.json");
        tabs_.wire(game, ui["tabs_arena"], {&ui["pnl_back"], &ui["pnl_shop"]}, nullptr);
        this->onClickAsk("btn_refresh", typename Ladder::List{},
                         [this](const command::LadderListing& listing) {
                             yours_ = listing.opponents;
                             showChallengeInfo();
                         });
        this->onClickAsk("btn_rank", typename Ladder::Ranking{}, [this](const command::Listing& listing) {
            dialogs().showDialog(route::PvpRank{Ladder::rankingKind, listing.payload});
        });
        this->onClickAsk(
            "btn_replay", typename Ladder::DefenceLog{}, [this](const command::Listing& listing) {
                dialogs().showDialog(route::PvpReplayList{Ladder::defenceLogKind, listing.payload});
            });
    }

    void onShow(const RouteType& opening) override {
        show(command::LadderListing::fromPayload(opening.reply));
    }

    void show(const command::LadderListing& listing) {
        my_ = listing.standing;
        yours_ = listing.opponents;
        crossNum_ = my_.times;
        tabs_.show(challenges);
        showMyServerInfo();
        oldScore_ = my_.score;
        showChallengeInfo();
        showShop();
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
        const Whole estimate = arena::scoreForWin(opponent.ulv, user().ulv, my_.score, opponent.score);
        row.setText("lbl_getScore", _TEXT("{1}积分", estimate));
        onClick(row["btn_Challenge"], [this, uid = opponent.uid] { challenge(uid); });
    }

    // The challenges left are not counted down here: the server's reply after the fight renews them.
    void challenge(Whole uid) {
        if (crossNum_ <= 0)
            return toast(_TEXT("剩余挑战次数不足"));
        const BattleRequest battle{.type = Ladder::battle, .mapId = user().mapid, .enemyUid = uid};
        fight(battle, [this](const std::optional<ResultData>& outcome) {
            onFightingFinish(outcome && outcome->result == BattleResult::win);
        });
    }

    void onFightingFinish(bool won) {
        ask(typename Ladder::List{}, [this, won](const command::LadderListing& listing) {
            if (won)
                toast(_TEXT("跨服积分+{1}", listing.standing.score - oldScore_));
            show(listing);
        });
    }

    // The goods that the player's level opens, with their counts at that level.
    void showShop() {
        std::vector<const arena::Goods*> shown;
        for (const arena::Goods& goods : Ladder::goods())
            if (arena::goodsCount(goods, user().ulv))
                shown.push_back(&goods);
        ui.list("shop_list").showRows(shown, [this](Node& row, const arena::Goods* goods) {
            setShopInfo(row, *goods, user().ulv);
        });
    }

    void setShopInfo(const WidgetDelegate& row, const arena::Goods& goods, int level) {
        const std::string name = arena::goodsName(goods, level);
        arena::paintGoodsRow(row, goods, name, Ladder::costText);
        onClick(row["btn_open"], [this, &goods, name] { openGoods(goods, name); });
    }

    // The server refuses what the player cannot pay.
    void exchangeGoods(const arena::Goods& goods, const std::string& name) {
        this->confirm(_TEXT(Ladder::exchangeTitle), _TEXT(Ladder::exchangeQuestion, goods.cost, name),
                      [this, pic = goods.pic] {
                          ask(typename Ladder::Exchange{pic},
                              [this](const ExchangeReply& reply) { exchanged(reply); });
                      });
    }

    Tabs tabs_;
    ArenaStanding my_;
    std::vector<ArenaOpponent> yours_;
    int crossNum_ = 0;
    Whole oldScore_ = 0;
};

} // namespace kestrel
