#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace kestrel {

// A JSON tree that is cheap to compile against. Objects keep the order of their keys.
// Reading is strict: the wrong kind or a missing key throws. Replies are read through the lenient Value.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    static constexpr int deepestNesting = 64;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int64_t value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array value);
    Json(Object value);
    template <class Whole>
    requires std::integral<Whole> || std::is_enum_v<Whole> Json(Whole value)
        : Json(static_cast<std::int64_t>(value)) {}

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    // Throws on anything that is not JSON or is nested too deeply. Comments are allowed.
    static Json parse(std::string_view text);
    // Bytes that are not UTF-8 are written as U+FFFD.
    std::string dump() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool isBool() const { return std::holds_alternative<bool>(data_); }
    bool isWhole() const { return std::holds_alternative<std::int64_t>(data_); }
    bool isNumber() const { return isWhole() || std::holds_alternative<double>(data_); }
    bool isString() const { return std::holds_alternative<std::string>(data_); }
    bool isArray() const { return std::holds_alternative<Array>(data_); }
    bool isObject() const { return std::holds_alternative<Object>(data_); }

    bool boolean() const;
    std::int64_t whole() const;
    int integer() const;
    double number() const;
    const std::string& string() const;
    const Array& array() const;
    Array& array();
    const Object& object() const;
    Object& object();

    // Null when this is no object or has no such key.
    const Json* find(std::string_view key) const;
    const Json& at(std::string_view key) const;
    const Json& at(std::size_t index) const;
    // Adds or replaces a member; a null becomes an object first.
    Json& set(std::string_view key, Json value);
    void erase(std::string_view key);

    bool operator==(const Json& other) const;

private:
    template <class Kind>
    const Kind& as(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> data_;
};

} // namespace kestrel
