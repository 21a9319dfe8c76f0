// Turns gems of one kind into one gem of the next level.
#include "contracts/forge.h"
#include "features/forge/Forge.h"
#include "features/forge/GemCommands.h"
#include "model/Model.h"
#include "ui/Rewards.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// A gem arrives from the route or from the item chooser, and both ways lead through choose, which
// fills in every label. upgrade sends the chosen gem and then runs choose again to refresh the
// counts.
class GemUp final : public Dialog<route::GemUp> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/gem-up.json");
        onClick("item_img_main", [this] { chooseAnother(); });
        onClick(
            "btn_up", [this] { upgrade(); }, noClickSound);
    }

    void onShow(const Route& route) override {
        UICommon::setItemImg(cfg(), ui.image("item_img_main"), 0, 0, {.showName = false});
        gem_ = nullptr;
        // Opened with a gem, the dialog goes straight to it. Otherwise the labels ask for a choice
        // and the details are blanked, so that no text of an earlier gem remains.
        if (route.gem != 0)
            return choose(route.gem);
        ui.setText("Label_expend1", _TEXT("请先选择要升级的宝石")).setColor(UICommon::White);
        for (const auto* label : {"lbl_nowInfo", "lbl_nextInfo", "Label_23"})
            ui.setText(label, "");
    }

    // A gem that no table knows is shown by its id, and the server decides.
    void choose(int gem) {
        gem_ = cfg().cfg_gem.find(gem);
        // Kept apart from gem_, which is null for a gem without a table row; the id can still be
        // sent then.
        chosenId_ = gem;
        UICommon::setItemImg(cfg(), ui.image("item_img_main"), gem, 0, {.showName = false});
        const std::string name = gem_ ? gem_->name : std::to_string(gem);
        ui.setText("Label_23", name);

        // An unknown gem needs 0, so its count is never red. With 3 needed, owning 2 shows red and
        // owning 3 shows purple.
        const Whole owned = model().inventory.getItemCount(gem), needed = gem_ ? gem_->count : 0;
        ui.setText("Label_expend1",
                   UICommon::countedName(name, needed) + _TEXT("(当前拥有:") + std::to_string(owned) + ")")
            .setColor(owned >= needed ? UICommon::Purple : UICommon::Red);

        ui.setText("lbl_nowInfo", _TEXT("当前属性：{1}", description(gem)));
        // The next level of a gem is the item with the following id. If no such item exists, this
        // gem counts as the highest.
        const bool highest = !cfg().cfg_item.contains(gem + 1);
        ui.setText("lbl_nextInfo",
                   highest ? _TEXT("当前宝石为最高等级") : _TEXT("下一级属性：{1}", description(gem + 1)));
    }

    std::string description(int itemid) const {
        const ItemRow* row = cfg().cfg_item.find(itemid);
        return row ? row->desc : "";
    }

    void chooseAnother() {
        // Any gem is listed, whether or not enough of it is owned; choose shows the shortage.
        dialogs().showSubDialog(this, route::ItemSelect{{
                                          .filter = ItemId::isGem,
                                          .onSelect = guard([this](int gem) { choose(gem); }),
                                      }});
    }

    void upgrade() {
        // The button has no click sound of its own, so each path plays one: "main" here, "coin"
        // once the upgrade has succeeded.
        if (chosenId_ == 0) {
            toast(_TEXT("请选择要升级的宝石"));
            return sound().playEffect("main");
        }
        // Shortages are the server's to refuse.
        const Whole spent = gem_ ? gem_->count : 0;
        // The ledger takes the spent count out of the bag, so it has to be the table's count for
        // this same gem. The id is captured at sending, since chosenId_ may change before the
        // reply comes.
        ask(command::UpGemZr{chosenId_, spent}, [this, gem = chosenId_](const command::UpGemZr::Reply&) {
            sound().playEffect("coin");
            // The gem that was sent, whatever gem the reply names.
            if (isShown())
                choose(gem);
        });
    }

    // Null while nothing is chosen, and also for a chosen gem that has no table row.
    const GemRow* gem_ = nullptr;
    int chosenId_ = 0;
};

} // namespace

void addGemUp(DialogManager& dialogs) {
    dialogs.add<GemUp>();
}

} // namespace kestrel
