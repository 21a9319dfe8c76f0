#pragma once

#include "core/Numbers.h"
#include "model/Ids.h"

#include <array>
#include <span>

// The palace theft on Sunday evening, which the client shows and the practice server runs: thieves of the
// vassal countries search the main country's palace for a box and carry it home, its guards attack them.
namespace kestrel::theft {

inline constexpr Whole searchSeconds = 30;
inline constexpr Whole escapeSeconds = 60;
// Thefts of a thief, and attacks of a guard, in one evening.
inline constexpr int chances = 5;
// Seconds since midnight on the phone's clock.
inline constexpr Whole opensAt = 20 * 3600 + 30 * 60;
inline constexpr Whole closesAt = 22 * 3600;

enum class BoxKind { none = 0, silver = 1, gold = 2, diamond = 3 };

constexpr bool isBox(int kind) {
    return kind >= static_cast<int>(BoxKind::silver) && kind <= static_cast<int>(BoxKind::diamond);
}

// A diamond box holds only its first variant.
constexpr int variantsOf(int kind) {
    return kind == static_cast<int>(BoxKind::diamond) ? 1 : 3;
}

// The items in a box, one of each, by kind and variant from 1; none for a box that is not one.
inline std::span<const int> contentsOf(int kind, int variant) {
    using namespace ItemId;
    static constexpr std::array<int, 1> silver[]{{mountStone}, {skillBook}, {medalToken}};
    static constexpr std::array<int, 2> gold[]{
        {artifactFragment, mountStone}, {artifactFragment, medalToken}, {artifactFragment, skillBook}};
    static constexpr std::array<int, 4> diamond{artifactFragment, mountStone, medalToken, skillBook};
    if (!isBox(kind) || variant < 1 || variant > variantsOf(kind))
        return {};
    if (kind == static_cast<int>(BoxKind::silver))
        return silver[variant - 1];
    if (kind == static_cast<int>(BoxKind::gold))
        return gold[variant - 1];
    return diamond;
}

} // namespace kestrel::theft
