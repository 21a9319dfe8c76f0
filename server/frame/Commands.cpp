/*
 * Turns the loose JSON parameters of a request into the types that a handler asks for, and keeps
 * the table of handlers by name. The readers build on one another: int goes through Whole, and
 * Whole through double, so text is parsed in one place and each step adds its own check.
 */
#include "server/frame/Commands.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

#include <cmath>

namespace kestrel::server {

void readParameter(const Json& json, double& value) {
    const std::optional<double> number = json.isNumber()   ? json.number()
                                         : json.isString() ? parseNumber(json.string())
                                                           : std::nullopt;
    if (!number)
        throw Error("A parameter is missing or is no number");
    value = *number;
}

void readParameter(const Json& json, Whole& value) {
    constexpr double largestExact = 9e15;
    double number = 0;
    readParameter(json, number);
    // Below 2^53 a double holds every whole number exactly. NaN fails the first test, infinity the
    // second.
    if (number != std::floor(number) || std::abs(number) > largestExact)
        throw Error("A parameter is no whole number");
    value = toWhole(number);
}

void readParameter(const Json& json, int& value) {
    Whole number = 0;
    readParameter(json, number);
    value = toInt(number);
    // A number beyond the range of int cannot equal any int, so the comparison finds it.
    if (value != number)
        throw Error("A parameter is out of range");
}

void readParameter(const Json& json, std::string& value) {
    if (!json.isString() && !json.isNumber())
        throw Error("A parameter is missing or is no text");
    value = json.isString() ? json.string() : numberText(json.number());
}

void readParameter(const Json& json, Secret& value) {
    readParameter(json, value.text);
}

void readParameter(const Json& json, std::vector<Whole>& values) {
    if (json.isArray()) {
        for (const Json& element : json.array())
            readParameter(element, values.emplace_back());
        return;
    }
    std::string text;
    readParameter(json, text);
    // "3,5" gives 3 and 5; each piece goes through the number reader as a JSON text.
    for (const std::string& piece : split(text, ','))
        readParameter(piece, values.emplace_back());
}

const Commands::Command* Commands::find(const std::string& name) const {
    const auto found = commands_.find(name);
    return found == commands_.end() ? nullptr : &found->second;
}

std::vector<std::string> Commands::names() const {
    std::vector<std::string> all;
    for (const auto& [name, command] : commands_)
        all.push_back(name);
    return all;
}

Commands::Command& Commands::addEmpty(const std::string& name) {
    // Map entries stay where they are, so the reference remains good while more commands are
    // added.
    const auto [entry, isNew] = commands_.try_emplace(name);
    if (!isNew)
        throw Error("The command {} is registered twice", name);
    return entry->second;
}

Json Commands::parameter(const Json::Array& given, std::size_t index) {
    // A parameter that was left out reads as null: an optional stays empty, the other kinds throw.
    return index < given.size() ? given[index] : Json();
}

} // namespace kestrel::server
