// The cross-server arena: the score arena's ladder, fought against players of several servers, and the
// exchange of its honour for goods.
#include "contracts/arena.h"
#include "features/arena/Arena.h"
#include "features/arena/LadderScreen.h"
#include "model/Appearance.h"
#include "model/Inventory.h"
#include "model/Model.h"
#include "ui/ReportText.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr float nameSize = 19;
constexpr float infoSize = 19;

const LadderCommands crossServerCommands{"getCbList",
                                         "getCbRand",
                                         route::PvpRank::Kind::crossWar,
                                         "getCbistoryList",
                                         route::PvpReplayList::Kind::crossWar,
                                         BattleType::CBPVP};

std::string serverTag(Whole sid) {
    return _TEXT("({1}服)", arena::serverNumber(sid));
}

std::string goodsName(const arena::Goods& goods, int level) {
    const std::string name = _TEXT(goods.name);
    return goods.levelsEach == 0 ? name
                                 : fmt::format("{}*{}", name, arena::goodsCount(goods, level).value_or(0));
}

class CrossServerWar final : public LadderScreen<route::CrossServerWar> {
    using LadderScreen::LadderScreen;

    const LadderCommands& commands() const override { return crossServerCommands; }

    void create() override {
        LadderScreen::create();
        ui.setText("lbl_title", _TEXT("跨服竞技场"));
        ui.button("btn_shop").setTitle(_TEXT("荣誉兑换"));
        ui.image("img_honor").setPicture(fmt::format("res/item/{}.png", ItemId::honour));
        getShopInfo();
    }

    void onShow(const Route& opening) override {
        myHonor = ArenaStanding::from(opening.reply[3]).honor;
        show(opening.reply);
    }

    void showMyServerInfo() override {
        const User& user = game.user;
        ui.image("img_player").setPicture(getUserHeadImg(user.ujob, user.usex));
        ReportText text{.size = nameSize};
        text.add(fmt::format("Lv.{} {}", user.ulv, user.uname), UICommon::Yellow);
        text.add(serverTag(my_.sid) + "\n", UICommon::Yellow);
        text.size = infoSize;
        text.add(_TEXT("战力：{1}", my_.zhanli) + "\n");
        text.add(_TEXT("排名:{1} 排名奖励:荣誉*{2}", my_.index, arena::honourForRank(my_.index, my_.score)));
        ui.richText("pnl_myinfo").setRuns(std::move(text.runs));
        ui.setText("lbm_score", my_.score);
        ui.setText("lbl_times", _TEXT("今日剩余挑战次数：{1}", my_.times));
        ui.setText("lbl_honor", myHonor);
    }

    // The head takes taps, but players of other servers have no card here.
    void setItemInfo(const WidgetDelegate& row, const ArenaOpponent& opponent) override {
        row.image("img_player").setPicture(getUserHeadImg(opponent.ujob, opponent.sex));
        ReportText text{.size = nameSize};
        text.add(fmt::format("Lv.{} {}", opponent.ulv, opponent.uname), UICommon::Yellow);
        text.add(serverTag(opponent.sid) + "\n", UICommon::Yellow);
        text.size = infoSize;
        text.add(_TEXT("战力:{1}", opponent.zhanli));
        text.add(opponent.score != 0 ? _TEXT(" 积分:{1}\n", opponent.score) : " \n");
        text.add(_TEXT("排名:{1} 排名奖励:荣誉值{2}", opponent.index,
                       arena::honourForRank(opponent.index, opponent.score)));
        row.richText("pnl_info").setRuns(std::move(text.runs));
        onClick(row["img_player"], [] {});
    }

    // Built once: the counts follow the level at the screen's building.
    void getShopInfo() {
        std::vector<const arena::Goods*> shown;
        for (const arena::Goods& goods : arena::honourGoods())
            shown.push_back(&goods);
        ui.list("shop_list")
            .showRows(shown, [this, level = game.user.ulv](Node& row, const arena::Goods* goods) {
                setShopInfo(row, *goods, goodsName(*goods, level));
            });
    }

    void setShopInfo(const WidgetDelegate& row, const arena::Goods& goods, const std::string& name) {
        row.image("img_goods").setPicture(fmt::format("res/item/{}.png", goods.pic));
        row.setText("lbl_name", name);
        row.setText("lbl_info", _TEXT(goods.tip));
        row.setText("lbl_cost", _TEXT("消耗:{1}荣誉", goods.cost));
        Button& open = row.button("btn_open");
        open.setTitle(_TEXT("兑换"));
        open.setFace("res/ui/button/btn_184.png");
        onClick(open, [this, &goods, name] { exchange(goods, name); });
    }

    void exchange(const arena::Goods& goods, const std::string& name) {
        if (myHonor < goods.cost)
            return toast(_TEXT("荣誉值不足"));
        confirm(_TEXT("荣誉兑换"), _TEXT("确定消耗{1}荣誉兑换{2}", goods.cost, name),
                [this, pic = goods.pic] {
                    request("buyHonorShop", {pic}, [this](const Value& reply) {
                        Inventory& inventory = game.model.inventory;
                        inventory.addItemArr(std::vector{RewardEntry::from(reply[2])});
                        // Honour is also an item, which the bag's honour shop spends.
                        inventory.reduceItem(ItemId::honour, reply[3].whole());
                        myHonor -= reply[3].whole();
                        ui.setText("lbl_honor", myHonor);
                    });
                });
    }

    Whole myHonor = 0;
};

} // namespace

void addCrossServerWar(Game& game) {
    game.screens.add<CrossServerWar>();
}

} // namespace kestrel
