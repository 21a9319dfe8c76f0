// Turns ore into a level-1 gem of the colour the player picks.
#include "contracts/forge.h"
#include "features/forge/Forge.h"
#include "features/forge/GemCommands.h"
#include "model/Model.h"
#include "ui/Toolkit.h"
#include "ui/UICommon.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// Ore makes gems of this level only; higher ones come from upgrading.
constexpr int firstLevel = 1;

// Shows one row for each gem colour. A tap sends only the colour, and the reply leads back to
// showOre; the rows hold nothing that depends on the ore, so they are not rebuilt.
class MiningCompound final : public Dialog<route::MiningCompound> {
    using Dialog::Dialog;

    void create() override { loadLayout("res/ui/mining-compound.json"); }

    void onShow(const Route&) override {
        showOre();
        std::vector<int> colours;
        // Colours count from 1, so the last one is included.
        for (int colour = 1; colour <= ItemId::gemColours; ++colour)
            colours.push_back(colour);
        ListView& list = ui.list("pvp_rank_list");
        list.scrollToStart();
        list.showRows(colours, [this](Node& row, int colour) { paintRow(row, colour); });
    }

    void showOre() const {
        ui.setText("Label_30", _TEXT("当前矿石:{1}个", model().inventory.getItemCount(ItemId::ore)));
    }

    void paintRow(Node& row, int colour) {
        const int gem = ItemId::gem(colour, firstLevel);
        // May be null. The row then shows the gem's id as its name, with no description and no
        // picture, and its button still works.
        const ItemRow* item = cfg().cfg_item.find(gem);
        const WidgetDelegate cells(row);
        row.setName(fmt::format("row_gem_{}", colour));
        cells.setText("lbl_gemName", item ? item->name : std::to_string(gem));
        // Display text only. What leaves the bag is the ore count that the reply names.
        cells.setText("lbl_gemCost", _TEXT("需要矿石:60"));
        cells.setText("lbl_gemPro", item ? item->desc : "");
        // A picture that the package lacks shows nothing.
        Image& picture = cells.image("Img_gem").setPicture("");
        if (item)
            UICommon::loadExternalTexture(picture, fmt::format("res/item/{}.png", item->picindex));
        // Captures the colour by value, since the handler outlives this call.
        onClick(cells["btn_gem"], [this, colour] { compound(colour); });
    }

    // The server weighs the ore.
    void compound(int colour) {
        // The count is read from the inventory again rather than worked out from the reply.
        ask(command::MixGem{colour}, [this](const command::MixGem::Reply&) { showOre(); });
    }
};

} // namespace

void addMiningCompound(DialogManager& dialogs) {
    dialogs.add<MiningCompound>();
}

} // namespace kestrel
