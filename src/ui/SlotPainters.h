#pragma once

#include "engine/widgets/Image.h"
#include "model/Records.h"

// A slot is an image, the quality frame, with an icon named "item" inside it: the theme's piece "slot".
// Each painter leaves the slot dressed for its record alone, whatever it showed before.
namespace kestrel {

struct ConfigData;
struct EquipRow;

namespace UICommon {

// The `star` by which the shop marks an artifact.
inline constexpr int shopArtifactStar = 9;

struct EquipSlotOptions {
    // What an empty slot shows: the picture button of this number, else a plus sign or, with hideHint,
    // nothing.
    std::optional<int> placeholder;
    bool hideHint = false;
    // Shop goods may have the star shopArtifactStar.
    bool shop = false;
    // Whether the level stands on the slot.
    bool showLevel = true;
};

// No piece, or one of an unknown template, is the empty slot.
void setEquipImg(const ConfigData& cfg, Image& slot, const EquipRecord* piece, EquipSlotOptions options = {});

// A template, as an unimproved piece of it looks.
void setTemplateImg(const ConfigData& cfg, Image& slot, const EquipRow& row);

struct ItemSlotOptions {
    // The name hangs below the slot.
    bool showName = true;
    int quality = Quality::white;
};

// Item 0 is the empty slot; a count of 0 is not written.
void setItemImg(const ConfigData& cfg, Image& slot, int itemid, Whole count, ItemSlotOptions options = {});

// A mercenary's slot is the medal's picture itself; a bag cell has a frame round it.
enum class PetSlotKind { Partner, Bag };
void setPetImg(const ConfigData& cfg, Image& slot, const MedalRecord* medal, PetSlotKind kind);

// The frame of a quality, or of a suit piece.
std::string qualityFrame(int star, bool isSuit = false);
std::string equipPicture(int picindex);

} // namespace UICommon
} // namespace kestrel
