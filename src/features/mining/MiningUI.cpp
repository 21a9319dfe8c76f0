// The mining field: 25 deposits dug from the bottom row outwards, ore and one gem in them, free digs and
// paid ones, and the offer to dig all the rest once the gem is found.
#include "contracts/GameUI.h"
#include "contracts/forge.h"
#include "contracts/guide.h"
#include "contracts/mining.h"
#include "contracts/shop.h"
#include "core/TimeText.h"
#include "features/mining/Commands.h"
#include "features/mining/Mining.h"
#include "model/Model.h"
#include "ui/Countdown.h"
#include "ui/Game.h"
#include "ui/MessageManager.h"
#include "ui/Rewards.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using mining::CellState;
using mining::Deposit;
using mining::Field;
using mining::Find;

// The frame also takes no touches, as createMining() sets, because it covers the cells that are
// tapped.
constexpr int frameOrder = 10;
constexpr int findOrder = 2;
// The moments of a dig, from its reply.
constexpr double crackAfter = 0.1;
// Counted from the reply, like crackAfter, so the cracks stand for 0.4 seconds before showFind()
// clears the cell.
constexpr double findAfter = 0.5;
// Counted from showFind(): the gem turns into its marker 0.5 + 1 = 1.5 seconds after the reply.
constexpr double gemShownAfter = 1;
constexpr double oreMovesAfter = 0.5;
constexpr double oreMoveSeconds = 0.5;
constexpr float oreShrinksTo = 0.1F;
// Where the ore flies, below the field.
constexpr Point oreGoal{220, -60};

// field_ and the counters hold the field as the server last told it, and dug() updates them in
// between. A new field enters through showField(), which ends in refresh(). An ore dig ends in
// refresh() too, while a gem dig alters the painted field in place.
class MiningUI final : public Screen<route::MiningUI> {
    using Screen::Screen;

    void create() override {
        loadLayout("res/ui/mining.json");
        onClick("btn_allGet", [this] { digAll(); });
        onClick("btn_next", [this] { nextField(); });
        onClick("btn_hecheng", [this] { dialogs().showDialog(route::MiningCompound{}); });
        onClick("btn_coin", [this] { dialogs().showDialog(route::ShopBuyCoin{}); });
        onClick("btn_help", [this] { contract<GuideContract>().showHelp(HelpTopic::helpMing); });
        // Both handlers hold this, so they are tied to lifetime.
        model().events.bagChanged.connect(lifetime, [this] { showOre(); });
        model().events.walletChanged.connect(lifetime, [this] { showGold(); });
        showGold();
    }

    // The route brings the reply with it, so nothing is asked here. On a refusal only the message
    // shows, and field and counters stay as they were.
    void onShow(const Route& opening) override {
        const Value& payload = opening.reply;
        if (!payload.succeeded())
            return toast(payload.message());
        showField(command::MineFieldInfo::fromPayload(payload));
    }

    // The opening reply and refreshMining() both end here. The members must be set before
    // refresh(), which reads them.
    void showField(const command::MineFieldInfo::Reply& state) {
        field_ = state.field;
        freeNum = state.freeDigs;
        rich = state.rich;
        poor = state.poor;
        gem = state.gems;
        time_.start(ui.label("lbl_time"), state.secondsLeft, UICommon::timeFormatNumber);
        refresh();
    }

    void showOre() {
        ui.setText("lbl_num", _TEXT("您已经挖到了{1}个矿石", model().inventory.getItemCount(ItemId::ore)));
    }
    void showGold() { ui.setText("lbl_gold", user().ucoin); }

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

    // An undug deposit has a find value too, so the find counts only together with dug.
    bool gemDug() const {
        return std::ranges::any_of(
            field_, [](const Deposit& deposit) { return deposit.dug && deposit.find == Find::gem; });
    }

    // Repaints the counters and the field, and drops whatever the last field's dig was still to show.
    void refresh() {
        // Raised before the panel is emptied. Each timed step of a dig compares the number it
        // captured with this one; without that, a late step would look for cells that are gone or
        // draw on those of the next field.
        ++generation_;
        ui["pnl_mining"].removeAllChildren();
        showOre();
        showCost();
        // Zeroes and a hidden offer are what a fully dug field shows, and it leaves by the early
        // return below. For other fields the real numbers and the offer follow.
        showDepositsLeft(0, 0, 0);
        ui.setVisible("pnl_all", false);
        // With nothing left to dig, the next field is asked for and the panel stays empty until
        // showField() calls this again. That field starts with no deposit dug, so the request does
        // not repeat itself.
        const int dug = dugCount();
        if (dug == mining::deposits)
            return refreshMining();
        if (gemDug())
            offerTheRest(dug);
        showDepositsLeft(poor, rich, gem);
        createMining();
    }

