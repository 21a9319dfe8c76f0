// The dark tower: stamina spent on one encounter after another (three enemies, a key merchant or a chest),
// the bodies of beaten enemies searched for their treasure and keys, and ten keys for a chest.
#include "contracts/darktower.h"
#include "contracts/guide.h"
#include "features/darktower/Commands.h"
#include "features/darktower/DarkTower.h"
#include "features/darktower/DarkTowerScreen.h"
#include "features/darktower/TowerPanels.h"
#include "model/DarkTowerRules.h"
#include "model/Model.h"
#include "ui/Fight.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using darktower::Encounter;
using darktower::Foe;
using darktower::slotName;
using darktower::TowerState;

// Each TowerState goes through showTower, which overwrites the counters and picks the encounter's
// panel. Between two states, buying a key or stamina, opening the chest, searching a body and the
// revenge dialog adjust the counters directly, since their replies bring no full state. The next
// state then replaces those adjusted values.
class DarkTower final : public Fights<Screen<route::DarkTower>>, public DarkTowerScreen {
    using Fights::Fights;

    void create() override {
        loadLayout("res/ui/dark-tower.json");
        ui.setText("lbl_openbox", _TEXT("10把钥匙"));
        onClickAsk("btn_firstgo", command::CreateMyTower{},
                   [this](const TowerState& state) { showTower(state); });
        onClickAsk("btn_explore", command::RefreshTower{},
                   [this](const TowerState& state) { showTower(state); });
        // Each handler copies its own slot number, from 1, which challenge later sends as the
        // enemy.
        for (int slot = 1; slot <= darktower::slots; ++slot)
            onClick(slotName("btn_challenge", slot), [this, slot] { challenge(slot); });
        onClick("btn_buyit", [this] { buyKey(); });
        onClick("btn_open", [this] { openChest(); });
        onClickAsk("btn_find", command::SearchKeys{},
                   [this](const command::SearchKeys::Reply& reply) { showSearched(reply); });
        onClick("btn_addpower", [this] { buyPower(); });
        onClick("pnl_power", [this] { buyPower(); });
        // The payload is handed over whole, so the dialog can paint its list at once without
        // asking again.
        onClickAsk("btn_head", command::GetAvengeInfo{}, [this](const command::GetAvengeInfo::Reply& reply) {
            dialogs().showDialog(route::DarkRevenge{reply.payload});
        });
        onClick("btn_help", [this] { contract<GuideContract>().showHelp(HelpTopic::helpDarkTower, this); });
    }

    // On a first visit there is no tower yet, so the reply is not read. The introduction stays
    // until btn_firstgo creates the tower and its reply reaches showTower.
    void onShow(const Route& opening) override {
        if (opening.firstVisit)
            return showFirstVisit();
        showTower(command::GetDarkTowerInfo::stateOf(opening.reply));
    }

    void showPanels(bool isFirst) {
        ui.setVisible("pnl_info", !isFirst);
        ui.setVisible("img_allInfo", !isFirst);
        ui.setVisible("btn_explore", !isFirst);
        ui.setVisible("img_first", isFirst);
    }

    void showFirstVisit() {
        showPanels(true);
        ui.richText("pnl_firstText").setRuns(darktower::introduction());
    }

    // The counters must be set before the encounter, because the merchant's panel reads myBuyKey.
    // A won fight takes precedence over the type: with iswin set, the victory panel shows whatever
    // state.type says.
    void showTower(const TowerState& state) {
        showPanels(false);
        showCounters(state);
        showEncounter(state.iswin ? Encounter::victory : static_cast<Encounter>(state.type), state);
    }

    // Overwrites the counters instead of adding to them, so keys already counted locally are not
    // counted twice. A negative stamina from the server shows as 0.
    void showCounters(const TowerState& state) {
        buypower = state.buypower;
        myKeyNum = state.keys;
        myBuyKey = state.buytimes;
        nowPower = std::max<Whole>(state.power, 0);
        ui.setVisible("pnl_explore5", false);
        showKeys();
        showPower();
    }

    // The loop shows the panel whose encounter matches and hides the others, so nothing of the
    // last encounter stays visible. A type that matches none of the four hides them all and paints
    // nothing.
    void showEncounter(Encounter type, const TowerState& state) {
        constexpr std::array panels{
            std::pair{Encounter::enemies, "pnl_explore1"}, std::pair{Encounter::victory, "pnl_explore2"},
            std::pair{Encounter::merchant, "pnl_explore3"}, std::pair{Encounter::chest, "pnl_explore4"}};
        for (const auto& [shows, panel] : panels)
            ui.setVisible(panel, shows == type);
        switch (type) {
        case Encounter::enemies:
            return showEnemies(state);
        case Encounter::merchant:
            return showMerchant();
        case Encounter::chest:
            return showChest(state.isopen);
        case Encounter::victory:
            return showVictory(state.searchid, state.place);
        }
    }

