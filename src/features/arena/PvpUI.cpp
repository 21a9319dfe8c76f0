// The score arena: opponents chosen by the server, the fights against them, and the prestige exchange.
#include "contracts/arena.h"
#include "contracts/forge.h"
#include "features/arena/Arena.h"
#include "features/arena/LadderScreen.h"
#include "model/Appearance.h"
#include "model/ArenaRules.h"
#include "model/Model.h"
#include "model/PlayerRecords.h"
#include "ui/PlayerCard.h"
#include "ui/PlayerRows.h"
#include "ui/ReportText.h"
#include "ui/Rewards.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr float infoSize = 19;

// Shared by the player's own panel and the opponents' rows, so that both word and color their
// awards alike.
constexpr UICommon::RankAwardsLook rankAwards{"排名奖励：", UICommon::ZrGrey, UICommon::ZrOrange1,
                                              UICommon::ZrOrange1};

// Holds no state: LadderScreen reads these types and constants at compile time, so a missing one
// that it uses stops the build.
struct ArenaLadder {
    using List = command::GetPvp;
    using Ranking = command::GetPvprank;
    using DefenceLog = command::GetPvpHistoryList;
    using Exchange = command::ItemChange;
    static constexpr auto rankingKind = route::PvpRank::Kind::pvp;
    static constexpr auto defenceLogKind = route::PvpReplayList::Kind::pvp;
    static constexpr auto battle = BattleType::PVP;
    // LadderScreen keeps pointers and references to these goods in its rows and tap handlers, so
    // the span must view storage that outlives the screen.
    static std::span<const arena::Goods> goods() { return arena::exchangeGoods(); }
    static constexpr auto exchangeTitle = "声望兑换";
    // LadderScreen fills {1} with the cost and {2} with the goods' name, count included.
    static constexpr auto exchangeQuestion = "确定消耗{1}声望兑换{2}";
    static constexpr auto costText = "消耗:{1}声望";
};

class PvpUI final : public LadderScreen<route::PvpUI, ArenaLadder> {
    using LadderScreen::LadderScreen;

    // The base comes first, as it loads the layout that showPrestige() writes to. The signal keeps
    // the prestige current when the bag changes for reasons outside this screen.
    void create() override {
        LadderScreen::create();
        model().events.bagChanged.connect(lifetime, [this] { showPrestige(); });
    }

    // Runs from show(), once `my_` holds the new standing; head, name and level come from the
    // user's own record instead.
    void showMyServerInfo() override {
        const User& player = user();
        ui.image("img_player").setPicture(getUserHeadImg(player.ujob, player.usex));
        ReportText text{.size = infoSize};
        text.add(levelAndName(player.ulv, player.uname) + "\n", UICommon::Yellow);
        text.add(_TEXT("战力：{1}", my_.zhanli) + "\n");
        text.say("排名:").add(fmt::format("{}\n", my_.index));
        UICommon::addRankAwards(text, cfg(), my_.awards, rankAwards);
        ui.richText("pnl_myinfo").setRuns(std::move(text.runs));
        ui.setText("lbm_score", my_.score);
        ui.setText("lbl_times", _TEXT("今日剩余挑战次数：{1}", my_.times));
        showPrestige();
    }

    // Takes the amount from the inventory and not from a reply, so it can be called at any time
    // after create().
    void showPrestige() { ui.setText("lbl_honor", model().inventory.getItemCount(ItemId::prestige)); }

    // Fills the texts and the head only; bindChallenge() follows on the same row with the score to
    // win and the challenge button.
    void setItemInfo(const WidgetDelegate& row, const ArenaOpponent& opponent) override {
        row.image("img_player").setPicture(getUserHeadImg(opponent.ujob, opponent.sex));
        ReportText text{.size = infoSize};
        text.add(levelAndName(opponent.ulv, opponent.uname) + " \n", UICommon::Yellow);
        text.add(_TEXT("战力:{1}", opponent.zhanli));
        // A score of 0 is left out, but the line break stays, so the rank begins on its own line
        // in either case.
        text.add(opponent.score != 0 ? _TEXT(" 积分:{1}\n", opponent.score) : " \n");
        text.say("排名:").add(fmt::format("{}\n", opponent.index));
        UICommon::addRankAwards(text, cfg(), opponent.awards, rankAwards);
        row.richText("pnl_info").setRuns(std::move(text.runs));
        onClick(row["img_player"], [this, uid = opponent.uid] { openPlayerCard(game, uid); });
    }

    void openGoods(const arena::Goods& goods, const std::string& name) override {
        if (!goods.isArtifact())
            return exchangeGoods(goods, name);
        // An artifact is not exchanged from here: its button opens the forging dialog. The cast
        // carries the number over unchanged, so the two enums must give the same artifact the same
        // value.
        dialogs().showDialog(
            route::EquipTeshuDazao{static_cast<route::EquipTeshuDazao::Kind>(goods.artifact)});
    }

    // The reply is not read: the new amount is whatever the inventory now holds.
    void exchanged(const ExchangeReply&) override { showPrestige(); }
};

} // namespace

void addPvpUI(ScreenManager& screens) {
    screens.add<PvpUI>();
}

} // namespace kestrel