    // Keeps the count for digAll() besides showing the price. With 7 of 25 dug, 18 remain and the
    // text names digAllPricePerDeposit * 18.
    void offerTheRest(int dug) {
        MinedNum = dug;
        const int remaining = mining::deposits - dug;
        ui.setVisible("pnl_all", true);
        ui.setText("lbl_end",
                   _TEXT("恭喜您挖到宝石矿,您可以选择花费{1}金币将剩余的{2}个矿藏全部挖走,是否全部挖走?",
                         mining::digAllPricePerDeposit * remaining, remaining));
    }

    // Expects the panel emptied by refresh(), since the cells are found again by name and a name
    // must not occur twice.
    void createMining() {
        Node& panel = ui["pnl_mining"];
        const mining::DugDeposits dug = mining::dugOf(field_);
        mingArea.clear();
        for (int mineid = 0; mineid < mining::deposits; ++mineid) {
            const CellState state = mining::stateOf(dug, mineid);
            Image& cell = panel.add<Image>(mining::cellPicture(state));
            // dug() and showFind() look the cell up by this name, so the pattern must stay the
            // same in all three places.
            cell.setName(fmt::format("cell_{}", mineid)).setPosition(mining::cellCentre(mineid));
            if (state == CellState::dug && field_.at(static_cast<std::size_t>(mineid)).find == Find::gem)
                cell.add<Image>(mining::gemMarker())
                    .setScale(mining::gemScale)
                    .setPosition(cell.size().center());
            if (state == CellState::diggable)
                onClick(cell, [this, mineid] { dig(mineid); });
            cell.setTouchable(state == CellState::diggable);
            mingArea.push_back(cell.weak_from_this());
        }
        Image& frame = panel.add<Image>(mining::framePicture());
        frame.setPosition(panel.size().center()).setOrder(frameOrder).setTouchable(false);
    }

    // Holds off further digs while one is being shown. Touches return with the new cells of
    // createMining(); pointers to cells already removed no longer lock and are skipped.
    void holdTouches() {
        for (const std::weak_ptr<Node>& cell : mingArea)
            if (const auto shown = cell.lock())
                shown->setTouchable(false);
    }

    void dig(int mineid) {
        ask(command::GetMine{mineid},
            [this, mineid](const command::GetMine::Reply& reply) { dug(mineid, reply); });
    }

    // The find is credited with the reply, once; what follows only shows it, and a new field stops the
    // showing.
    void dug(int mineid, const command::GetMine::Reply& reply) {
        const RewardEntry found = reply.found;
        const Find find = mining::findOf(found.itemid, found.count);
        // Once the free digs are used up the count rests at 0, which showCost() reads as a paid
        // dig.
        freeNum = std::max(0, freeNum - 1);
        // Recorded before anything is shown, so dugCount() and gemDug() are right even when a
        // repaint cuts the showing short.
        field_.at(static_cast<std::size_t>(mineid)) = {.dug = true, .find = find};
        holdTouches();
        Node& cell = ui["pnl_mining"].get(fmt::format("cell_{}", mineid));
        messages().showMessageNode(cell, _TEXT("消耗{1}金币", reply.gold), UICommon::Yellow);
        // Copied into the delayed steps, which compare it with generation_ as it stands when they
        // run.
        const int shownField = generation_;
        after(crackAfter, [this, mineid, shownField] {
            if (shownField == generation_)
                mining::paintCrack(ui["pnl_mining"].get(fmt::format("cell_{}", mineid)));
        });
        after(findAfter, [this, mineid, found, find, shownField] {
            if (shownField == generation_)
                showFind(mineid, found, find);
        });
    }

    void showFind(int mineid, const RewardEntry& found, Find find) {
        Image& cell = ui["pnl_mining"].get<Image>(fmt::format("cell_{}", mineid));
        cell.removeAllChildren();
        cell.setPicture(mining::cellPicture(CellState::dug));
        Image& shown = cell.add<Image>(mining::findPicture(find));
        shown.setPosition(cell.size().center()).setOrder(findOrder);
        if (find == Find::gem)
            return showGem(shown, found.itemid);
        showOreFound(shown, mineid, found, find);
    }

