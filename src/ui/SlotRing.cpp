/*
 * Shows what one wearer has on, one button for each wear slot, with a guide icon where the marks
 * ask for it. show() chooses the wearer and paints both layers; afterwards the model's signals
 * repaint them separately. A tap opens the details of a worn piece or the selection for an empty
 * slot. XiLianGuid() adds a question after a change of equipment that lowered the power.
 */
#include "ui/SlotRing.h"

#include "contracts/bag.h"
#include "model/Model.h"
#include "ui/Game.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Up to this level an empty slot invites a tap with a plus sign; above it, it shows what belongs there.
constexpr int lastBeginnerLevel = 10;
constexpr int repaintTag = 1;

int placeholderOf(int slot) {
    constexpr int clothesPicture = 207;
    const int type = typeOfSlot(slot);
    // Clothes take picture 207 itself; any other type adds its number to 207.
    return type == EquipType::clothes ? clothesPicture : clothesPicture + type;
}

} // namespace

SlotRing::SlotRing(Game& context, Node& ring) : View(context) {
    ui = ring;
}

void SlotRing::create() {
    for (const int slot : WearSlot::all)
        onClick(slotButton(slot), [this, slot] { itemImageClicked(slot); });
    model().events.marksChanged.connect(lifetime, [this] { paintMarks(); });
    // Changes of the bag go through the delayed repaint, while marks are repainted at once.
    model().events.bagChanged.connect(lifetime, [this] { paintPiecesSoon(); });
}

void SlotRing::show(int wearer) {
    // Set before painting, since both painters read the wearer from here.
    wearer_ = wearer;
    paintPieces();
    paintMarks();
}

Node& SlotRing::slotButton(int slot) const {
    return ui["equip_" + std::to_string(slot)];
}

void SlotRing::paintPieces() {
    for (const int slot : WearSlot::all) {
        UICommon::EquipSlotOptions options;
        if (user().ulv > lastBeginnerLevel)
            options.placeholder = placeholderOf(slot);
        UICommon::setEquipImg(cfg(), dynamic_cast<Image&>(slotButton(slot)),
                              model().marks.worn(wearer_, slot), options);
    }
}

void SlotRing::paintMarks() {
    for (const int slot : WearSlot::all) {
        Node& button = slotButton(slot);
        if (model().marks.isShown(wearer_, slot))
            UICommon::showGuidIcon(button).setPosition(button.size().center());
        else
            UICommon::deleteGuidIcon(button);
    }
}

// A worn piece may be locked or strengthened in a dialog above the slots.
void SlotRing::paintPiecesSoon() {
    // Several changes in a row lead to one repaint: while the tagged action is waiting, further
    // calls do nothing. A hidden ring is skipped, and show() paints it in full later.
    if (isShown() && !root().isRunning(repaintTag))
        root().run(act::after(0, guard([this] { paintPieces(); })), repaintTag);
}

void SlotRing::itemImageClicked(int slot) {
    // A mercenary's slots react only if there is a partner of that job; the hero needs no such
    // check.
    if (wearer_ != heroWearer && !model().partners.ofJob(wearer_))
        return;
    if (model().marks.worn(wearer_, slot))
        canGoDetail(slot);
    else
        contract<BagContract>().doOpenSelectEquip(wearer_, slot);
    // Cleared last, because canGoDetail() reads from the marks whether the piece is new.
    model().marks.clear(wearer_, slot);
}

void SlotRing::canGoDetail(int slot) {
    const EquipRecord* piece = model().marks.worn(wearer_, slot);
    // XiLianGuid() calls this only once the player has answered, and by then the slot may be
    // empty.
    if (!piece)
        return;
    dialogs().showDialog(route::EquipDetail{.equip = *piece,
                                            .isNew = model().marks.isNew(wearer_, slot),
                                            .doSetEquipCallback = guard([this, wearer = wearer_, slot] {
                                                contract<BagContract>().doOpenSelectEquip(wearer, slot);
                                            })});
}

void SlotRing::XiLianGuid(const WearOrder& order, Whole powerChange) {
    // Asks only about the wearer on show and only after a real loss: a change of -5 asks, while 0
    // or a gain does not.
    if (!order.showXilian || order.wearer != wearer_ || powerChange >= 0)
        return;
    const auto showPiece = [this, slot = order.slot] {
        canGoDetail(slot);
        model().marks.clear(wearer_, slot);
        countHintAnswered();
    };
    // Either answer counts the hint; agreeing also opens the piece and clears its mark first.
    alerts().yesno(_TEXT("装备洗炼"), plainMessage(_TEXT("换更好的装备战力却下降了,快去洗炼试试")),
                   guard(showPiece), _TEXT("前往"), guard([this] { countHintAnswered(); }));
}

void SlotRing::countHintAnswered() {
    // The local counter rises only in the reply handler, not when the command is sent.
    sendCommandAlert("updateGuideIndex3", {}, [this](const Value&) { ++user().guideIndex3; });
}

} // namespace kestrel
