// The bag screen: the unworn equipment on one tab, the items on the other.
#include "contracts/GameUI.h"
#include "contracts/bag.h"
#include "contracts/forge.h"
#include "contracts/shell.h"
#include "features/bag/Bag.h"
#include "features/bag/BagFilter.h"
#include "features/bag/Commands.h"
#include "model/BagRules.h"
#include "model/Model.h"
#include "ui/FittedHeight.h"
#include "ui/SlotPainters.h"
#include "ui/Tabs.h"
#include "ui/Toolkit.h"

#include <set>

namespace kestrel {
namespace {

// The ids up to this one are currencies, but for two materials.
constexpr int lastCurrencyId = 10;

// Id 11 and above always pass; 10 and below pass only as one of the two named materials.
bool isListedItem(int itemid) {
    return itemid > lastCurrencyId || itemid == ItemId::strengtheningStone ||
           itemid == ItemId::artifactFragment;
}

// Tuples compare from left to right, so a later field counts only when all earlier ones are equal.
// With both flags alike, a piece of uplv 5 and star 2 ranks above one of uplv 3 and star 4.
auto preciousness(const EquipRecord* piece) {
    return std::tuple(piece->isAdvEquip(), piece->isGemEquip(), piece->uplv, piece->star, piece->ceid,
                      piece->score);
}

// What is on show follows from tab_, filter_ and the model, and refreshUI() draws all of it again.
// A change of tab or filter goes through startAtTop(), which also clears and rewinds the list. A
// change in the bag goes through setNeedRefresh(), which does not rewind it.
class BagScreen final : public Screen<route::BagUI>, public BagUI, public GuideIconHost {
    using Screen::Screen;

    // In the order of the tab row, whose third tab, the medals', is hidden.
    enum class Tab { equipment, items };

    void create() override {
        loadLayout("res/ui/bag.json");
        // Made here because it needs nodes that exist only once the layout is loaded. refreshUI()
        // uses it without a check, so it must be set before the first showing.
        fitted_.emplace(ui["items_back"], grid());
        // An index that matches neither tab is ignored.
        tabs_.wire(game, ui["tabs_bag"], {}, [this](int index) {
            if (index == static_cast<int>(Tab::equipment))
                showTab(Tab::equipment);
            else if (index == static_cast<int>(Tab::items))
                showItemTab();
        });
        onClick("btn_filter", [this] { chooseFilter(); });
        onClick("btn_sellmul", [this] { dialogs().showDialog(route::BagSellMul{}); });
        onClick("btn_ronglian", [this] { goSmelting(); });
        onClick("btn_buycap", [this] { offerCapacity(); });
        model().events.bagChanged.connect(lifetime, [this] { setNeedRefresh(); });
    }

    void onShow(const Route&) override { refreshUI(); }

    // Drops any filter chosen earlier and rewinds the list, but leaves the tab as it is.
    void doOpenNormal() override { setFilter(PieceFilter::all()); }

    void showItemTab() override {
        // Opening the tab answers the hint that setGuideIcon() put on its button, so the mark
        // goes.
        UICommon::deleteGuidIcon(ui["btn_item"]);
        showTab(Tab::items);
    }

    void setGuideIcon(std::string_view mark) override {
        if (mark == "item")
            UICommon::showGuidIcon(ui["btn_item"]).setPosition({120, 45});
    }

    ListView& grid() const { return ui.list("scv_equipList"); }

    void showTab(Tab tab) {
        tab_ = tab;
        startAtTop();
    }

    void setFilter(PieceFilter filter) {
        filter_ = std::move(filter);
        startAtTop();
    }

    void chooseFilter() {
        dialogs().showDialog(
            route::BagFilter{guard([this](const PieceFilter& filter) { setFilter(filter); })});
    }

    void startAtTop() {
        grid().removeAllChildren();
        grid().scrollToStart();
        refreshUI();
    }

    // Changes come in bursts. Loot that arrives while the player browses leaves the list where it is.
    void setNeedRefresh() {
        // exchange() returns the old flag, so the first change of a burst schedules the redraw and
        // the rest find it set: three changes give one refreshUI(). On a hidden screen the flag is
        // not touched, and onShow() draws everything afresh anyway.
        if (isShown() && !std::exchange(needRefresh_, true))
            after(0, [this] { refreshUI(); });
    }

