#pragma once

#include "core/Numbers.h"

// The rules of the eight countries that the client shows and the practice server applies.
namespace kestrel {

inline constexpr int countryCount = 8;
// A country's id is this plus its index, 1 to 8; the chat names a player without a country by this alone.
inline constexpr int countryIdBase = 1000;

constexpr int countryIndex(Whole countryId) {
    return static_cast<int>(countryId % countryIdBase);
}

constexpr int countryId(int index) {
    return countryIdBase + index;
}

constexpr bool isCountryIndex(int index) {
    return index >= 1 && index <= countryCount;
}

// A member's post; the emperor is a king, whom the throne contest marks apart.
namespace CountryPost {
inline constexpr int commoner = 1;
inline constexpr int general = 100;
inline constexpr int king = 1000;
} // namespace CountryPost

// Diamonds.
inline constexpr Whole countryFoundingPrice = 100;
inline constexpr Whole countryChangePrice = 100;

// The gold a member may draw from the treasury each day, by post and level.
constexpr Whole dailySalary(int post, int level) {
    const Whole commoners = Whole{level} * 50;
    if (post == CountryPost::king)
        return commoners * 5;
    if (post == CountryPost::general)
        return commoners * 2;
    return commoners;
}

// The experience that worshipping an emperor of that level gives, as the worship dialog announces it.
constexpr Whole worshipExperience(int emperorLevel) {
    return Whole{emperorLevel} * 2000;
}

} // namespace kestrel

namespace kestrel {

// An event's sign-up is open while more than this is left before its start.
inline constexpr Whole signUpClosesBefore = 3600;
// The generals challenge their king one after another, this far apart.
inline constexpr Whole challengeInterval = 5 * 60;
// The generals of a country: the best of its arena but the king.
inline constexpr int generalsPerCountry = 3;

constexpr bool signUpOpen(Whole secondsToStart) {
    return secondsToStart > signUpClosesBefore;
}

} // namespace kestrel
