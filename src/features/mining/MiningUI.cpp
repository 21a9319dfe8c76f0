// The mining field: 25 deposits dug from the bottom row outwards, ore and one gem in them, free digs and
// paid ones, and the offer to dig all the rest once the gem is found.
#include "contracts/GameUI.h"
#include "contracts/forge.h"
#include "contracts/guide.h"
#include "contracts/mining.h"
#include "contracts/shop.h"
#include "core/TimeText.h"
#include "features/mining/Mining.h"
#include "model/Inventory.h"
#include "model/MiningRules.h"
#include "model/Model.h"
#include "ui/Countdown.h"
#include "ui/MessageManager.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using mining::CellState;
using mining::Find;

constexpr float cellSide = 88;
constexpr float gemScale = 0.8F;
constexpr int frameOrder = 10;
constexpr int findOrder = 2;
// The moments of a dig, from its reply.
constexpr double crackAfter = 0.1;
constexpr double findAfter = 0.5;
constexpr double gemShownAfter = 1;
constexpr double oreMovesAfter = 0.5;
constexpr double oreMoveSeconds = 0.5;
constexpr float oreShrinksTo = 0.1F;
// Where the ore flies, below the field.
constexpr Point oreGoal{220, -60};

std::string picture(int number) {
    return fmt::format("res/ui/images2/img_{}.png", number);
}

std::string cellPicture(CellState state) {
    switch (state) {
    case CellState::locked:
        return picture(62);
    case CellState::diggable:
        return picture(63);
    case CellState::dug:
        return picture(65);
    }
    return {};
}

std::string findPicture(Find find) {
    switch (find) {
    case Find::gem:
        return picture(66);
    case Find::poorOre:
        return picture(68);
    case Find::richOre:
        return picture(69);
    }
    return {};
}

const std::string gemMarker = picture(67);

struct Deposit {
    bool dug = false;
    Find find = Find::poorOre;
};

using Field = std::array<Deposit, mining::deposits>;

// Deposits that the list leaves out, or names out of the field, are not dug.
Field fieldOf(const Value& cells) {
    Field field{};
    for (const Value& cell : cells.list()) {
        const Whole mineid = cell["mineid"].whole();
        if (!mining::isDeposit(mineid))
            continue;
        const int rich = cell["rich"].integer();
        field.at(static_cast<std::size_t>(mineid)) = {
            .dug = cell["isget"].integer() == 1,
            .find = rich == 1 ? Find::richOre : (rich == 2 ? Find::gem : Find::poorOre)};
    }
    return field;
}

Point cellCentre(int mineid) {
    const int row = mineid / mining::fieldSide;
    const int column = mineid % mining::fieldSide;
    return {column * cellSide + cellSide / 2, row * cellSide + cellSide / 2};
}

class MiningUI final : public Screen<route::MiningUI> {
    using Screen::Screen;

    void create() override {
        loadLayout("res/ui/mining.json");
        onClick("btn_allGet", [this] { digAll(); });
        onClick("btn_next", [this] { nextField(); });
        onClick("btn_hecheng", [this] { game.dialogs.showDialog(route::MiningCompound{}); });
        onClick("btn_coin", [this] { game.dialogs.showDialog(route::ShopBuyCoin{}); });
        onClick("btn_help", [this] { game.contract<GuideContract>().showHelp(HelpTopic::helpMing); });
        game.model.events.bagChanged.connect(lifetime, [this] { showOre(); });
        game.model.events.walletChanged.connect(lifetime, [this] { showGold(); });
        showGold();
    }

    void onShow(const Route& opening) override {
        const Value& reply = opening.reply;
        if (reply[1].whole() != 1)
            return toast(reply[2].text());
        showField(fieldOf(reply[2]), reply[3].number(), reply[4].integer(), reply[5].integer(),
                  reply[6].integer(), reply[7].integer());
    }

    void showField(const Field& field, double secondsLeft, int freeDigs, int richLeft, int poorLeft,
                   int gemsLeft) {
        field_ = field;
        freeNum = freeDigs;
        rich = richLeft;
        poor = poorLeft;
        gem = gemsLeft;
        time_.start(ui.label("lbl_time"), secondsLeft, UICommon::timeFormatNumber);
        refresh();
    }

    void showOre() {
        ui.setText("lbl_num", _TEXT("您已经挖到了{1}个矿石", game.model.inventory.getItemCount(ItemId::ore)));
    }
    void showGold() { ui.setText("lbl_gold", game.user.ucoin); }

