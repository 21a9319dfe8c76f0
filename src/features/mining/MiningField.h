#pragma once

#include "core/Value.h"
#include "engine/base/Geometry.h"
#include "model/MiningRules.h"

#include <array>
#include <string>

// The mining field as the screen paints it: what each deposit held, and the pictures of a cell and a dig.
namespace kestrel {
class Image;
class Node;
} // namespace kestrel

namespace kestrel::mining {

struct Deposit {
    bool dug = false;
    Find find = Find::poorOre;
};

using Field = std::array<Deposit, deposits>;

// Of "getMineInfo"'s list of dug deposits: those that the list leaves out, or names out of the field, are not
// dug.
Field fieldOf(const Value& cells);

inline constexpr float cellSide = 88;
inline constexpr float gemScale = 0.8F;

Point cellCentre(int mineid);
std::string cellPicture(CellState state);
std::string findPicture(Find find);
// What a dug cell shows of the gem that it held.
std::string gemMarker();
// The frame laid over the field.
std::string framePicture();

// The cracks and dust of a dig, on the cell.
void paintCrack(Node& cell);

} // namespace kestrel::mining
