// The dark tower: stamina spent on one encounter after another (three enemies, a key merchant or a chest),
// the bodies of beaten enemies searched for their treasure and keys, and ten keys for a chest.
#include "contracts/darktower.h"
#include "contracts/guide.h"
#include "features/darktower/DarkTower.h"
#include "features/darktower/DarkTowerScreen.h"
#include "model/Appearance.h"
#include "model/DarkTowerRules.h"
#include "model/Inventory.h"
#include "model/Model.h"
#include "ui/Fight.h"
#include "ui/Toolkit.h"

#include <array>

namespace kestrel {
namespace {

using darktower::Encounter;
using darktower::Foe;

constexpr auto revealedSlot = "res/ui/images2/img_218.jpg";
constexpr auto hiddenSlot = "res/ui/images2/img_217.jpg";
constexpr auto bossFigure = "res/ui/images2/img_224.png";
constexpr auto monstersFigure = "res/ui/images2/img_225.png";
constexpr auto bossHead = "res/ui/images2/img_226.png";
constexpr auto monstersHead = "res/ui/images2/img_227.png";
constexpr auto staminaIcon = "res/ui/icon/icon_06.png";
constexpr float introSize = 25;
constexpr float greetingSize = 25;
constexpr int foundEntries = 3;

// The window of the full-body hero picture that a slot shows: head and shoulders.
constexpr Size figureWindow{220, 200};
// By job, then sex: where the window lies in the picture.
constexpr std::array<std::array<Point, 2>, 3> figureOffsets{{
    {{{60, 30}, {70, 40}}},
    {{{70, 50}, {70, 40}}},
    {{{70, 30}, {70, 40}}},
}};

enum class BossLine { slot, victory };

std::string keyName() {
    return _TEXT("钥匙");
}

std::string slotName(std::string_view widget, int slot) {
    return fmt::format("{}{}", widget, slot);
}

// Of "getDarkTowerInfo", "createMyTower" and "refreshTower"; every field a number.
struct TowerState {
    Whole power = 0;
    int buypower = 0;
    Whole keys = 0;
    int buytimes = 0;
    bool iswin = false;
    int type = 0;
    std::array<Whole, darktower::slots> ids{};
    std::array<bool, darktower::slots> shown{};
    Whole searchid = 0;
    Whole place = 0;
    bool isopen = false;

    static TowerState from(const Value& state) {
        TowerState tower{
            .power = state["power"].whole(),
            .buypower = state["buypower"].integer(),
            .keys = state["keys"].whole(),
            .buytimes = state["buytimes"].integer(),
            .iswin = state["iswin"].number() > 0,
            .type = state["type"].integer(),
            .ids = {state["leftid"].whole(), state["middleid"].whole(), state["rightid"].whole()},
            .searchid = state["searchid"].whole(),
            .place = state["place"].whole(),
            .isopen = state["isopen"].number() >= 1,
        };
        for (int slot = 1; slot <= darktower::slots; ++slot)
            tower.shown.at(static_cast<std::size_t>(slot - 1)) =
                state.field(slotName("show", slot)).integer() == 1;
        return tower;
    }
};

// Of "getInfoById": a player enemy.
struct EnemyInfo {
    int ulv = 0;
    std::string uname;
    Whole zhanli = 0;
    int sex = 0;
    int ujob = 0;

    static EnemyInfo from(const Value& info) {
        return {info["ulv"].integer(), info["uname"].text(), info["zhanli"].whole(), info["sex"].integer(),
                info["ujob"].integer()};
    }
};

class DarkTower final : public Fights<Screen<route::DarkTower>>, public DarkTowerScreen {
    using Fights::Fights;

    void create() override {
        loadLayout("res/ui/dark-tower.json");
        ui.setText("lbl_openbox", _TEXT("10把钥匙"));
        onClick("btn_firstgo", [this] { firstExploration(); });
        onClick("btn_explore", [this] { exploreOn(); });
        for (int slot = 1; slot <= darktower::slots; ++slot)
            onClick(slotName("btn_challenge", slot), [this, slot] { challenge(slot); });
        onClick("btn_buyit", [this] { buyKey(); });
        onClick("btn_open", [this] { openChest(); });
        onClick("btn_find", [this] { search(); });
        onClick("btn_addpower", [this] { buyPower(); });
        onClick("pnl_power", [this] { buyPower(); });
        onClick("btn_head", [this] { openRevenge(); });
        onClick("btn_help",
                [this] { game.contract<GuideContract>().showHelp(HelpTopic::helpDarkTower, this); });
    }

