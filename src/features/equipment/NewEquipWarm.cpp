// After a smelting, asks about one better piece at a time. A prompt ends only with a successful wear.
#include "contracts/bag.h"
#include "contracts/equipment.h"
#include "contracts/mercenary.h"
#include "features/equipment/Equipment.h"
#include "model/Model.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

#include <utility>

namespace kestrel {
namespace {

// Mercenaries are numbered from JobId::warrior, so that value picks the first name; at() throws
// for a wearer beyond the third.
std::string question(const BetterPiece& piece) {
    constexpr std::array mercenaryNames{"皇家护卫", "女王大人", "精灵女孩"};
    const std::string type = ConfigData::cfg_equip_etype[typeOfSlot(piece.slot)];
    if (piece.wearer == heroWearer)
        return _TEXT("你熔炼出一个好的人物{1}装备,现在确定更换吗?", type);
    return _TEXT("你熔炼出一件好的{1}的{2}装备,现在确定更换吗?",
                 _TEXT(mercenaryNames.at(piece.wearer - JobId::warrior)), type);
}

// prompts_ is a queue whose front is the piece in question. openChooser leaves it there, askNext
// removes it after a matching wear and asks about the next, and finish empties the queue and
// closes the dialog.
class NewEquipWarm final : public Dialog<route::NewEquipWarm> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/new_equip_warm.json");
        onClick("btn_yes", [this] { openChooser(); });
        onClick("btn_cancel", [this] { finish(); });
        onTapBeside([this] { finish(); });
    }

    void onShow(const Route& route) override {
        awaitedWear_.renew();
        onClose_ = route.onClose;
        prompts_ = route.pieces;
        // Brings each wearer's pieces together; the stable sort keeps the route's order among the
        // pieces of one wearer.
        std::stable_sort(prompts_.begin(), prompts_.end(),
                         [](const BetterPiece& a, const BetterPiece& b) { return a.wearer < b.wearer; });
        ask();
    }

    void ask() {
        if (prompts_.empty())
            return finish();
        const BetterPiece& piece = prompts_.front();
        ui.setText("lbl_message", question(piece));
        UICommon::setEquipImg(cfg(), ui.image("img_worn"), model().marks.worn(piece.wearer, piece.slot),
                              {.hideHint = true});
        UICommon::setEquipImg(cfg(), ui.image("img_better"), user().findEquip(piece.eid));
    }

    void openChooser() {
        // A copy, since askNext erases the front of the queue.
        const BetterPiece piece = prompts_.front();
        const bool forHero = piece.wearer == heroWearer;
        if (auto* screen = screens().find<PartnerUI>(); screen && !forHero)
            screen->bagSelect(piece.wearer);
        // Renewed before subscribing, so a second tap on yes does not leave two handlers; one wear
        // would then call askNext twice and skip a prompt.
        awaitedWear_.renew();
        model().events.wearDone.connect(awaitedWear_, guard([this, forHero](const WearOrder& order) {
                                            // An order is matched by hero or mercenary alone, so a
                                            // hero's wear does not end a mercenary's prompt.
                                            if (order.forHero() == forHero)
                                                askNext();
                                        }));
        contract<BagContract>().doOpenSelectEquip(piece.wearer, piece.slot);
        model().marks.clear(piece.wearer, piece.slot);
    }

    void askNext() {
        awaitedWear_.renew();
        prompts_.erase(prompts_.begin());
        ask();
    }

    void finish() {
        awaitedWear_.renew();
        // Pieces still in the queue get their tips shown, including the one whose mark openChooser
        // cleared. After the last successful wear the queue is empty, so the dialog just closes
        // and calls back.
        for (const BetterPiece& piece : std::exchange(prompts_, {}))
            model().marks.showNewEquipTips(piece.wearer, piece.slot);
        closeAndCall(onClose_);
    }

    std::vector<BetterPiece> prompts_;
    Callback onClose_;
    Lifetime awaitedWear_;
};

} // namespace

void addNewEquipWarm(DialogManager& dialogs) {
    dialogs.add<NewEquipWarm>();
}

} // namespace kestrel
