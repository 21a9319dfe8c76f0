/*
 * Converts the eight cheer bonuses between the wire's comma-joined text and numbers, and formats a
 * single bonus for display.
 */
#include "model/CountryWar.h"

namespace kestrel {

CheerBonusList CheerBonusList::parse(std::string_view text) {
    CheerBonusList bonuses;
    std::size_t index = 0;
    while (index < bonuses.percent.size()) {
        const std::size_t comma = text.find(',');
        bonuses.percent.at(index++) = toNumber(text.substr(0, comma));
        // Without this stop, npos + 1 would wrap to 0 and the last number would be read again into
        // the remaining entries.
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    return bonuses;
}

std::string CheerBonusList::text() const {
    std::string joined;
    for (const double bonus : percent)
        joined += (joined.empty() ? "" : ",") + numberText(bonus);
    return joined;
}

std::string bonusText(double percent) {
    return "+" + numberText(percent) + "%";
}

} // namespace kestrel