    void onShow(const Route& opening) override {
        revealDarkUI(opening.firstVisit);
        if (opening.firstVisit)
            return revealFirstDark();
        revealNoFirstDark(TowerState::from(opening.reply[2]));
    }

    void revealDarkUI(bool isFirst) {
        ui.setVisible("pnl_info", !isFirst);
        ui.setVisible("img_allInfo", !isFirst);
        ui.setVisible("btn_explore", !isFirst);
        ui.setVisible("img_first", isFirst);
    }

    void revealFirstDark() {
        Runs lines;
        for (const char* line : {"欢迎进入黑暗之塔。\n", "探索黑暗之塔时会遇见宝箱，钥匙和敌人。\n",
                                 "击败敌人能够抢夺他们身上的宝物，击败玩家可以抢走他们身上的钥匙。\n",
                                 "集齐10把钥匙就能打开宝箱获得奖励。\n",
                                 "体力很珍贵，因为体力不能自动回复，而且每天购买次数有限。"})
            lines.push_back(RTE(_TEXT(line), introSize, UICommon::White));
        ui.richText("pnl_firstText").setRuns(lines);
    }

    void revealNoFirstDark(const TowerState& state) {
        revealBasicDarkInfo(state);
        const auto type = state.iswin ? Encounter::victory : static_cast<Encounter>(state.type);
        revealTypeDarkUIInfo(type, state);
    }

    void revealBasicDarkInfo(const TowerState& state) {
        buypower = state.buypower;
        myKeyNum = state.keys;
        myBuyKey = state.buytimes;
        nowPower = std::max<Whole>(state.power, 0);
        ui.setVisible("pnl_explore5", false);
        showKeys();
        showPower();
    }

    void revealTypeDarkUIInfo(Encounter type, const TowerState& state) {
        constexpr std::array panels{
            std::pair{Encounter::enemies, "pnl_explore1"}, std::pair{Encounter::victory, "pnl_explore2"},
            std::pair{Encounter::merchant, "pnl_explore3"}, std::pair{Encounter::chest, "pnl_explore4"}};
        for (const auto& [shows, panel] : panels)
            ui.setVisible(panel, shows == type);
        switch (type) {
        case Encounter::enemies:
            return reavealTrisDarkInfo(state);
        case Encounter::merchant:
            return reavealMystery();
        case Encounter::chest:
            return openChestsUI(state.isopen);
        case Encounter::victory:
            return reavealgiftInfo(state.searchid, state.place);
        }
    }

    // Three enemies

    void reavealTrisDarkInfo(const TowerState& state) {
        for (int slot = 1; slot <= darktower::slots; ++slot) {
            const auto index = static_cast<std::size_t>(slot - 1);
            showSlot(slot, state.ids.at(index), state.shown.at(index));
        }
    }

    void showSlot(int slot, Whole id, bool revealed) {
        ui.setVisible(slotName("img_playpic", slot), false);
        if (!revealed) {
            ui.setText(slotName("lbl_playerinfo", slot), "");
            ui.setText(slotName("lbl_playerzhanli", slot), "");
            ui.setText(slotName("lbl_playergift", slot),
                       _TEXT("    {1}宝物", _TEXT(darktower::treasureWord(slot))));
            ui.image(slotName("img_player", slot)).setPicture(hiddenSlot);
            return;
        }
        ui.image(slotName("img_player", slot)).setPicture(revealedSlot);
        const std::string rewards = rewardText(slot);
        switch (darktower::foeOf(id)) {
        case Foe::player:
            return showPlayerSlot(slot, id, rewards);
        case Foe::monsters:
            return showFoeSlot(slot, _TEXT("一大波小怪向你袭来"), rewards, monstersFigure);
        case Foe::boss:
            return showFoeSlot(slot, bossLine(id, BossLine::slot), rewards, bossFigure);
        }
    }

    std::string rewardText(int slot) const {
        std::string text = _TEXT("战胜可获得");
        for (const darktower::SlotReward& reward : darktower::slotRewards(slot))
            text += fmt::format(" {}*{}", itemName(reward.itemid), reward.count);
        return text;
    }

