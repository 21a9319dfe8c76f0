/*
 * Implements the JSON tree over a variant holding one kind of value at a time. The strict readers
 * pass through as(), which throws when the kind differs, and the changing accessors reuse the
 * constant ones. Objects are plain lists of members, so a lookup walks them in order and costs
 * more as they grow.
 */
#include "engine/base/Json.h"

#include "engine/base/Error.h"

#include <algorithm>

namespace kestrel {
namespace {

// Enough of a value to recognise it in an error message.
std::string excerpt(const Json& json) {
    constexpr std::size_t length = 40;
    return json.dump().substr(0, length);
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : data_(value) {}
Json::Json(std::int64_t value) : data_(value) {}
Json::Json(double value) : data_(value) {}
// Without this overload a string literal would turn into a bool, since pointers convert to that
// without a constructor.
Json::Json(const char* value) : data_(std::string(value)) {}
Json::Json(std::string_view value) : data_(std::string(value)) {}
Json::Json(std::string value) : data_(std::move(value)) {}
Json::Json(Array value) : data_(std::move(value)) {}
Json::Json(Object value) : data_(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

template <class Kind>
const Kind& Json::as(std::string_view expected) const {
    if (const Kind* value = std::get_if<Kind>(&data_))
        return *value;
    throw Error("Expected {}, found {}", expected, excerpt(*this));
}

bool Json::boolean() const {
    return as<bool>("true or false");
}

std::int64_t Json::whole() const {
    return as<std::int64_t>("a whole number");
}

int Json::integer() const {
    if (!std::in_range<int>(whole()))
        throw Error("{} is out of range", whole());
    return static_cast<int>(whole());
}

double Json::number() const {
    // Whole numbers are accepted here too, but whole() does not accept a real number, not even
    // 2.0.
    return isWhole() ? static_cast<double>(whole()) : as<double>("a number");
}

const std::string& Json::string() const {
    return as<std::string>("a text");
}

const Json::Array& Json::array() const {
    return as<Array>("a list");
}

Json::Array& Json::array() {
    // Casting const away is sound because this overload is called on an object that is not
    // constant.
    return const_cast<Array&>(std::as_const(*this).array());
}

const Json::Object& Json::object() const {
    return as<Object>("an object");
}

Json::Object& Json::object() {
    return const_cast<Object&>(std::as_const(*this).object());
}

const Json* Json::find(std::string_view key) const {
    if (!isObject())
        return nullptr;
    // If a key occurs twice, the first member is the one found.
    const auto found = std::ranges::find(object(), key, &Member::first);
    return found == object().end() ? nullptr : &found->second;
}

const Json& Json::at(std::string_view key) const {
    if (const Json* value = find(key))
        return *value;
    throw Error("\"{}\" is missing", key);
}

const Json& Json::at(std::size_t index) const {
    if (index >= array().size())
        throw Error("Expected at least {} elements, found {}", index + 1, excerpt(*this));
    return array()[index];
}

// Any other kind than null or an object throws. The returned reference holds only until members
// are added or removed, as the list may then move them.
Json& Json::set(std::string_view key, Json value) {
    if (isNull())
        data_ = Object{};
    if (const Json* existing = find(key))
        return const_cast<Json&>(*existing) = std::move(value);
    return object().emplace_back(key, std::move(value)).second;
}

void Json::erase(std::string_view key) {
    // Removes every member with this key, duplicates included, and throws if this is no object.
    std::erase_if(object(), [key](const Member& member) { return member.first == key; });
}

bool Json::operator==(const Json& other) const {
    // A whole and a real number compare by value, so 1 equals 1.0; two whole numbers compare
    // exactly, without rounding to a double. Objects are equal only if their members come in the
    // same order.
    return isNumber() && other.isNumber() && isWhole() != other.isWhole() ? number() == other.number()
                                                                          : data_ == other.data_;
}

} // namespace kestrel
