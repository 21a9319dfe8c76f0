#pragma once

#include "core/Numbers.h"
#include "engine/base/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace kestrel {

// Reads a server's loose JSON. Nothing here throws but parse(): what is not there is absent, and reads as
// 0, "" or an empty list. Copies are cheap and keep the whole reply alive.
class Value {
public:
    Value() = default;
    explicit Value(Json json);
    static Value parse(std::string_view text);

    // Positions count from 1. An object with the key "3" has a position 3 too.
    Value operator[](int position) const;
    Value operator[](const char* key) const { return field(key); }
    Value field(std::string_view key) const;

    bool present() const { return json_ && !json_->isNull(); }
    bool isText() const { return json_ && json_->isString(); }
    // A number, or a text that spells one.
    bool isNumeric() const;
    // A list or a record; "{}" is both.
    bool isTable() const { return json_ && (json_->isArray() || json_->isObject()); }

    double number() const;
    Whole whole() const;
    int integer() const { return toInt(whole()); }
    // A number reads as its decimal text.
    std::string text() const;
    // The elements of a list, or the values of a record.
    std::vector<Value> list() const;
    std::vector<std::pair<std::string, Value>> fields() const;
    int size() const;

    // Turns each element into a named struct: reply[2].listOf(EquipRecord::from).
    template <class Reader>
    auto listOf(Reader read) const {
        std::vector<decltype(read(*this))> records;
        for (const Value& element : list())
            records.push_back(read(element));
        return records;
    }

    // The convention of most payloads: [1, ...] for done, else [status, text].
    int status() const { return (*this)[1].integer(); }
    bool succeeded() const { return status() == 1; }
    std::string message() const { return (*this)[2].text(); }

    std::string dump() const { return json_ ? json_->dump() : "null"; }

private:
    Value part(const Json* json) const;

    std::shared_ptr<const Json> json_;
};

} // namespace kestrel