    std::string itemName(int itemid) const {
        const ItemRow* item = game.cfg.cfg_item.find(itemid);
        return item ? item->name : std::to_string(itemid);
    }

    // A boss that the tables lack shows a blank line.
    std::string bossLine(Whole id, BossLine form) const {
        const DarkTowerRow* boss = game.cfg.cfg_dark_tower.find(static_cast<int>(id));
        if (!boss)
            return {};
        return form == BossLine::slot ? fmt::format("Lv{}.{}", boss->lv, boss->name)
                                      : fmt::format("Lv.{} {}", boss->lv, boss->name);
    }

    // The slot shows nothing of the last enemy while it asks, and stays so when the answer is a refusal.
    void showPlayerSlot(int slot, Whole id, const std::string& rewards) {
        ui.setText(slotName("lbl_playerinfo", slot), "");
        ui.setText(slotName("lbl_playerzhanli", slot), "");
        ui.setText(slotName("lbl_playergift", slot), "");
        sendCommandAlert("getInfoById", {id}, [this, slot, rewards](const Value& reply) {
            if (!reply.succeeded())
                return;
            const EnemyInfo enemy = EnemyInfo::from(reply[2]);
            const Whole keys = reply[3].whole();
            ui.setVisible(slotName("img_playpic", slot), true);
            ui.setText(slotName("lbl_playerinfo", slot), fmt::format("Lv{}.{}", enemy.ulv, enemy.uname));
            ui.setText(slotName("lbl_playerzhanli", slot), _TEXT("战力:{1}", enemy.zhanli));
            ui.setText(slotName("lbl_playergift", slot),
                       keys == 0 ? rewards : _TEXT("{1} 钥匙*{2}", rewards, keys));
            CutoutPlayerPic(ui.image(slotName("img_playpic", slot)), enemy.ujob, enemy.sex);
        });
    }

    void showFoeSlot(int slot, const std::string& who, const std::string& rewards, const char* figure) {
        ui.setVisible(slotName("img_playpic", slot), true);
        ui.setText(slotName("lbl_playerinfo", slot), who);
        ui.setText(slotName("lbl_playerzhanli", slot), "");
        ui.setText(slotName("lbl_playergift", slot), rewards);
        ui.image(slotName("img_playpic", slot)).setPicture(figure);
    }

    // An unknown job or sex shows the monsters' figure in place of a hero.
    void CutoutPlayerPic(Image& figure, int job, int sex) const {
        if (job < JobId::warrior || job > JobId::mage || sex < 1 || sex > 2) {
            figure.setPicture(monstersFigure);
            return;
        }
        figure.setPicture(getUserImg(job, sex));
        const Point offset =
            figureOffsets.at(static_cast<std::size_t>(job - 1)).at(static_cast<std::size_t>(sex - 1));
        figure.setTextureRect({offset, figureWindow});
    }

    void challenge(int slot) {
        fight({.type = BattleType::DOTOWER, .mapId = game.user.mapid, .enemyUid = slot},
              [this](const std::optional<ResultData>&) { reload(); });
    }

    // Keys won in the fight come with the new state.
    void reload() {
        sendCommandAlert("getDarkTowerInfo", {}, [this](const Value& reply) {
            if (!reply.succeeded())
                return toast(reply.message());
            onShow(Route{.reply = reply});
        });
    }

    // Key merchant

    void reavealMystery() {
        ui.image("img_olditem").setPicture(fmt::format("res/item/{}.png", darktower::keyItem));
        ui.setText("lbl_itemgcost", _TEXT("{1}金币", darktower::keyPrice(game.user.ulv)));
        showKeysBought();
    }

    void showKeysBought() {
        ui.setText("lbl_hasbuykey", fmt::format("{}/{}", myBuyKey, darktower::keysAMerchantSells));
        ui.button("btn_buyit").setLooksDisabled(myBuyKey >= darktower::keysAMerchantSells);
    }

