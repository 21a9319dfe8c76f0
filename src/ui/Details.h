#pragma once

#include "engine/widgets/RichText.h"
#include "model/User.h"

// The text of a piece's or a medal's card, written from a panel's top left and wrapped at its width.
// Each call replaces what the last one left in that panel.
namespace kestrel::UICommon {

struct EquipDetailOptions {
    // The lowest strengthening level of the wearer's slots. Given, an artifact lists its whole-body steps.
    std::optional<int> minUpLv;
    bool showGems = false;
    // Writes what each gem adds beside the attribute it adds to.
    bool gemsApart = false;
    bool showSuit = true;
    bool showArtifact = true;
    // For another player's piece: how many pieces of each suit that player wears.
    std::map<int, int> ismainNum;
};

// Returns the size that the text, and the gems below it, take.
Size showEquipDetails(const User& user, Node& panel, const EquipRecord& piece,
                      const EquipDetailOptions& options = {});
// Returns the size that the text takes.
Size showPetDetails(const User& user, Node& panel, const MedalRecord& medal);

// Any runs, in the same place and manner.
RichText& showDetailText(Node& panel, Runs runs);
// "Only ... can equip this", a line of its own.
RichTextElement jobLimitLine(int job);

} // namespace kestrel::UICommon