    void showCost() {
        ui.setText("lbl_cost", freeNum > 0 ? _TEXT("本次挖矿消耗：免费")
                                           : _TEXT("本次挖矿消耗：{1}金币", mining::digPrice));
    }

    void showDepositsLeft(int poorLeft, int richLeft, int gemsLeft) {
        ui.setText("lbl_mining", _TEXT("{1}个贫矿,{2}个富矿,{3}个宝石", poorLeft, richLeft, gemsLeft));
    }

    int dugCount() const {
        return static_cast<int>(
            std::ranges::count_if(field_, [](const Deposit& deposit) { return deposit.dug; }));
    }

    bool gemDug() const {
        return std::ranges::any_of(
            field_, [](const Deposit& deposit) { return deposit.dug && deposit.find == Find::gem; });
    }

    // Repaints the counters and the field, and drops whatever the last field's dig was still to show.
    void refresh() {
        ++generation_;
        ui["pnl_mining"].removeAllChildren();
        showOre();
        showCost();
        showDepositsLeft(0, 0, 0);
        ui.setVisible("pnl_all", false);
        const int dug = dugCount();
        if (dug == mining::deposits)
            return refreshMining();
        if (gemDug())
            offerTheRest(dug);
        showDepositsLeft(poor, rich, gem);
        createMining();
    }

    void offerTheRest(int dug) {
        MinedNum = dug;
        const int remaining = mining::deposits - dug;
        ui.setVisible("pnl_all", true);
        ui.setText("lbl_end",
                   _TEXT("恭喜您挖到宝石矿,您可以选择花费{1}金币将剩余的{2}个矿藏全部挖走,是否全部挖走?",
                         mining::digAllPricePerDeposit * remaining, remaining));
    }

    mining::DugDeposits dugDeposits() const {
        mining::DugDeposits dug{};
        for (std::size_t mineid = 0; mineid < field_.size(); ++mineid)
            dug.at(mineid) = field_.at(mineid).dug;
        return dug;
    }

    void createMining() {
        Node& panel = ui["pnl_mining"];
        const mining::DugDeposits dug = dugDeposits();
        mingArea.clear();
        for (int mineid = 0; mineid < mining::deposits; ++mineid) {
            const CellState state = mining::stateOf(dug, mineid);
            Image& cell = panel.add<Image>(cellPicture(state));
            cell.setName(fmt::format("cell_{}", mineid)).setPosition(cellCentre(mineid));
            if (state == CellState::dug && field_.at(static_cast<std::size_t>(mineid)).find == Find::gem)
                cell.add<Image>(gemMarker).setScale(gemScale).setPosition(cell.size().center());
            if (state == CellState::diggable)
                onClick(cell, [this, mineid] { dig(mineid); });
            cell.setTouchable(state == CellState::diggable);
            mingArea.push_back(cell.weak_from_this());
        }
        Image& frame = panel.add<Image>(picture(70));
        frame.setPosition(panel.size().center()).setOrder(frameOrder).setTouchable(false);
    }

    void holdTouches() {
        for (const std::weak_ptr<Node>& cell : mingArea)
            if (const auto shown = cell.lock())
                shown->setTouchable(false);
    }

    void dig(int mineid) {
        sendCommandAlert("getMine", {mineid}, [this, mineid](const Value& reply) {
            if (!reply.succeeded())
                return toast(reply.message());
            dug(mineid, reply[2].integer(), reply[3].whole(), reply[4].whole());
        });
    }

    // The find is credited here, once; what follows only shows it, and a new field stops the showing.
    void dug(int mineid, int itemid, Whole count, Whole goldSpent) {
        Inventory& inventory = game.model.inventory;
        inventory.reduceItem(ItemId::gold, goldSpent);
        inventory.addItem(itemid, count);
        const Find find = mining::findOf(itemid, count);
        freeNum = std::max(0, freeNum - 1);
        field_.at(static_cast<std::size_t>(mineid)) = {.dug = true, .find = find};
        holdTouches();
        Node& cell = ui["pnl_mining"].get(fmt::format("cell_{}", mineid));
        game.messages.showMessageNode(cell, _TEXT("消耗{1}金币", goldSpent), UICommon::Yellow);
        const int shownField = generation_;
        after(crackAfter, [this, mineid, shownField] {
            if (shownField == generation_)
                crack(mineid);
        });
        after(findAfter, [this, mineid, itemid, count, find, shownField] {
            if (shownField == generation_)
                ShowMining(mineid, itemid, count, find);
        });
    }