    void refreshUI() {
        // Cleared before drawing, so that a change arriving from here on can schedule another
        // redraw.
        needRefresh_ = false;
        const bool equipment = tab_ == Tab::equipment;
        tabs_.show(static_cast<int>(tab_));
        ui.setVisible("pnl_tools", equipment);
        ui.setVisible("pnl_actions", equipment);
        equipment ? listPieces() : listItems();
        // Asked after the rows are set, since the answer must be about the new list. It decides
        // between the empty panel and the height of the box.
        const bool empty = grid().rowCount() == 0;
        ui.setVisible("pnl_empty", empty);
        // The items need no room for tools, and a few of them no full-height box.
        if (equipment)
            fitted_->reset();
        else if (empty)
            fitted_->fitAround(ui["pnl_empty"]);
        else
            fitted_->fit(grid().innerSize().height);
    }

    void listPieces() {
        std::vector<const EquipRecord*> pieces = model().inventory.unwornPieces();
        std::erase_if(pieces, [this](const EquipRecord* piece) { return !filter_.passes(*piece); });
        // greater{} puts the most precious first. The sort is stable, so pieces equal in every
        // field keep the inventory's order and do not swap places between redraws.
        std::ranges::stable_sort(pieces, std::greater{}, preciousness);
        // The rows are given ids rather than pointers, because a cell can outlive the piece it was
        // drawn for.
        std::vector<Whole> eids;
        for (const EquipRecord* piece : pieces)
            eids.push_back(piece->eid);

        grid().showRows(std::move(eids), [this](Node& cell, Whole eid) { setItemInfo(cell, eid); });
        ui.setText("lbl_filtername", filter_.label);
        ui.setText("bag_capacity", fmt::format("{}/{}", pieces.size(), user().bag));
        ui.setVisible("lbl_full", model().inventory.isFull());
        // The main bar may be absent, in which case there is nothing to update.
        if (MainBtn* bar = contract<GameUI>().mainBtn())
            bar->checkMaxBag();
    }

    void setItemInfo(Node& cell, Whole eid) {
        cell.setName(fmt::format("cell_equip_{}", eid));
        UICommon::setEquipImg(cfg(), cell.get<Image>("item_img"), user().findEquip(eid));
        onClick(cell, [this, eid] {
            // Looked up at the click, not when the cell was drawn. If the piece has gone in the
            // meantime, the click does nothing.
            if (const EquipRecord* piece = user().findEquip(eid))
                dialogs().showDialog(route::EquipDetail{.equip = *piece});
        });
    }

    void listItems() {
        const Inventory& inventory = model().inventory;
        // Stones can be owned without an entry in the bag.
        std::set<int> owned{ItemId::strengtheningStone};
        for (const auto& [itemid, count] : user().userItems)
            owned.insert(itemid);
        // The stones entered above go out again when none are owned. The count comes from the
        // inventory rather than from userItems, which may lack them.
        std::erase_if(
            owned, [&](int itemid) { return !isListedItem(itemid) || inventory.getItemCount(itemid) <= 0; });

        // The set has no duplicates and is sorted, so the items appear by ascending id.
        grid().showRows(std::vector(owned.begin(), owned.end()), [this](Node& cell, int itemid) {
            cell.setName(fmt::format("cell_item_{}", itemid));
            UICommon::setItemImg(cfg(), cell.get<Image>("item_img"), itemid,
                                 model().inventory.getItemCount(itemid));
            onClick(cell, [this, itemid] { dialogs().showDialog(route::ItemDetail{itemid, true}); });
        });
    }

    void goSmelting() {
        constexpr auto hint = "delequipnew";
        screens().switchTo(route::EquipRonglian{});
        // The guide is shown only while the main screen still carries its icon. Removing the icon
        // first keeps the guide from starting again on the next visit.
        if (auto* main = screens().find<MainUI>(); main && main->checkGuideIcon(hint)) {
            main->removeGuideIcon(hint);
            contract<GameUI>().showGuide(hint);
        }
    }

    void offerCapacity() {
        // Whole purchases only: with 25 places to go and 10 per purchase, the division gives 2.
        // max() keeps a bag already above the limit from giving a negative number.
        const int purchasesLeft = std::max(0, BagCapacity::most - user().bag) / BagCapacity::perPurchase;
        ask(command::BuyBag{purchasesLeft}, [this](const command::BuyBag::Reply& bought) {
            // The new capacity is taken from the reply, not added up here.
            user().bag = bought.bag;
            refreshUI();
        });
    }

    Tab tab_ = Tab::equipment;
    Tabs tabs_;
    // Starts as the filter that passes everything, because listPieces() calls its test without
    // asking whether there is one.
    PieceFilter filter_ = PieceFilter::all();
    bool needRefresh_ = false;
    std::optional<FittedHeight> fitted_;
};

} // namespace

void addBagUI(ScreenManager& screens) {
    screens.add<BagScreen>();
}

} // namespace kestrel