    void buyKey() {
        if (myBuyKey >= darktower::keysAMerchantSells)
            return toast(_TEXT("当前神秘商人的钥匙都被您买了"));
        sendCommandAlert("buyKeys", {}, [this](const Value& reply) {
            if (!reply.succeeded())
                return toast(reply.message());
            const Whole gold = reply[2].whole();
            game.model.inventory.addUserCoin(-gold);
            toast(_TEXT("花费{1}金币,获得一把泛光的钥匙", gold));
            myBuyKey = reply[3].integer();
            showKeysBought();
            ++myKeyNum;
            showKeys();
        });
    }

    // Chest

    void openChestsUI(bool opened) {
        isOpened = opened;
        ui.button("btn_open").setLooksDisabled(opened);
    }

    void openChest() {
        if (myKeyNum < darktower::keysPerChest)
            return toast(_TEXT("钥匙不足10把"));
        if (isOpened)
            return toast(_TEXT("您已经打开过宝箱"));
        sendCommandAlert("openBox", {}, [this](const Value& reply) {
            if (!reply.succeeded())
                return toast(reply.message());
            myKeyNum -= darktower::keysPerChest;
            showKeys();
            openChestsUI(true);
            game.model.inventory.addItemArr(reply[2]);
        });
    }

    // Victory

    void reavealgiftInfo(Whole id, Whole place) {
        ui.setVisible("pnl_nofind", id > 0);
        ui.setVisible("pnl_enemy", id > 0);
        ui.setVisible("btn_find", id > 0);
        ui.setVisible("pnl_find", id == 0);
        if (id == 0)
            return showSlotRewardsByName(place);
        switch (darktower::foeOf(id)) {
        case Foe::player:
            return greetBeatenPlayer(id);
        case Foe::monsters:
            return greetBeaten(_TEXT("一大波小怪"), _TEXT("一大波小怪尸体"), monstersHead);
        case Foe::boss:
            return greetBeaten(bossName(id), bossLine(id, BossLine::victory), bossHead);
        }
    }

    std::string bossName(Whole id) const {
        const DarkTowerRow* boss = game.cfg.cfg_dark_tower.find(static_cast<int>(id));
        return boss ? boss->name : std::string{};
    }

    // As with a slot, nothing of the last enemy stays while it asks.
    void greetBeatenPlayer(Whole id) {
        showGreeting("");
        ui.image("img_icon").setPicture(bossHead);
        ui.setText("lbl_enemylv", "");
        ui.setText("lbl_enemyzhanli", "");
        sendCommandAlert("getInfoById", {id}, [this](const Value& reply) {
            if (!reply.succeeded())
                return;
            const EnemyInfo enemy = EnemyInfo::from(reply[2]);
            showGreeting(enemy.uname);
            UICommon::loadExternalTexture(ui.image("img_icon"), getUserHeadImg(enemy.ujob, enemy.sex));
            ui.setText("lbl_enemylv", _TEXT("等级:{1}", enemy.ulv));
            ui.setText("lbl_enemyzhanli", _TEXT("战力:{1}", enemy.zhanli));
        });
    }

    void greetBeaten(const std::string& name, const std::string& line, const char* head) {
        ui.image("img_icon").setPicture(head);
        showGreeting(name);
        ui.setText("lbl_enemylv", line);
        ui.setText("lbl_enemyzhanli", "");
    }

    void showGreeting(const std::string& name) {
        Runs runs{RTE(_TEXT("恭喜你战胜"), greetingSize, UICommon::White)};
        if (!name.empty())
            runs.push_back(RTE(name, greetingSize, UICommon::Orange));
        runs.push_back(RTE("!", greetingSize, UICommon::White));
        ui.richText("pnl_enemy").setRuns(runs);
    }

    void search() {
        sendCommandAlert("searchKeys", {}, [this](const Value& reply) {
            if (!reply.succeeded())
                return toast(reply.message());
            ui.setVisible("pnl_nofind", false);
            ui.setVisible("pnl_enemy", false);
            ui.setVisible("pnl_find", true);
            ui.setVisible("btn_find", false);
            const Whole keys = reply[2].whole();
            if (keys > 0) {
                toast(_TEXT("搜身获得{1}把钥匙", keys));
                myKeyNum += keys;
                showKeys();
            }
            const auto rewards = reply[3].listOf(RewardEntry::from);
            game.model.inventory.addItemArr(rewards);
            std::vector<RewardEntry> found = rewards;
            found.push_back({.itemid = darktower::keyItem, .count = keys});
            reavealBossGiftInfo(found, true);
        });
    }

