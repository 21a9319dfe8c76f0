/*
 * Turns a country index into the path of a picture, and a post into its translated word. Each
 * picture function takes a number from its own table through numberOf and sets it into a fixed
 * path. The ending _1 picks the variant for a country that is knocked out or crowned. Nothing is
 * kept between calls.
 */
#include "features/country/Emblems.h"

#include "core/Lang.h"
#include "model/CountryRules.h"

#include <fmt/format.h>

namespace kestrel::country {
namespace {

// All four tables follow one country order, with index 1 first, so a change of order must be made
// in each. The numbers do not rise with the index: 3 gives 152 here and 135 in the rows.
constexpr std::array pageEmblems{146, 147, 152, 148, 150, 151, 149, 153};
constexpr std::array rowEmblems{129, 130, 135, 131, 133, 134, 132, 136};
constexpr std::array mainCountryEmblems{170, 171, 176, 172, 174, 175, 173, 177};
constexpr std::array pickerButtons{44, 45, 50, 46, 48, 49, 47, 51};

// Of a country that no table knows, the first one's picture, so that the row keeps its shape.
template <std::size_t N>
int numberOf(const std::array<int, N>& numbers, int index) {
    // Indexes count from 1 and the array from 0: 8 reads the last entry, while 0 or 9 falls back
    // to the first instead of making at() throw.
    return numbers.at(isCountryIndex(index) ? index - 1 : 0);
}

} // namespace

std::string pageEmblem(int index) {
    return fmt::format("res/ui/images2/img_{}.png", numberOf(pageEmblems, index));
}

std::string rowEmblem(int index) {
    return fmt::format("res/ui/images2/img_{}.png", numberOf(rowEmblems, index));
}

std::string knockedOutEmblem(int index) {
    return fmt::format("res/ui/images2/img_{}_1.png", numberOf(rowEmblems, index));
}

std::string mainCountryEmblem(int index) {
    return fmt::format("res/ui/images2/img_{}.png", numberOf(mainCountryEmblems, index));
}

std::string pickerButton(int index, bool crowned) {
    const int number = numberOf(pickerButtons, index);
    return crowned ? fmt::format("res/ui/button2/btn_{}_1.png", number)
                   : fmt::format("res/ui/button2/btn_{}.png", number);
}

std::string postName(int post) {
    switch (post) {
    case CountryPost::commoner:
        return _TEXT("庶民");
    case CountryPost::general:
        return _TEXT("将军");
    case CountryPost::king:
        return _TEXT("国王");
    default:
        return "";
    }
}

} // namespace kestrel::country
