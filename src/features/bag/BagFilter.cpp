// The bag's filters, each with the number of pieces it would list.
#include "features/bag/BagFilter.h"

#include "features/bag/Bag.h"
#include "model/Model.h"
#include "ui/Toolkit.h"

namespace kestrel {

// Builds the filters that narrow the bag's list and the dialog that offers them. Each factory
// pairs a label with a test of a single piece. When the dialog is shown, it runs each test over
// the unworn pieces, writes label and count on a button, and passes the filter of the clicked
// button to the callback that came with the route.
PieceFilter PieceFilter::all() {
    return {_TEXT("所有装备"), [](const EquipRecord&) { return true; }};
}

PieceFilter PieceFilter::ofType(int etype) {
    return {ConfigData::cfg_equip_etype[etype],
            [etype](const EquipRecord& piece) { return piece.etype == etype; }};
}

PieceFilter PieceFilter::ofStar(int star) {
    return {starToText(star), [star](const EquipRecord& piece) { return piece.star == star; }};
}

PieceFilter PieceFilter::suits() {
    return {_TEXT("套装"), &EquipRecord::isSuit};
}

PieceFilter PieceFilter::artifacts() {
    return {_TEXT("神器"), &EquipRecord::isAdvEquip};
}

namespace {

class BagFilter final : public Dialog<route::BagFilter> {
    using Dialog::Dialog;

    void create() override { loadLayout("res/ui/bag-filter.json"); }

    void onShow(const Route& route) override {
        onChosen_ = route.onChosen;
        offer("btn_all", PieceFilter::all());
        offer("btn_issuit", PieceFilter::suits());
        offer("btn_ismain", PieceFilter::artifacts());
        for (const int etype : EquipType::all)
            offer(fmt::format("btn_type_{}", etype), PieceFilter::ofType(etype));
        for (int star = Quality::white; star <= Quality::orange; ++star)
            offer(fmt::format("btn_star_{}", star), PieceFilter::ofStar(star));
    }

    // Three matching pieces give the label followed by *3. Worn pieces are not counted, and the
    // number is not renewed while the dialog stays open.
    void offer(const std::string& button, const PieceFilter& filter) {
        const auto count =
            std::ranges::count_if(model().inventory.unwornPieces(),
                                  [&](const EquipRecord* piece) { return filter.passes(*piece); });
        ui.setText(button, _TEXT("{1}*{2}", filter.label, count));
        // The filter is captured by value because the argument is a temporary that dies when
        // offer() returns, long before a click.
        closeOnClick(button, [this, filter] { onChosen_(filter); });
    }

    std::function<void(const PieceFilter&)> onChosen_;
};

} // namespace

void addBagFilter(DialogManager& dialogs) {
    dialogs.add<BagFilter>();
}

} // namespace kestrel
