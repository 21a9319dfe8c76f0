/*
 * Dresses slots for equipment, items and medals. Each painter looks up the table row, sets the
 * frame and icon, then adds, updates or removes extra children such as captions, glows, sockets
 * and the lock. Those children are found again by tag, which lets the same slot be painted over
 * and over without piling them up. A record that is missing or has no row ends in the painter's
 * empty look.
 */
#include "ui/SlotPainters.h"

#include "engine/widgets/Label.h"
#include "model/Appearance.h"
#include "model/ConfigData.h"
#include "model/EquipRules.h"
#include "ui/UICommon.h"

#include <fmt/format.h>

namespace kestrel::UICommon {
namespace {

namespace Tag {
// These tags share one slot with the reward code's label for unknown ids, which uses 102. A new
// tag must differ from that one and from the others here, or one child would be taken for another.
constexpr int itemCount = 100;
constexpr int itemName = 101;
constexpr int cellAura = 9992;
constexpr int slotAura = 9993;
constexpr int shopGlow = 9994;
constexpr int innerGlow = 9995;
constexpr int sockets = 9996;
constexpr int level = 9997;
constexpr int strengthening = 9998;
constexpr int outerGlow = 9999;
constexpr int artifactGlow = 10000;
constexpr int lock = 10001;
} // namespace Tag

// Whichever was added first, texts and badges lie above the glows.
constexpr int glowOrder = 1;
constexpr int badgeOrder = 2;

constexpr auto blankPicture = "res/equip/0.png";
constexpr auto plusPicture = "res/ui/icon/icon_18.png";

struct Caption {
    int tag = 0;
    float fontSize = 25;
    bool bold = true;
    Point anchor = anchor::center;
    Point position;
    // Above 0, a longer text shrinks to it.
    float mostWidth = 0;
};

// An empty text removes the label.
void setCaption(Image& slot, const Caption& caption, std::string text) {
    if (text.empty())
        return slot.removeChildByTag(caption.tag);
    // A missing child also gives null here, so the label is created once and afterwards only
    // restyled.
    auto* label = dynamic_cast<Label*>(slot.childByTag(caption.tag));
    if (!label)
        label = &slot.addChild(slot.make<Label>(), badgeOrder, caption.tag);
    label->setStyle({.size = caption.fontSize, .bold = caption.bold, .outline = {2, {0, 0, 0}}})
        .setText(std::move(text));
    // The item count, for example, is anchored at its right edge, so a short count lies at the
    // right end of its 84 units and grows to the left.
    if (caption.mostWidth > 0) {
        // The text keeps to the side of the box that the caption is anchored by.
        const Align side = caption.anchor.x == 0   ? Align::start
                           : caption.anchor.x == 1 ? Align::end
                                                   : Align::center;
        label->setShrinks(true).setAlign(side).setWidth(caption.mostWidth);
    }
    label->setAnchor(caption.anchor).setPosition(caption.position);
}

enum class Glow { single, twofold };

void setGlow(Image& slot, int tag, bool shown, Glow glow = Glow::single) {
    if (!shown)
        return slot.removeChildByTag(tag);
    // A glow that is already there is kept instead of being built again. Its kind need not be
    // compared, because each tag is used with one kind only.
    if (slot.childByTag(tag))
        return;
    const bool single = glow == Glow::single;
    const AnimationSheet sheet = single ? AnimationSheet{"res/effects/main-equip", "_%03d.png", 25}
                                        : AnimationSheet{"res/effects/main-equip3", "adv3_%03d.png", 30};
    Image& animation = slot.addChild(createAnimation(slot.assets(), sheet), glowOrder, tag);
    animation.setScale(single ? 0.9F : 1.1F).setPosition(slot.size().center());
}

// The badge is created for an unlocked piece too and then hidden, so a later change only switches
// its visibility. The inset is measured from the slot's top left corner.
void setLockBadge(Image& slot, bool locked, float inset) {
    Node* badge = slot.childByTag(Tag::lock);
    if (!badge)
        badge = &slot.addChild(slot.make<Image>("res/ui/images2/img_157.png"), badgeOrder, Tag::lock);
    badge->setName("img_locked").setAnchor(anchor::topLeft).setPosition({inset, slot.height() - inset});
    badge->setVisible(locked);
}

constexpr float framedBadgeInset = 15;

void setSockets(Image& slot, const EquipRecord& piece) {
    constexpr float pitch = 18;
    constexpr int emptySocketIcon = 28;
    // The strip is rebuilt at each painting, as the number of sockets and their gems may differ
    // from before.
    slot.removeChildByTag(Tag::sockets);
    const std::vector<int> gems = piece.socketedGems();
    if (gems.empty())
        return;
    Node& strip = slot.addChild(slot.make<Node>(), badgeOrder, Tag::sockets);
    strip.setPosition({53, 20});
    // Centres the sockets on the strip's origin. Three of them start at (1 - 3) * 18 / 2 = -18 and
    // stand at -18, 0 and 18; two stand at -9 and 9.
    float x = (1 - static_cast<float>(gems.size())) * pitch / 2;
    for (const int gem : gems) {
        strip.add<Image>(fmt::format("res/ui/icon/icon_{}.png", emptySocketIcon)).setPosition({x, 0});
        // A gem of 0 is an empty socket and shows only the socket's own picture. A stone is added
        // after that picture, at the same place.
        if (gem != 0) {
            Image& stone = strip.add<Image>();
            loadExternalTexture(stone,
                                fmt::format("res/ui/icon/icon_{}.png", emptySocketIcon + gem % 1000 / 100));
            stone.setPosition({x, 0});
        }
        x += pitch;
    }
}

Image& iconOf(Image& slot) {
    return slot.get<Image>("item");
}

void clearEquipSlot(Image& slot, const EquipSlotOptions& options) {
    // The item's count and name are not among these tags; setItemImg() with item 0 removes them.
    for (const int tag : {Tag::lock, Tag::sockets, Tag::level, Tag::strengthening, Tag::outerGlow,
                          Tag::innerGlow, Tag::artifactGlow, Tag::shopGlow})
        slot.removeChildByTag(tag);
    slot.setPicture(qualityFrame(Quality::white));
    // A placeholder number wins over hideHint, which matters only when no number is given.
    if (options.placeholder)
        iconOf(slot).setPicture(fmt::format("res/ui/button/btn_{}.png", *options.placeholder));
    else
        iconOf(slot).setPicture(options.hideHint ? blankPicture : plusPicture);
}

} // namespace

std::string qualityFrame(int star, bool isSuit) {
    constexpr int whiteFrame = 36;
    constexpr int suitFrame = 41;
    // Stars count up from frame 36 and stop at the suit's frame: star 2 gives img_38, star 5 and
    // above give img_41, and a negative star gives img_36.
    const int number =
        isSuit ? suitFrame : std::min(whiteFrame + std::clamp(star, 0, shopArtifactStar), suitFrame);
    return fmt::format("res/ui/images/img_{}.png", number);
}

std::string equipPicture(int picindex) {
    return fmt::format("res/equip/{}.png", picindex);
}

void setEquipImg(const ConfigData& cfg, Image& slot, const EquipRecord* piece, EquipSlotOptions options) {
    // A row is found only for a piece that is not null, so the code after the early return may use
    // the piece without another test.
    const EquipRow* row = piece ? cfg.cfg_equip.find(piece->ceid) : nullptr;
    if (!row)
        return clearEquipSlot(slot, options);

    // The shop flag is needed as well as the star. Such goods get the orange frame, and the glow
    // below sets them apart from ordinary orange pieces.
    const bool shopArtifact = options.shop && piece->star == shopArtifactStar;
    if (shopArtifact)
        slot.setPicture(qualityFrame(Quality::orange));
    else if (piece->star != shopArtifactStar)
        slot.setPicture(qualityFrame(piece->star, piece->isSuit()));
    iconOf(slot).setPicture(equipPicture(row->picindex));

    // All four glows are decided at each painting, so those of the former piece disappear. A piece
    // for which isAdv2Equip() holds gets the outer and inner glow together, and one for which only
    // isAdvEquip() holds gets the artifact glow.
    setGlow(slot, Tag::shopGlow, shopArtifact);
    setGlow(slot, Tag::outerGlow, piece->isAdv2Equip(), Glow::twofold);
    setGlow(slot, Tag::innerGlow, piece->isAdv2Equip());
    setGlow(slot, Tag::artifactGlow, piece->isAdvEquip() && !piece->isAdv2Equip());

    setCaption(slot, {.tag = Tag::level, .position = {52, 0}},
               options.showLevel ? fmt::format("Lv.{}", shownEquipLevel(row->lv)) : "");
    // An uplv of 0 gives an empty text, which removes the label of a strengthened piece shown
    // before.
    setCaption(slot, {.tag = Tag::strengthening, .anchor = anchor::topRight, .position = {95, 95}},
               piece->uplv > 0 ? fmt::format("+{}", piece->uplv) : "");
    setSockets(slot, *piece);
    setLockBadge(slot, piece->islock, framedBadgeInset);
}

void setTemplateImg(const ConfigData& cfg, Image& slot, const EquipRow& row) {
    // Fields not set below keep the record's defaults. The record is local, which is enough
    // because setEquipImg() uses the pointer only during the call.
    EquipRecord piece;
    piece.ceid = row.eid;
    piece.star = row.star;
    piece.ismain = row.ismain;
    setEquipImg(cfg, slot, &piece);
}

void setItemImg(const ConfigData& cfg, Image& slot, int itemid, Whole count, ItemSlotOptions options) {
    const ItemRow* row = cfg.cfg_item.find(itemid);
    slot.setPicture(qualityFrame(options.quality));
    // An unknown id other than 0 gets the blank picture but can still show its count and name,
    // since the captions below test the id and not the row.
    loadExternalTexture(iconOf(slot), row ? fmt::format("res/item/{}.png", row->picindex) : blankPicture);
    setCaption(slot,
               {.tag = Tag::itemCount, .anchor = anchor::bottomRight, .position = {90, 10}, .mostWidth = 84},
               itemid != 0 && count > 0 ? fmt::format("×{}", count) : "");
    setCaption(slot,
               {.tag = Tag::itemName, .fontSize = 20, .bold = false, .position = {52, -10}, .mostWidth = 136},
               itemid != 0 && options.showName ? cfg.getItemName(itemid) : "");
}

void setPetImg(const ConfigData& cfg, Image& slot, const MedalRecord* medal, PetSlotKind kind) {
    const bool framed = kind == PetSlotKind::Bag;
    const MedalRow* row = medal ? cfg.cfg_pet.find(medal->cpid) : nullptr;
    // In a bag cell the picture goes into the inner icon and leaves the frame alone; otherwise it
    // replaces the slot's own picture. Both an empty slot and an unknown medal show the plus sign.
    loadExternalTexture(framed ? iconOf(slot) : slot,
                        row ? fmt::format("res/petsoul/{}.png", row->picindex) : plusPicture);
    // The test of the row comes first because the medal may be null whenever the row is.
    setGlow(slot, framed ? Tag::cellAura : Tag::slotAura, row && medal->auraid != 0);
    if (row)
        setLockBadge(slot, medal->islock, framed ? framedBadgeInset : 0);
    else
        slot.removeChildByTag(Tag::lock);
}

} // namespace kestrel::UICommon
