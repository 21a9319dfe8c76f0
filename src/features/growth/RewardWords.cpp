/*
 * Finds the words for rewards in the configuration tables. pieceWords works out the parts of an
 * equipment name, which pieceName joins or a caller arranges its own way; knownItemName serves
 * plain items.
 */
#include "features/growth/RewardWords.h"

#include "core/Lang.h"
#include "model/Appearance.h"
#include "model/ConfigData.h"
#include "model/EquipRules.h"

#include <algorithm>

namespace kestrel {

std::optional<PieceWords> pieceWords(const ConfigData& cfg, const EquipRecord& piece,
                                     std::optional<int> levelCap) {
    // A claimed piece comes whole, with its level and type; a preview names only its template.
    const EquipRow* row = cfg.cfg_equip.find(piece.ceid);
    const bool whole = piece.lv > 0;
    // Below, row is read just when the piece is not whole, so this test is what keeps it from
    // being null there.
    if (!whole && !row)
        return std::nullopt;
    const bool artifact = piece.advp > 0;
    const Whole level = shownEquipLevel(whole ? piece.lv : row->lv);
    // The cap applies after the rounding: level 73 is shown as 75 without a cap and as 70 with a
    // cap of 70.
    return PieceWords{
        .level = levelCap ? std::min<Whole>(level, *levelCap) : level,
        .sockets = piece.sock > 0 ? _TEXT("带{1}孔", piece.sock) : "",
        .quality = artifact ? _TEXT("神器") : starToText(piece.star),
        .slot = ConfigData::cfg_equip_slot[whole ? piece.etype : row->etype],
        .color = starToColor(artifact ? Quality::artifact : piece.star),
    };
}

std::string pieceName(const PieceWords& words) {
    return _TEXT("{1}级{2}{3}{4}", words.level, words.sockets, words.quality, words.slot);
}

std::string knownItemName(const ConfigData& cfg, int itemid) {
    const ItemRow* row = cfg.cfg_item.find(itemid);
    return row ? row->name : "";
}

} // namespace kestrel
