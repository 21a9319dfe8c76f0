// The chooser: the player picks owned pieces to wear, to smelt, to inherit, to be devoured or to forge from.
#include "features/bag/BagSelect.h"

#include "contracts/forge.h"
#include "features/bag/Bag.h"
#include "features/bag/PieceLook.h"
#include "model/Model.h"
#include "ui/Details.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using Mode = route::BagSelect::Mode;

constexpr std::string_view chooseSound = "changequip";

// A showing runs in one of two ways, decided by mostTicks(). At 0 each row has a button, and
// choose() passes that piece to the route's handler. Above 0 rows are ticked, selected_ collects
// the ids, and handOnSelection() sends them to the dialog or screen that fits the mode. The
// candidates are fixed in onShow, while their rows are built later, as the player scrolls.
class BagSelect final : public Dialog<route::BagSelect> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/bag-select.json");
        list().onScroll([this] { addRowsInView(); });
        onClick("btn_ok", [this] { handOnSelection(); });
        closeOnClick("btn_close_1");
        onTapBeside([this] { close(); });
    }

    void onShow(const Route& route) override {
        choice_ = route;
        // Everything left from an earlier showing goes first. rows_ is emptied together with the
        // list, so that paintTicks() does not paint rows that have been removed.
        selected_.clear();
        waiting_.clear();
        rows_.clear();
        list().removeAllChildren();
        list().scrollToStart();
        setCurEquip(user().findEquip(choice_.curEquip));
        ui.setVisible("btn_ok", mostTicks() > 0);
        ui.setVisible("btn_close", mostTicks() == 0);

        waiting_ = listCandidates(user(), choice_);
        // Reversed so that the next piece to show is at the back, where pop_back() takes it
        // without moving the others: 7, 9, 4 is kept as 4, 9, 7, and 7 gets the first row.
        std::ranges::reverse(waiting_);
        ui.setVisible("pnl_empty", waiting_.empty());
        addRowsInView();
    }

    ListView& list() const { return ui.list("equip_list"); }

    // 0 where a row's button chooses.
    int mostTicks() const {
        // One piece can be inherited from, up to mostPiecesChosen can be smelted or devoured, and
        // wearing and suit material use buttons instead.
        if (choice_.mode == Mode::inherit)
            return 1;
        return choice_.mode == Mode::smelt || choice_.mode == Mode::devour ? mostPiecesChosen : 0;
    }

    // A null piece leaves the head hidden and empty. The button for taking off belongs to the wear
    // mode, since the other modes show a piece that is not being changed here.
    void setCurEquip(const EquipRecord* piece) {
        Node& head = ui["pnl_head"];
        head.removeAllChildren();
        head.setVisible(piece != nullptr);
        if (!piece)
            return;
        const WidgetDelegate card = head.addChild(loadPart("res/ui/bag-select-current.json"));
        card.setVisible("img_cur", true);
        card.setVisible("btn_dis", choice_.mode == Mode::wear);
        onClick(card["btn_dis"], [this] { takeOff(); });
        setItemBaseInfo(card, *piece);
    }

    // Rows differ in height, so they are added one after another, a few screens ahead of the scrolling.
    void addRowsInView() {
        constexpr float screensAhead = 3;
        // With a list 600 high and scrolled to 0, rows are added until the range reaches 1800.
        // Each scroll moves that limit on, and the loop also ends when no piece is waiting.
        while (!waiting_.empty() && list().range() - list().scrolled() < screensAhead * list().height()) {
            // Looked up again by id, because the piece may have left the inventory since the list
            // was made. Such an id is dropped without a row.
            const EquipRecord* piece = user().findEquip(waiting_.back());
            waiting_.pop_back();
            if (piece)
                addRow(*piece);
        }
        // New rows need the present state as well: a row added while the selection is full must
        // start with its box hidden.
        paintTicks();
    }

    void setItemBaseInfo(const WidgetDelegate& row, const EquipRecord& piece) const {
        constexpr float leastHeight = 200;
        constexpr float roundText = 34;
        paintPiece(cfg(), row, piece);
        const Size text =
            UICommon::showEquipDetails(user(), row["pnl_equip_props"], piece, {.showSuit = false});
        // The row grows with its text but keeps a least height: a text of 150 gives 200, a text of
        // 180 gives 214.
        row.nativeUI().setHeight(std::max(leastHeight, text.height + roundText));
    }

    // A locked piece gets a remark instead of a tick and no entry in rows_, so it cannot be
    // selected. Inheriting is the exception and takes locked pieces too.
    void addRow(const EquipRecord& piece) {
        const WidgetDelegate row = list().addRow().setName(fmt::format("row_equip_{}", piece.eid));
        if (mostTicks() == 0)
            setUpButton(row, piece);
        else if (piece.islock && choice_.mode != Mode::inherit)
            showRemark(row, _TEXT("装备已锁定"));
        else
            setUpTick(row, piece);
        setItemBaseInfo(row, piece);
    }

    void setUpButton(const WidgetDelegate& row, const EquipRecord& piece) {
        const bool wears = choice_.mode == Mode::wear;
        if (!wears)
            row.setText("btn_sell", _TEXT("使 用"));
        onClick(
            row.setVisible("btn_sell", true), [this, eid = piece.eid] { choose(eid); }, chooseSound);
        // The row is already in the list here, so a count of 1 means the first one. The mark is
        // for the top candidate alone, and only if it compares well with the piece now worn.
        row.setVisible("img_thebest", wears && list().rowCount() == 1 &&
                                          equipCompare(cfg(), &piece, user().findEquip(choice_.curEquip)));
    }

    void setUpTick(const WidgetDelegate& row, const EquipRecord& piece) {
        rows_.emplace(piece.eid, row);
        // The box and the row around it both toggle, so a tap on either counts. The id is
        // captured, not the piece, which may be gone by the time of the tap.
        for (Node* target : {&row.nativeUI(), &row["chk_box"]})
            onClick(
                *target, [this, eid = piece.eid] { toggle(eid); }, chooseSound);
        if (const int points = getRonglianValue(piece.star); choice_.mode == Mode::smelt && points > 0)
            showRemark(row, _TEXT("可提供{1}熔炼值", points));
        // Matters for inheriting, because listCandidates() leaves worn pieces out for smelting and
        // devouring.
        if (piece.isEquiped()) {
            const bool onHero = !piece.isEquipedByPartner();
            row.image("img_equiped")
                .setPicture(onHero ? "res/ui/images2/img_73.png" : "res/ui/images2/img_74.png")
                .setVisible(true);
            row.setText("lbl_wearer", onHero ? _TEXT("主角穿戴") : _TEXT("佣兵穿戴"));
        }
    }

    // It lies across the description, so the two take turns.
    static void showRemark(const WidgetDelegate& row, std::string text) {
        row.setText("lbl_remark", std::move(text));
        row.setVisible("pnl_remark", true).run(act::forever(act::sequence(act::fadeIn(1), act::fadeOut(1))));
    }

    bool isSelectionFull() const { return std::ssize(selected_) >= mostTicks(); }

    void toggle(Whole eid) {
        // erase() returns how many ids it removed, so 0 means the piece was not ticked. With six
        // of six ticked, a tap on a seventh changes nothing, and a tap on one of the six leaves
        // five.
        if (std::erase(selected_, eid) == 0 && !isSelectionFull())
            selected_.push_back(eid);
        paintTicks();
    }

    void paintTicks() const {
        for (const auto& [eid, row] : rows_) {
            const bool ticked = std::ranges::count(selected_, eid) > 0;
            // Once the selection is full, the boxes of the other rows disappear; they return as
            // soon as one tick is removed.
            row.checkBox("chk_box").setChecked(ticked).setVisible(ticked || !isSelectionFull());
        }
        ui.setText("lbl_count", fmt::format("{}/{}", selected_.size(), mostTicks()))
            .setVisible(mostTicks() > 0);
    }

    void choose(Whole eid) {
        const EquipRecord* piece = user().findEquip(eid);
        if (!piece)
            return;
        // Checked before close(), so that a refused piece leaves the chooser open for another
        // choice.
        if (choice_.mode == Mode::wear && !isWearableAt(*piece, user().ulv))
            return toast(_TEXT("无法穿比自己等级高10级的装备"));
        close();
        // The handler may open the chooser again, which replaces it.
        const PieceHandler handler = choice_.doEquipCallback;
        handler(eid);
    }

    void takeOff() {
        close();
        model().wardrobe.takeOff(choice_.wearer, choice_.curSlot);
        sound().playEffect(chooseSound);
    }

    void handOnSelection() {
        // choice_ and selected_ are still read after closing, so close() must leave them alone.
        // They are reset at the next showing.
        close();
        if (choice_.mode == Mode::smelt)
            screens().switchTo(route::EquipRonglian{selected_});
        else if (choice_.mode == Mode::devour)
            dialogs().showDialog(route::EquipTunshi{choice_.curEquip, selected_});
        else
            dialogs().showDialog(
                route::EquipChuancheng{choice_.curEquip, selected_.empty() ? 0 : selected_[0]});
    }

    Route choice_;
    // The listed pieces that have no row yet, the next one last.
    std::vector<Whole> waiting_;
    // The rows that can be ticked.
    std::map<Whole, WidgetDelegate> rows_;
    // In the order of ticking, without duplicates, and never more than mostTicks(). Inheriting
    // reads the first entry, or passes 0 when there is none.
    std::vector<Whole> selected_;
};

} // namespace

void addBagSelect(DialogManager& dialogs) {
    dialogs.add<BagSelect>();
}

} // namespace kestrel
