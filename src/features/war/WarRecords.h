#pragma once

#include "core/Value.h"
#include "model/MercenaryContests.h"

#include <fmt/format.h>

// The war's line-ups, as the replies tell them. Members have the names of the wire's fields.
namespace kestrel {

// By place in the fighting order, from the first; 0 where the record names nothing.
template <class Field>
using ByPlace = std::array<Field, mercenary::lineUpPlaces>;

template <class Read>
auto readPlaces(const Value& record, std::string_view prefix, Read read) {
    ByPlace<decltype(read(record))> places{};
    for (int place = 1; place <= mercenary::lineUpPlaces; ++place)
        places.at(static_cast<std::size_t>(place - 1)) =
            read(record.field(fmt::format("{}{}", prefix, place)));
    return places;
}

// The own line-up: the mercenaries' ids.
struct PetOrderRecord {
    ByPlace<Whole> pets{};

    static PetOrderRecord from(const Value& record) {
        return {readPlaces(record, "pet", [](const Value& field) { return field.whole(); })};
    }
};

// A scouted line-up: each place's job and power.
struct PetScoutRecord {
    ByPlace<int> mainp{};
    ByPlace<Whole> zhanli{};

    static PetScoutRecord from(const Value& record) {
        return {readPlaces(record, "mainp", [](const Value& field) { return field.integer(); }),
                readPlaces(record, "zhanli", [](const Value& field) { return field.whole(); })};
    }
};

} // namespace kestrel
