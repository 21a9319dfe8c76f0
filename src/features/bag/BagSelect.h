#pragma once

#include "contracts/bag.h"

namespace kestrel {

class User;

namespace route {

// The equipment chooser. Other features open it through BagContract.
struct BagSelect {
    static constexpr auto name = "BagSelect";
    enum class Mode { wear = 1, smelt, inherit, devour, suitMaterial };

    Mode mode = Mode::wear;
    // The piece above the list: the one worn, or the artifact. 0 for none.
    Whole curEquip = 0;
    int wearer = 0;
    int curSlot = 0;
    // Pieces that this job can wear come first.
    int ujob = 0;
    int suitCeid = 0;
    // What a row's button does.
    PieceHandler doEquipCallback = {};
};

} // namespace route

inline constexpr int mostPiecesChosen = 6;

// What the chooser lists, in the order it lists them.
std::vector<Whole> listCandidates(const User& user, const route::BagSelect& choice);
// What the smelting and the devouring take when left to choose: never a locked piece.
std::vector<Whole> pickCandidates(const User& user, const route::BagSelect& choice);

} // namespace kestrel
