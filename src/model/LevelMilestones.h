#pragma once

#include <array>

// The level gifts: fourteen, earned at fixed levels and claimed one after another.
namespace kestrel::milestones {

inline constexpr std::array giftLevels{8, 12, 13, 14, 16, 17, 19, 21, 22, 24, 26, 28, 31, 33};
inline constexpr int giftCount = static_cast<int>(giftLevels.size());
// The level of gift n, from 1.
constexpr int giftLevel(int gift) {
    return giftLevels[static_cast<std::size_t>(gift - 1)];
}
// The gifts that a player of that level may have claimed.
constexpr int giftsWithin(int level) {
    int count = 0;
    for (const int giftAt : giftLevels)
        count += giftAt <= level ? 1 : 0;
    return count;
}
// The gift that holds the hundred VIP points.
inline constexpr int vipGift = 10;
inline constexpr int vipGiftPoints = 100;

} // namespace kestrel::milestones
