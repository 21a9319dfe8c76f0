#pragma once

#include "engine/base/Geometry.h"
#include "model/Records.h"

#include <optional>
#include <string>

// How the growth tasks and the level gifts word a reward. A reward is always credited before it is named,
// and an id that no table knows is named by nothing.
namespace kestrel {

struct ConfigData;

// Reward levels on task rows and in claim toasts stop here; the bonus line writes them whole.
inline constexpr int cappedRewardLevel = 70;

struct PieceWords {
    Whole level = 0;     // rounded up to a multiple of 5
    std::string sockets; // "带2孔", or nothing
    std::string quality; // "神器" for any artifact
    std::string slot;
    Rgb color;
};

// None for a template that no table knows.
std::optional<PieceWords> pieceWords(const ConfigData& cfg, const EquipRecord& piece,
                                     std::optional<int> levelCap);
// "40级带2孔神器武器".
std::string pieceName(const PieceWords& words);
// The item's name, or nothing.
std::string knownItemName(const ConfigData& cfg, int itemid);

} // namespace kestrel
