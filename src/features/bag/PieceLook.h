#pragma once

#include "model/Records.h"
#include "ui/SlotPainters.h"
#include "ui/UICommon.h"
#include "ui/WidgetDelegate.h"

#include <fmt/format.h>

namespace kestrel {

// The slot "item_img" and the type's sign "img_type" of a card or a row. A type that no sign shows keeps the
// layout's.
inline void paintPiece(const ConfigData& cfg, const WidgetDelegate& card, const EquipRecord& piece) {
    UICommon::setEquipImg(cfg, card.image("item_img"), &piece);
    UICommon::loadExternalTexture(card.image("img_type"),
                                  fmt::format("res/ui/icon/title_{:02}.png", piece.etype));
}

} // namespace kestrel
