/*
 * Navigates a parsed reply without copying it: each Value points at one element and shares
 * ownership of the whole const tree. Reads test isText() first, since a text goes through the
 * lenient functions of Numbers, and end in a default where the kind does not fit.
 */
#include "core/Value.h"

#include <cmath>

namespace kestrel {

Value::Value(Json json) : json_(std::make_shared<const Json>(std::move(json))) {}

Value Value::parse(std::string_view text) {
    return Value(Json::parse(text));
}

Value Value::part(const Json* json) const {
    Value value;
    // Shares the ownership of json_ while pointing at the part, so the part is never freed by
    // itself.
    if (json)
        value.json_ = {json_, json};
    return value;
}

Value Value::operator[](int position) const {
    if (!json_ || !json_->isArray())
        return field(std::to_string(position));
    // Position 1 is index 0; zero, a negative or one past the size gives an absent Value.
    return position >= 1 && position <= size() ? part(&json_->array()[position - 1]) : Value();
}

Value Value::field(std::string_view key) const {
    return part(json_ ? json_->find(key) : nullptr);
}

bool Value::isNumeric() const {
    return isText() ? parseNumber(json_->string()).has_value() : json_ && json_->isNumber();
}

double Value::number() const {
    if (isText())
        return toNumber(json_->string());
    return json_ && json_->isNumber() && std::isfinite(json_->number()) ? json_->number() : 0;
}

Whole Value::whole() const {
    if (isText())
        return toWhole(json_->string());
    // A whole number skips the double, which would lose digits beyond 53 bits.
    return json_ && json_->isWhole() ? json_->whole() : toWhole(number());
}

std::string Value::text() const {
    if (isText())
        return json_->string();
    if (!isNumeric())
        return {};
    return json_->isWhole() ? std::to_string(whole()) : numberText(number());
}

std::vector<Value> Value::list() const {
    std::vector<Value> elements;
    if (json_ && json_->isArray())
        for (const Json& element : json_->array())
            elements.push_back(part(&element));
    // fields() is empty for a list, so at most one of the two loops adds elements.
    for (const auto& [key, value] : fields())
        elements.push_back(value);
    return elements;
}

std::vector<std::pair<std::string, Value>> Value::fields() const {
    std::vector<std::pair<std::string, Value>> members;
    if (json_ && json_->isObject())
        for (const auto& [key, value] : json_->object())
            members.emplace_back(key, part(&value));
    return members;
}

int Value::size() const {
    if (!isTable())
        return 0;
    return static_cast<int>(json_->isArray() ? json_->array().size() : json_->object().size());
}

} // namespace kestrel