    void showSlotRewardsByName(Whole place) {
        std::vector<RewardEntry> found;
        for (const darktower::SlotReward& reward : darktower::slotRewards(place))
            found.push_back({.itemid = reward.itemid, .count = reward.count});
        found.push_back({.itemid = darktower::keyItem});
        reavealBossGiftInfo(found, false);
    }

    void reavealBossGiftInfo(const std::vector<RewardEntry>& found, bool withCounts) {
        for (int entry = 1; entry <= foundEntries; ++entry) {
            const bool exists = entry <= std::ssize(found);
            ui.setVisible(slotName("Image_getItem", entry), exists);
            if (!exists)
                continue;
            const RewardEntry& reward = found.at(static_cast<std::size_t>(entry - 1));
            UICommon::loadExternalTexture(ui.image(slotName("img_item", entry)),
                                          fmt::format("res/item/{}.png", reward.itemid));
            const std::string name =
                reward.itemid == darktower::keyItem ? keyName() : itemName(reward.itemid);
            ui.setText(slotName("lbl_getItem", entry),
                       withCounts ? fmt::format("{}*{}", name, reward.count) : name);
        }
    }

    // Stamina

    void buyPower() {
        if (buypower < darktower::purchasesForGold)
            return sendBuyPower();
        gotoBuyPower();
    }

    void gotoBuyPower() {
        const int vip = game.user.vip;
        const int left = darktower::extraPurchases(vip) - buypower + darktower::purchasesForGold;
        Runs message{RTE(_TEXT("你的体力不足，要花费"), introSize, UICommon::White),
                     RTE(_TEXT("{1}钻石", darktower::staminaDiamondPrice), introSize, UICommon::Yellow),
                     RTE(_TEXT(" 购买 "), introSize, UICommon::White), RTE("1", introSize, UICommon::Yellow)};
        message.push_back({.picture = staminaIcon});
        message.push_back(RTE(" \n", introSize, UICommon::White));
        message.push_back(RTE(_TEXT("您是VIP{1},还可以购买{2}次", vip, left), introSize, UICommon::White));
        game.alerts.yesno(_TEXT("购买体力"), message, guard([this] { sendBuyPower(); }));
    }

    void sendBuyPower() {
        sendCommandAlert("buyPower", {}, [this](const Value& reply) {
            if (!reply.succeeded())
                return toast(reply.message());
            buypower = reply[2].integer();
            const Whole gold = reply[4].whole();
            const Whole diamonds = reply[5].whole();
            if (gold != 0) {
                toast(_TEXT("购买体力消耗{1}金币", gold));
                game.model.inventory.addUserCoin(-gold);
            }
            if (diamonds != 0) {
                toast(_TEXT("购买体力消耗{1}钻石", diamonds));
                game.model.inventory.addUserUg(-diamonds);
            }
            ++nowPower;
            showPower();
        });
    }

    // Exploring

    void firstExploration() {
        sendCommandAlert("createMyTower", {}, [this](const Value& reply) {
            if (reply.succeeded())
                return onShow(Route{.reply = reply});
            if (reply[2].isText())
                toast(reply.message());
        });
    }

    void exploreOn() {
        sendCommandAlert("refreshTower", {}, [this](const Value& reply) {
            if (!reply.succeeded())
                return toast(reply.message());
            revealNoFirstDark(TowerState::from(reply[2]));
        });
    }

    void openRevenge() {
        sendCommandAlert("getAvengeInfo", {}, [this](const Value& reply) {
            if (!reply.succeeded())
                return toast(reply.message());
            game.dialogs.showDialog(route::DarkRevenge{reply});
        });
    }

    // DarkTowerScreen

    void addKeys(Whole keys) override {
        myKeyNum += keys;
        showKeys();
    }

    void spendPower() override {
        nowPower = std::max<Whole>(0, nowPower - 1);
        showPower();
    }

    void showKeys() { ui.setText("lbl_keyNum", myKeyNum); }
    void showPower() { ui.setText("lbl_powerNum", nowPower); }

    int buypower = 0;
    Whole myKeyNum = 0;
    int myBuyKey = 0;
    Whole nowPower = 0;
    bool isOpened = false;
};

} // namespace

void addDarkTower(Game& game) {
    game.screens.add<DarkTower>();
}

} // namespace kestrel
