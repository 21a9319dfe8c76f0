/*
 * Looks up keys in a JSON object and remembers each key asked for, present or not, so that the
 * leftovers can be refused at the end. That check belongs after the last lookup, or it rejects
 * keys that are still to be read. The object is held by reference and must outlive its reader.
 */
#include "engine/effects/Fields.h"

#include "engine/base/Error.h"

namespace kestrel {

float Fields::toNumber(const Json& value) {
    constexpr double largest = 1e6;
    // Written as a negation so that a NaN, which fails every comparison, is refused too.
    if (!(std::abs(value.number()) <= largest))
        throw Error("{} is too large", value.number());
    return static_cast<float>(value.number());
}

Point Fields::toPoint(const Json& pair) {
    if (pair.array().size() != 2)
        throw Error("expected two numbers");
    return {toNumber(pair.at(0)), toNumber(pair.at(1))};
}

const Json* Fields::find(std::string_view key) {
    // Noted even if the key is absent; refuseOthers goes through the object's own keys, so a spare
    // name here does no harm.
    known_.emplace(key);
    return object_.find(key);
}

const Json& Fields::at(std::string_view key) {
    known_.emplace(key);
    return object_.at(key);
}

float Fields::number(std::string_view key, float fallback) {
    const Json* const value = find(key);
    return value ? toNumber(*value) : fallback;
}

bool Fields::flag(std::string_view key, bool fallback) {
    const Json* const value = find(key);
    return value ? value->boolean() : fallback;
}

Point Fields::point(std::string_view key, Point fallback) {
    const Json* const value = find(key);
    return value ? toPoint(*value) : fallback;
}

Blend Fields::blend() {
    return flag("additive", false) ? Blend::additive : Blend::normal;
}

void Fields::refuseOthers() const {
    for (const auto& [key, value] : object_.object())
        if (!known_.contains(key))
            throw Error("unknown key \"{}\"", key);
}

} // namespace kestrel