    // No refresh() follows a gem, so the marker, the gem count of 0 and the offer are put in place
    // here. dugCount() includes this gem already, because dug() recorded it before the delay.
    void showGem(Image& shown, int itemid) {
        shown.setScale(mining::gemScale);
        MinedNum = dugCount();
        const int shownField = generation_;
        // The marker is held weakly, so the waiting step does not keep a removed picture alive.
        after(gemShownAfter, [this, itemid, shownField, marker = shown.weak_from_this()] {
            if (shownField != generation_)
                return;
            messages().showImage(itemid);
            showDepositsLeft(poor, rich, 0);
            if (const auto image = std::dynamic_pointer_cast<Image>(marker.lock()))
                image->setPicture(mining::gemMarker());
            // A gem found as the 10th deposit leads to an offer for the other 15. Found as the
            // 25th it leaves nothing to offer, and the next field is asked for.
            if (MinedNum < mining::deposits) {
                offerTheRest(MinedNum);
            } else {
                showDepositsLeft(0, 0, 0);
                refreshMining();
            }
        });
    }

    void showOreFound(Image& shown, int mineid, const RewardEntry& found, Find find) {
        // oreGoal is measured in the panel but the picture moves within its cell, so the cell's
        // place is taken off. For a cell centred at (132, 44) with its picture at (44, 44), the
        // goal is (220 - 132 + 44, -60 - 44 + 44) = (132, -60).
        const Point goal = oreGoal - mining::cellCentre(mineid) + shown.position();
        const int shownField = generation_;
        shown.run(act::sequence(act::delay(oreMovesAfter),
                                act::parallel(act::moveTo(oreMoveSeconds, goal, ease::out()),
                                              act::scaleTo(oreMoveSeconds, oreShrinksTo, ease::out())),
                                act::call(guard([this, found, find, shownField] {
                                    if (shownField == generation_)
                                        oreLanded(found, find);
                                }))));
    }

    void oreLanded(const RewardEntry& found, Find find) {
        toast(_TEXT("{1}获得{2}*{3}", _TEXT(find == Find::richOre ? "挖到富矿," : "挖到贫矿,"),
                    UICommon::itemName(cfg(), found.itemid), found.count));
        // A reference, so the decrement changes rich or poor itself, and the refresh() below shows
        // the new number.
        int& left = find == Find::richOre ? rich : poor;
        left = std::max(0, left - 1);
        // refresh() removes the picture whose action is running this very step, so it is put off
        // until the action is done.
        after(0, [this, shownField = generation_] {
            if (shownField == generation_)
                refresh();
        });
    }

    // Sends how many deposits are left, 18 when MinedNum is 7. It relies on offerTheRest() having
    // set MinedNum when the offer was made.
    void digAll() {
        ask(command::GetAllMine{mining::deposits - MinedNum},
            [this](const command::GetAllMine::Reply&) { refreshMining(); });
    }

    void nextField() {
        contract<GameUI>().loadUinfo();
        refreshMining();
    }

    // The field itself is left out of the state, so every deposit starts undug. The free digs
    // carry over from the last field, and a new field counts one gem.
    void refreshMining() {
        ask(command::RefreshMine{}, [this](const command::RefreshMine::Reply& reply) {
            showField({.secondsLeft = reply.secondsLeft,
                       .freeDigs = freeNum,
                       .rich = reply.rich,
                       .poor = reply.poor,
                       .gems = 1});
        });
    }

    Field field_{};
    Countdown time_{game};
    int freeNum = 0;
    int poor = 0;
    int rich = 0;
    int gem = 0;
    // Set when the gem is found or the offer is made, not with each ore; dugCount() gives the
    // current number.
    int MinedNum = 0;
    // Weak, because the cells belong to the panel and go when refresh() empties it.
    std::vector<std::weak_ptr<Node>> mingArea;
    // Counts the fields and repaints shown, so that a dig's late steps know when theirs has gone.
    int generation_ = 0;
};

} // namespace

void addMiningUI(ScreenManager& screens) {
    screens.add<MiningUI>();
}

void installMining(Game& game) {
    addMiningUI(game.screens);
}

} // namespace kestrel