    void crack(int mineid) {
        Node& cell = ui["pnl_mining"].get(fmt::format("cell_{}", mineid));
        cell.add<Image>("res/ui/images/cracks.png").setPosition(cell.size().center());
        cell.addChild(UICommon::createAnimation(cell.assets(), {.sheet = "res/effects/mining",
                                                                .frameFormat = "split_%03d.png",
                                                                .frameCount = 10,
                                                                .fps = 10,
                                                                .repeat = 1,
                                                                .blend = Blend::normal}))
            .setPosition(cell.size().center());
    }

    void ShowMining(int mineid, int itemid, Whole count, Find find) {
        Image& cell = ui["pnl_mining"].get<Image>(fmt::format("cell_{}", mineid));
        cell.removeAllChildren();
        cell.setPicture(cellPicture(CellState::dug));
        Image& shown = cell.add<Image>(findPicture(find));
        shown.setPosition(cell.size().center()).setOrder(findOrder);
        if (find == Find::gem)
            return showGem(shown, itemid);
        showOreFound(shown, mineid, itemid, count, find);
    }

    void showGem(Image& shown, int itemid) {
        shown.setScale(gemScale);
        MinedNum = dugCount();
        const int shownField = generation_;
        after(gemShownAfter, [this, itemid, shownField, marker = shown.weak_from_this()] {
            if (shownField != generation_)
                return;
            game.messages.showImage(itemid);
            showDepositsLeft(poor, rich, 0);
            if (const auto image = std::dynamic_pointer_cast<Image>(marker.lock()))
                image->setPicture(gemMarker);
            if (MinedNum < mining::deposits) {
                offerTheRest(MinedNum);
            } else {
                showDepositsLeft(0, 0, 0);
                refreshMining();
            }
        });
    }

    void showOreFound(Image& shown, int mineid, int itemid, Whole count, Find find) {
        const Point goal = oreGoal - cellCentre(mineid) + shown.position();
        const int shownField = generation_;
        shown.run(act::sequence(act::delay(oreMovesAfter),
                                act::parallel(act::moveTo(oreMoveSeconds, goal, ease::out()),
                                              act::scaleTo(oreMoveSeconds, oreShrinksTo, ease::out())),
                                act::call(guard([this, itemid, count, find, shownField] {
                                    if (shownField == generation_)
                                        oreLanded(itemid, count, find);
                                }))));
    }

    void oreLanded(int itemid, Whole count, Find find) {
        const ItemRow* item = game.cfg.cfg_item.find(itemid);
        toast(_TEXT("{1}获得{2}*{3}", _TEXT(find == Find::richOre ? "挖到富矿," : "挖到贫矿,"),
                    item ? item->name : std::to_string(itemid), count));
        int& left = find == Find::richOre ? rich : poor;
        left = std::max(0, left - 1);
        after(0, [this, shownField = generation_] {
            if (shownField == generation_)
                refresh();
        });
    }

    void digAll() {
        const int remaining = mining::deposits - MinedNum;
        confirm(
            _TEXT("挖矿"),
            _TEXT("确定消耗{1}金币挖走剩余的{2}个矿藏", mining::digAllPricePerDeposit * remaining, remaining),
            [this] {
                request("getAllMine", {}, [this](const Value& reply) {
                    game.model.inventory.addItemArr(
                        std::vector<RewardEntry>{{.itemid = reply[2].integer(), .count = reply[3].whole()}});
                    // The reply does not name the gold spent.
                    game.contract<GameUI>().loadUinfo();
                    refreshMining();
                });
            });
    }

    void nextField() {
        game.contract<GameUI>().loadUinfo();
        refreshMining();
    }

    void refreshMining() {
        request("refreshMine", {}, [this](const Value& reply) {
            showField(Field{}, reply[2].number(), freeNum, reply[4].integer(), reply[3].integer(), 1);
        });
    }

    Field field_{};
    Countdown time_{game};
    int freeNum = 0;
    int poor = 0;
    int rich = 0;
    int gem = 0;
    int MinedNum = 0;
    std::vector<std::weak_ptr<Node>> mingArea;
    // Counts the fields and repaints shown, so that a dig's late steps know when theirs has gone.
    int generation_ = 0;
};

} // namespace

void addMiningUI(Game& game) {
    game.screens.add<MiningUI>();
}

} // namespace kestrel
