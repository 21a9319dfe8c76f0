/*
 * Answers other features' requests to choose equipment by opening one chooser dialog, whose route
 * says by its mode and preset fields what the choice is for. Two of the methods return the
 * candidates directly, without a dialog. The only state kept is the job last used for wearing,
 * which a later inheritance request reads. The end of the file provides this contract and
 * registers the bag's views.
 */
#include "features/bag/Bag.h"

#include "features/bag/BagSelect.h"
#include "model/Model.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

using Mode = route::BagSelect::Mode;

class Bag final : public BagContract {
public:
    explicit Bag(Game& game) : game_(game) {}

    // Returns before the bag is known; the inventory is filled when the reply arrives.
    void getBag() override {
        ask(game_, command::GetBag{},
            [this](const command::GetBag::Reply& bag) { game_.model.inventory.fileBag(bag.payload); });
    }

    void doOpenSelectEquip(int wearer, int slot, PieceHandler onChosen) override {
        // Without a handler of the caller's, the chosen piece is put on at once. The wearer and
        // slot are copied, as the choice is made after this method has returned.
        if (!onChosen)
            onChosen = [this, wearer, slot](Whole eid) { game_.model.wardrobe.wear(wearer, slot, eid); };
        const EquipRecord* worn = game_.model.marks.worn(wearer, slot);
        // For the hero, the job is the user's; any other wearer's number is itself taken as the
        // job. An empty slot gives a `curEquip` of 0 below.
        lastWearJob_ = wearer == heroWearer ? game_.user.ujob : wearer;
        open({.mode = Mode::wear,
              .curEquip = worn ? worn->eid : 0,
              .wearer = wearer,
              .curSlot = slot,
              .ujob = lastWearJob_,
              .doEquipCallback = std::move(onChosen)});
    }

    void doOpenRonglianEquip() override { open({.mode = Mode::smelt}); }

    // Relies on the job from the last doOpenSelectEquip(); before the first such call it is
    // `JobId::any`.
    void doOpenChuanchengEquip(Whole artifact) override {
        open({.mode = Mode::inherit, .curEquip = artifact, .ujob = lastWearJob_});
    }

    void doOpenTunshi(Whole artifact) override { open({.mode = Mode::devour, .curEquip = artifact}); }

    void doOpenMakeSuitOrange(int suitCeid, PieceHandler onChosen) override {
        open({.mode = Mode::suitMaterial, .suitCeid = suitCeid, .doEquipCallback = std::move(onChosen)});
    }

    // Uses the same mode as doOpenRonglianEquip().
    std::vector<Whole> pickRonglianEquip() const override {
        return pickCandidates(game_.user, {.mode = Mode::smelt});
    }

    std::vector<Whole> pickTunshi(Whole artifact) const override {
        return pickCandidates(game_.user, {.mode = Mode::devour, .curEquip = artifact});
    }

    // Null while the chooser is not open, so callers must check.
    Node* getFirstEqupButton() override {
        const View* chooser = game_.dialogs.find(route::BagSelect::name);
        return chooser ? chooser->root().find("equip_list/btn_sell") : nullptr;
    }

private:
    void open(const route::BagSelect& choice) { game_.dialogs.showDialog(choice); }

    Game& game_;
    int lastWearJob_ = JobId::any;
};

} // namespace

// The contract keeps a reference to the game, which must outlive it.
void installBag(Game& game) {
    game.contracts.provide<BagContract, Bag>(game);
    addBagUI(game.screens);
    addBagFilter(game.dialogs);
    addBagSellMul(game.dialogs);
    addBagSelect(game.dialogs);
    addEquipDetail(game.dialogs);
    addEquipBriefDetails(game.dialogs);
    addItemDetail(game.dialogs);
}

} // namespace kestrel
