// The cross-server arena: the score arena's ladder, fought against players of several servers, and the
// exchange of its honour for goods.
#include "contracts/arena.h"
#include "features/arena/Arena.h"
#include "features/arena/LadderScreen.h"
#include "model/Amounts.h"
#include "model/Appearance.h"
#include "model/Model.h"
#include "ui/PlayerRows.h"
#include "ui/ReportText.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr float nameSize = 19;
constexpr float infoSize = 19;

// What sets this ladder apart, handed to LadderScreen as a template argument: its commands, route
// kinds, battle type, goods and the wording of its exchange.
struct CrossServerLadder {
    using List = command::GetCbList;
    using Ranking = command::GetCbRand;
    using DefenceLog = command::GetCbistoryList;
    using Exchange = command::BuyHonorShop;
    static constexpr auto rankingKind = route::PvpRank::Kind::crossWar;
    static constexpr auto defenceLogKind = route::PvpReplayList::Kind::crossWar;
    static constexpr auto battle = BattleType::CBPVP;
    static std::span<const arena::Goods> goods() { return arena::honourGoods(); }
    static constexpr auto exchangeTitle = "荣誉兑换";
    static constexpr auto exchangeQuestion = "确定消耗{1}荣誉兑换{2}";
    static constexpr auto costText = "消耗:{1}荣誉";
};

// Shows what arena::serverNumber() makes of the id, not the id itself.
std::string serverTag(Whole sid) {
    return _TEXT("({1}服)", arena::serverNumber(sid));
}

// Adds honour to the shared ladder screen. myHonor is set from the standing, checked before an
// exchange and lowered by its reply, with lbl_honor updated at both changes.
class CrossServerWar final : public LadderScreen<route::CrossServerWar, CrossServerLadder> {
    using LadderScreen::LadderScreen;

    void create() override {
        // The base goes first, so that the titles and picture set here have the last word.
        LadderScreen::create();
        ui.setText("lbl_title", _TEXT("跨服竞技场"));
        ui.button("btn_shop").setTitle(_TEXT("荣誉兑换"));
        ui.image("img_honor").setPicture(fmt::format("res/item/{}.png", ItemId::honour));
    }

    // Level, name and picture come from the user's own record; server, strength, rank, score and
    // challenges left come from the ladder's standing in my_.
    void showMyServerInfo() override {
        const User& player = user();
        ui.image("img_player").setPicture(getUserHeadImg(player.ujob, player.usex));
        ReportText text{.size = nameSize};
        text.add(levelAndName(player.ulv, player.uname), UICommon::Yellow);
        text.add(serverTag(my_.sid) + "\n", UICommon::Yellow);
        text.size = infoSize;
        text.add(_TEXT("战力：{1}", my_.zhanli) + "\n");
        text.add(_TEXT("排名:{1} 排名奖励:荣誉*{2}", my_.index, arena::honourForRank(my_.index, my_.score)));
        ui.richText("pnl_myinfo").setRuns(std::move(text.runs));
        ui.setText("lbm_score", my_.score);
        ui.setText("lbl_times", _TEXT("今日剩余挑战次数：{1}", my_.times));
        // The standing's figure replaces whatever exchanged() had worked out locally.
        myHonor = my_.honor;
        ui.setText("lbl_honor", myHonor);
    }

    // The head takes taps, but players of other servers have no card here.
    void setItemInfo(const WidgetDelegate& row, const ArenaOpponent& opponent) override {
        row.image("img_player").setPicture(getUserHeadImg(opponent.ujob, opponent.sex));
        ReportText text{.size = nameSize};
        text.add(levelAndName(opponent.ulv, opponent.uname), UICommon::Yellow);
        text.add(serverTag(opponent.sid) + "\n", UICommon::Yellow);
        text.size = infoSize;
        text.add(_TEXT("战力:{1}", opponent.zhanli));
        // A score of 0 is left out but its line end stays, so the rank still begins a new line.
        text.add(opponent.score != 0 ? _TEXT(" 积分:{1}\n", opponent.score) : " \n");
        text.add(_TEXT("排名:{1} 排名奖励:荣誉值{2}", opponent.index,
                       arena::honourForRank(opponent.index, opponent.score)));
        row.richText("pnl_info").setRuns(std::move(text.runs));
        onClick(row["img_player"], [] {});
    }

    void openGoods(const arena::Goods& goods, const std::string& name) override {
        // Honour equal to the cost is enough: with 100 held, goods for 100 go on to
        // exchangeGoods(), while goods for 101 only bring up the message.
        if (myHonor < goods.cost)
            return toast(_TEXT("荣誉值不足"));
        exchangeGoods(goods, name);
    }

    void exchanged(const ExchangeReply& reply) override {
        // Takes off what the reply says was spent, not the listed cost. The subtraction saturates,
        // so an outsized amount cannot wrap round.
        myHonor = saturatingSubtract(myHonor, reply.spent);
        ui.setText("lbl_honor", myHonor);
    }

    // Until showMyServerInfo() has run this is 0, and openGoods() turns down anything with a cost
    // above 0.
    Whole myHonor = 0;
};

} // namespace

void addCrossServerWar(ScreenManager& screens) {
    screens.add<CrossServerWar>();
}

} // namespace kestrel