    // Three enemies

    void showEnemies(const TowerState& state) {
        // Slots count from 1, as in the widget names, while the state's ids and shown flags are
        // indexed from 0: slot 3 reads index 2.
        for (int slot = 1; slot <= darktower::slots; ++slot) {
            const auto index = static_cast<std::size_t>(slot - 1);
            showSlot(slot, state.ids.at(index), state.shown.at(index));
        }
    }

    // A hidden slot returns before its id is looked at, so no player's details are asked for until
    // the slot is revealed. The reward line depends on the slot, not on who stands in it.
    void showSlot(int slot, Whole id, bool revealed) {
        if (!revealed)
            return darktower::paintHiddenSlot(ui, slot);
        darktower::paintOpenSlot(ui, slot);
        const std::string rewards = darktower::rewardLine(cfg(), slot);
        switch (darktower::foeOf(id)) {
        case Foe::player:
            return showPlayerSlot(slot, id, rewards);
        case Foe::monsters:
            return darktower::paintFoeSlot(ui, slot, _TEXT("一大波小怪向你袭来"), rewards,
                                           darktower::monstersFigure);
        case Foe::boss:
            return darktower::paintFoeSlot(ui, slot, darktower::bossLine(cfg(), id), rewards,
                                           darktower::bossFigure);
        }
    }

    // The slot shows nothing of the last enemy while it asks, and stays so when the answer is a refusal.
    void showPlayerSlot(int slot, Whole id, const std::string& rewards) {
        // The callback runs after this method may have returned, so it holds its own copy of the
        // reward text; a reference would point to showSlot's finished local.
        ask(command::GetInfoById{id}, [this, slot, rewards](const command::GetInfoById::Reply& reply) {
            darktower::paintPlayerSlot(ui, slot, reply.enemy, reply.keys, rewards);
        });
    }

    // Here enemyUid carries the slot number, 1 to 3, and not the enemy's id. The tower is asked
    // for again whatever the outcome, even when there is none, so no counter is changed here by
    // hand.
    void challenge(int slot) {
        fight({.type = BattleType::DOTOWER, .mapId = user().mapid, .enemyUid = slot},
              [this](const std::optional<ResultData>&) { reload(); });
    }

    // Keys won in the fight come with the new state.
    void reload() {
        ask(command::GetDarkTowerInfo{}, [this](const TowerState& state) { showTower(state); });
    }

    // Key merchant

    void showMerchant() {
        ui.image("img_olditem").setPicture(fmt::format("res/item/{}.png", darktower::keyItem));
        ui.setText("lbl_itemgcost", _TEXT("{1}金币", darktower::keyPrice(user().ulv)));
        showKeysBought();
    }

    // The button merely looks disabled at the limit; buyKey makes its own check and tells the
    // player why nothing happens.
    void showKeysBought() {
        ui.setText("lbl_hasbuykey", fmt::format("{}/{}", myBuyKey, darktower::keysAMerchantSells));
        ui.button("btn_buyit").setLooksDisabled(myBuyKey >= darktower::keysAMerchantSells);
    }

    void buyKey() {
        if (myBuyKey >= darktower::keysAMerchantSells)
            return toast(_TEXT("当前神秘商人的钥匙都被您买了"));
        ask(command::BuyKeys{}, [this](const command::BuyKeys::Reply& reply) {
            toast(_TEXT("花费{1}金币,获得一把泛光的钥匙", reply.gold));
            // The merchant's count is taken from the reply, but the reply does not give the
            // player's key total, so that is raised by one here. The gold is booked by the
            // command's ledger.
            myBuyKey = reply.bought;
            showKeysBought();
            addKeys(1);
        });
    }

    // Chest

    void showChest(bool opened) {
        isOpened = opened;
        ui.button("btn_open").setLooksDisabled(opened);
    }

    // The key check comes first. With 23 keys, opening leaves 13 and another tap says that the
    // chest is already open; with 12, opening leaves 2 and another tap says that keys are short.
    void openChest() {
        if (myKeyNum < darktower::keysPerChest)
            return toast(_TEXT("钥匙不足10把"));
        if (isOpened)
            return toast(_TEXT("您已经打开过宝箱"));
        // The reply's contents go unread here because the command's ledger grants them; the
        // callback just takes the ten keys off and marks the chest as opened.
        ask(command::OpenBox{}, [this](const command::OpenBox::Reply&) {
            addKeys(-darktower::keysPerChest);
            showChest(true);
        });
    }

