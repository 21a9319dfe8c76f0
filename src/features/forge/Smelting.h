#pragma once

#include "contracts/forge.h"
#include "engine/base/Geometry.h"

// The furnace's replies, and what they do to the bag.
namespace kestrel {

struct Game;

ForgeInfo readForgeInfo(const Value& record);
// Whether the record has to be asked for: there is none yet, or it is more than a minute old.
bool isStale(const Game& game, const std::optional<ForgeInfo>& info);

// A smelting that the server has carried out.
struct Smelting {
    std::vector<Whole> consumed;
    Whole points = 0;
    std::vector<EquipRecord> recast;
    Whole stones = 0;
    std::array<Whole, 3> suitStones{}; // red, yellow, blue
    Whole fragments = 0;
    Whole blessingOil = 0;

    static Smelting from(const Value& reply, std::vector<Whole> consumed);
};

// Credits the red, yellow and blue suit stones, and toasts each colour that comes.
void creditSuitStones(Game& game, const std::array<Whole, 3>& counts);
// The colour in which a recast piece is announced.
Rgb announcementColor(const EquipRecord& piece);
// Credits and toasts the items, and takes the consumed pieces out of the bag. The points and the recast
// pieces are left to the view.
void settleSmelting(Game& game, const Smelting& smelting);

} // namespace kestrel
