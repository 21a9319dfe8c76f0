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
#include "ui/ReportText.h"
#include "ui/Rewards.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr float infoSize = 19;
constexpr int glowTag = 4101;
constexpr int secondGlowTag = 4102;
constexpr float glowScale = 0.9F;

constexpr UICommon::RankAwardsLook rankAwards{"排名奖励：", UICommon::ZrGrey, UICommon::ZrOrange1,
                                              UICommon::ZrOrange1};

std::string goodsName(const arena::Goods& goods, Whole count) {
    const std::string name = _TEXT(goods.name);
    return goods.levelsEach == 0 ? name : fmt::format("{}*{}", name, count);
}

void addGlow(Image& picture, int tag, const UICommon::AnimationSheet& sheet) {
    Image& glow = picture.addChild(UICommon::createAnimation(picture.assets(), sheet), 1, tag);
    glow.setScale(glowScale).setPosition(picture.size().center());
}

void paintGoodsPicture(Image& picture, const arena::Goods& goods) {
    picture.removeChildByTag(glowTag);
    picture.removeChildByTag(secondGlowTag);
    if (!goods.isArtifact()) {
        picture.setPicture(fmt::format("res/item/{}.png", goods.pic));
        return;
    }
    picture.setPicture(fmt::format("res/equip/{}.png", goods.pic));
    addGlow(picture, glowTag, {"res/effects/main-equip", "_%03d.png", 25});
    if (goods.artifact == arena::ArtifactKind::doubleAttribute)
        addGlow(picture, secondGlowTag, {"res/effects/main-equip3", "adv3_%03d.png", 30});
}

const LadderCommands arenaCommands{"getPvp",
                                   "getPvprank",
                                   route::PvpRank::Kind::pvp,
                                   "getPvpHistoryList",
                                   route::PvpReplayList::Kind::pvp,
                                   BattleType::PVP};

class PvpUI final : public LadderScreen<route::PvpUI> {
    using LadderScreen::LadderScreen;

    const LadderCommands& commands() const override { return arenaCommands; }

    void create() override {
        LadderScreen::create();
        game.model.events.bagChanged.connect(lifetime, [this] { showPrestige(); });
    }

    void onShow(const Route& opening) override {
        show(opening.reply);
        getShopInfo();
    }

    void showMyServerInfo() override {
        const User& user = game.user;
        ui.image("img_player").setPicture(getUserHeadImg(user.ujob, user.usex));
        ReportText text{.size = infoSize};
        text.add(fmt::format("Lv.{} {}\n", user.ulv, user.uname), UICommon::Yellow);
        text.add(_TEXT("战力：{1}", my_.zhanli) + "\n");
        text.say("排名:").add(fmt::format("{}\n", my_.index));
        UICommon::addRankAwards(text, game.cfg, my_.awards, rankAwards);
        ui.richText("pnl_myinfo").setRuns(std::move(text.runs));
        ui.setText("lbm_score", my_.score);
        ui.setText("lbl_times", _TEXT("今日剩余挑战次数：{1}", my_.times));
        showPrestige();
    }

    void showPrestige() { ui.setText("lbl_honor", game.model.inventory.getItemCount(ItemId::prestige)); }

    void setItemInfo(const WidgetDelegate& row, const ArenaOpponent& opponent) override {
        row.image("img_player").setPicture(getUserHeadImg(opponent.ujob, opponent.sex));
        ReportText text{.size = infoSize};
        text.add(fmt::format("Lv.{} {} \n", opponent.ulv, opponent.uname), UICommon::Yellow);
        text.add(_TEXT("战力:{1}", opponent.zhanli));
        text.add(opponent.score != 0 ? _TEXT(" 积分:{1}\n", opponent.score) : " \n");
        text.say("排名:").add(fmt::format("{}\n", opponent.index));
        UICommon::addRankAwards(text, game.cfg, opponent.awards, rankAwards);
        row.richText("pnl_info").setRuns(std::move(text.runs));
        onClick(row["img_player"], [this, uid = opponent.uid] { showPlayer(uid); });
    }

    void showPlayer(Whole uid) {
        if (isComputerPlayer(uid))
            toast(_TEXT("我是NPC,请不要点我"));
        else
            openPlayerCard(game, uid);
    }

    void getShopInfo() {
        std::vector<const arena::Goods*> shown;
        for (const arena::Goods& goods : arena::exchangeGoods())
            if (arena::goodsCount(goods, game.user.ulv))
                shown.push_back(&goods);
        ui.list("shop_list").showRows(shown, [this](Node& row, const arena::Goods* goods) {
            setShopInfo(row, *goods);
        });
    }

    void setShopInfo(const WidgetDelegate& row, const arena::Goods& goods) {
        const Whole count = arena::goodsCount(goods, game.user.ulv).value_or(0);
        paintGoodsPicture(row.image("img_goods"), goods);
        row.setText("lbl_name", goodsName(goods, count));
        row.setText("lbl_info", _TEXT(goods.tip));
        row.setText("lbl_cost", _TEXT("消耗:{1}声望", goods.cost));
        Button& open = row.button("btn_open");
        open.setTitle(_TEXT(goods.isArtifact() ? "查看" : "兑换"));
        open.setFace(goods.isArtifact() ? "res/ui/button/btn_151.png" : "res/ui/button/btn_184.png");
        onClick(open, [this, &goods, count] {
            if (goods.isArtifact())
                game.dialogs.showDialog(
                    route::EquipTeshuDazao{static_cast<route::EquipTeshuDazao::Kind>(goods.artifact)});
            else
                exchange(goods, count);
        });
    }

    // The server refuses what the player cannot pay.
    void exchange(const arena::Goods& goods, Whole count) {
        const int pic = goods.pic;
        confirm(_TEXT("声望兑换"), _TEXT("确定消耗{1}声望兑换{2}", goods.cost, goodsName(goods, count)),
                [this, pic] {
                    request("itemChange", {pic}, [this](const Value& reply) {
                        Inventory& inventory = game.model.inventory;
                        inventory.addItemArr(reply[2]);
                        inventory.reduceItem(ItemId::prestige, reply[3].whole());
                        showPrestige();
                    });
                });
    }
};

} // namespace

void addPvpUI(Game& game) {
    game.screens.add<PvpUI>();
}

} // namespace kestrel
