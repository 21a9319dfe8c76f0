// The choosers of bag items: the player picks one owned item, and whoever opened the chooser goes on with it.
#include "contracts/forge.h"
#include "features/forge/Forge.h"
#include "model/Model.h"
#include "ui/EmptyList.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// What sets one chooser apart from another: its route, layout, sound and the widget that picks.
// ItemChooser reads these at compile time, so a further chooser needs only another such struct and
// its registration.
struct AnyItem {
    using Choice = route::ItemSelect;
    static constexpr auto layout = "res/ui/item-select.json";
    static constexpr std::string_view pickSound = defaultClickSound;
    // The cell's button picks.
    static constexpr std::string_view picker = "btn_select";
};

struct AGem {
    using Choice = route::GemSelect;
    static constexpr auto layout = "res/ui/gem-select.json";
    static constexpr std::string_view pickSound = "coin";
    // The whole cell picks.
    static constexpr std::string_view picker = "";
};

// One dialog for both kinds of chooser. onShow keeps the route's filter and callback, lists the
// owned items that pass, and pick closes the dialog before it reports the choice. The using lines
// are needed because the base class depends on the template parameter, so its members are not
// found by plain name.
template <class Kind>
class ItemChooser final : public Dialog<typename Kind::Choice> {
    using Choice = Kind::Choice;
    using Dialog<Choice>::Dialog;
    using Dialog<Choice>::cfg;
    using Dialog<Choice>::model;
    using Dialog<Choice>::user;
    using Dialog<Choice>::ui;

    void create() override { this->loadLayout(Kind::layout); }

    void onShow(const Choice& choice) override {
        // Kept because the cells' taps come later and still need the callback.
        choice_ = choice;
        const std::vector<int> listed = listedItems();
        ListView& list = ui.list("item_list");
        list.scrollToStart();
        list.showRows(listed, [this](Node& cell, int itemid) { paintCell(cell, itemid); });
        showWhetherEmpty(ui, listed.empty());
    }

    // In ascending order of id.
    std::vector<int> listedItems() const {
        std::vector<int> listed;
        // The map supplies only the ids; the amount is asked of the inventory, and items with none
        // left are skipped. A choice without a filter accepts every owned item.
        for (const auto& [itemid, count] : user().userItems)
            if (model().inventory.getItemCount(itemid) > 0 && (!choice_.filter || choice_.filter(itemid)))
                listed.push_back(itemid);
        return listed;
    }

    void paintCell(Node& cell, int itemid) {
        cell.setName(fmt::format("cell_item_{}", itemid));
        UICommon::setItemImg(cfg(), cell.get<Image>("item_img"), itemid,
                             model().inventory.getItemCount(itemid), {.showName = false});
        // An empty picker name makes the cell itself the button.
        Node& picker = Kind::picker.empty() ? cell : WidgetDelegate(cell)[Kind::picker];
        this->onClick(
            picker, [this, itemid] { pick(itemid); }, Kind::pickSound);
    }

    void pick(int itemid) {
        // Closed first, so the callback runs with the chooser already out of the way and may open
        // another dialog. The callback is copied to a local, so it stays intact while it runs even
        // if choice_ is replaced. A choice without one just closes.
        this->close();
        if (const auto onSelect = choice_.onSelect)
            onSelect(itemid);
    }

    Choice choice_;
};

} // namespace

void addItemChoosers(DialogManager& dialogs) {
    dialogs.add<ItemChooser<AnyItem>>();
    dialogs.add<ItemChooser<AGem>>();
}

} // namespace kestrel