    // Victory

    void showVictory(Whole id, Whole place) {
        ui.setVisible("pnl_nofind", id > 0);
        ui.setVisible("pnl_enemy", id > 0);
        ui.setVisible("btn_find", id > 0);
        ui.setVisible("pnl_find", id == 0);
        if (id == 0)
            return showTreasureToFind(place);
        switch (darktower::foeOf(id)) {
        case Foe::player:
            return greetBeatenPlayer(id);
        case Foe::monsters:
            return darktower::paintBeaten(ui, _TEXT("一大波小怪"), _TEXT("一大波小怪尸体"),
                                          darktower::monstersHead);
        case Foe::boss:
            return darktower::paintBeaten(ui, darktower::bossName(cfg(), id), darktower::bossLine(cfg(), id),
                                          darktower::bossHead);
        }
    }

    // As with a slot, nothing of the last enemy stays while it asks.
    void greetBeatenPlayer(Whole id) {
        // Empty texts and the boss's head fill the panel until the player's details arrive.
        darktower::paintBeaten(ui, "", "", darktower::bossHead);
        ask(command::GetInfoById{id}, [this](const command::GetInfoById::Reply& reply) {
            darktower::paintBeatenPlayer(ui, reply.enemy);
        });
    }

    // Sets the same four widgets as showVictory does for id 0, by hand, because this reply carries
    // no new tower state.
    void showSearched(const command::SearchKeys::Reply& reply) {
        ui.setVisible("pnl_nofind", false);
        ui.setVisible("pnl_enemy", false);
        ui.setVisible("pnl_find", true);
        ui.setVisible("btn_find", false);
        if (reply.keys > 0) {
            toast(_TEXT("搜身获得{1}把钥匙", reply.keys));
            addKeys(reply.keys);
        }
        // Copied because the reply is const and the keys are to be listed with the treasure. They
        // join this copy alone: the ledger grants reply.found without them, and addKeys counts
        // them.
        std::vector<RewardEntry> found = reply.found;
        found.push_back({.itemid = darktower::keyItem, .count = reply.keys});
        darktower::paintFound(ui, cfg(), found, true);
    }

    void showTreasureToFind(Whole place) {
        std::vector<RewardEntry> found;
        for (const darktower::SlotReward& reward : darktower::slotRewards(place))
            found.push_back({.itemid = reward.itemid, .count = reward.count});
        // The key is listed without a count of its own, as the number is not known before a
        // search.
        found.push_back({.itemid = darktower::keyItem});
        darktower::paintFound(ui, cfg(), found, false);
    }

    // Stamina: the day's first purchases for gold, the rest for diamonds, asked first.

    void buyPower() {
        // The command needs today's purchases and the VIP level to choose the price and word the
        // question: below purchasesForGold it names no price, and from that number on it asks for
        // diamonds.
        ask(command::BuyPower{.bought = buypower, .vip = user().vip},
            [this](const command::BuyPower::Reply& reply) {
                buypower = reply.bought;
                if (reply.gold != 0)
                    toast(_TEXT("购买体力消耗{1}金币", reply.gold));
                if (reply.diamonds != 0)
                    toast(_TEXT("购买体力消耗{1}钻石", reply.diamonds));
                // The reply tells the purchases but not the stamina, so the point bought is added
                // here.
                ++nowPower;
                showPower();
            });
    }

    // DarkTowerScreen

    void addKeys(Whole keys) override {
        myKeyNum += keys;
        showKeys();
    }

    // Stops at 0, so a lost revenge fight with no stamina left still shows 0.
    void spendPower() override {
        nowPower = std::max<Whole>(0, nowPower - 1);
        showPower();
    }

    void showKeys() { ui.setText("lbl_keyNum", myKeyNum); }
    void showPower() { ui.setText("lbl_powerNum", nowPower); }

    // Today's stamina purchases, which decide between gold and diamonds; taken from the server's
    // replies and not counted here.
    int buypower = 0;
    Whole myKeyNum = 0;
    // Keys bought from the present merchant, as opposed to myKeyNum, the keys the player holds.
    int myBuyKey = 0;
    Whole nowPower = 0;
    // Renewed only by showChest, so it means something just while a chest is the encounter.
    bool isOpened = false;
};

} // namespace

void addDarkTower(ScreenManager& screens) {
    screens.add<DarkTower>();
}

// Registers the revenge dialog together with the screen, since the screen's btn_head opens it by
// its route.
void installDarkTower(Game& game) {
    addDarkRevenge(game.dialogs);
    addDarkTower(game.screens);
}

} // namespace kestrel
