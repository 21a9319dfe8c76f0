/*
 * Saving and loading both go through a struct's one describe(), which calls the archive once per
 * field. With no source, each call saves the field and appends it to the written members; with a
 * source, it looks the name up there and loads what it finds. Both directions choose by type at
 * compile time, and the order of the branches matters, since many types would fit several.
 */
#pragma once

#include "engine/base/Json.h"

#include <optional>
#include <string>

namespace kestrel::server {

// Turns a struct into JSON and back. A struct takes part by naming its fields, once for both ways:
//
//     void describe(Archive& field, Stock& stock) {
//         field("goods", stock.goods);
//     }
//
// A field may be a number, an enum, a text, a Json, such a struct, or an optional, list, set or map of
// these. One that the JSON lacks keeps its default, so saved games survive new fields.
class Archive {
public:
    template <class Field>
    void operator()(std::string_view name, Field& field) {
        if (!source_)
            written_.emplace_back(name, save(field));
        else if (const Json* stored = source_->find(name))
            load(*stored, field);
    }

    template <class Type>
    static Json save(const Type& value) {
        // Comes first because a std::string also has begin() and would otherwise be saved as a
        // list of characters.
        if constexpr (std::is_constructible_v<Json, Type>) {
            return Json(value);
        } else if constexpr (requires { value.has_value(); }) {
            return value ? save(*value) : Json();
        } else if constexpr (requires { typename Type::mapped_type; }) {
            // A map has begin() too, so it has to be recognised before the plain containers.
            Json::Object members;
            for (const auto& [key, element] : value)
                members.emplace_back(keyText(key), save(element));
            return members;
        } else if constexpr (requires { value.begin(); }) {
            Json::Array elements;
            for (const auto& element : value)
                elements.push_back(save(element));
            return elements;
        } else {
            Archive archive(nullptr);
            // describe() takes a mutable reference to serve both directions; while saving, the
            // fields are only read.
            describe(archive, const_cast<Type&>(value));
            return std::move(archive.written_);
        }
    }

    template <class Type>
    static void load(const Json& json, Type& value) {
        if constexpr (std::is_same_v<Type, Json>) {
            value = json;
        } else if constexpr (std::is_same_v<Type, bool>) {
            // bool counts as an integral type, so it needs its branch before the whole numbers.
            value = json.boolean();
        } else if constexpr (std::is_integral_v<Type> || std::is_enum_v<Type>) {
            value = static_cast<Type>(json.whole());
        } else if constexpr (std::is_floating_point_v<Type>) {
            value = json.number();
        } else if constexpr (std::is_same_v<Type, std::string>) {
            value = json.string();
        } else if constexpr (requires { value.has_value(); }) {
            value = json.isNull() ? Type() : Type(loaded<typename Type::value_type>(json));
        } else if constexpr (requires { typename Type::mapped_type; }) {
            // Stored members replace whatever the default held; nothing is merged.
            value.clear();
            for (const auto& [key, element] : json.object())
                load(element, value[keyFrom<typename Type::key_type>(key)]);
        } else if constexpr (requires { value.begin(); }) {
            value.clear();
            // Inserting at the end suits lists and sets alike: a set takes the position as a mere
            // hint.
            for (const Json& element : json.array())
                value.insert(value.end(), loaded<typename Type::value_type>(element));
        } else {
            Archive archive(&json);
            describe(archive, value);
        }
    }

private:
    explicit Archive(const Json* source) : source_(source) {}

    template <class Type>
    static Type loaded(const Json& json) {
        // Starts from the type's defaults, which stay where the JSON lacks a field.
        Type value{};
        load(json, value);
        return value;
    }

    // JSON member names are texts, so a numeric or enum key 7 is kept as "7", and keyFrom reads it
    // back.
    template <class Key>
    static std::string keyText(const Key& key) {
        if constexpr (std::is_same_v<Key, std::string>)
            return key;
        else
            return std::to_string(static_cast<std::int64_t>(key));
    }

    template <class Key>
    static Key keyFrom(const std::string& text) {
        if constexpr (std::is_same_v<Key, std::string>)
            return text;
        else
            return static_cast<Key>(std::stoll(text));
    }

    // Null while saving.
    const Json* source_;
    Json::Object written_;
};

} // namespace kestrel::server
