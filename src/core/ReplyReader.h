#pragma once

#include "core/Value.h"

#include <string>
#include <string_view>

namespace kestrel {

// A reply that lacks an element its command's reader needs, or holds one of the wrong kind. Thrown while the
// reply is read, before anything of it is applied, and shown as an alert that names the command.
class ReplyError : public std::runtime_error {
public:
    ReplyError(std::string_view command, const std::string& where, std::string_view problem);
    const std::string& command() const { return command_; }

private:
    std::string command_;
};

// Reads one command's payload where every element it names must be there and be of its kind. Positions count
// from 1, as in `Value`; numbers may come as text. `lenient()` hands a part to a reader that takes the wire's
// loose conventions (absent is 0, "" or empty), for what a reply may leave out.
class ReplyReader {
public:
    ReplyReader(std::string_view command, Value payload);

    ReplyReader operator[](int position) const;
    ReplyReader operator[](const char* key) const;

    bool present() const { return value_.present(); }
    Whole whole() const;
    int integer() const;
    double number() const;
    std::string text() const;
    // A list or a record; "{}" counts as an empty one. A reader that is itself about to go, as `reply[2]` is,
    // hands out a copy, which outlives it.
    const Value& table() const&;
    Value table() const&& { return table(); }
    const Value& lenient() const& { return value_; }
    Value lenient() const&& { return value_; }

    // Each element of a required list, read by a reader of a `ReplyReader` or of a `Value`.
    template <class Reader>
    auto listOf(Reader read) const {
        std::vector<decltype(read(element(0, Value())))> records;
        int index = 0;
        for (const Value& value : table().list())
            records.push_back(read(element(++index, value)));
        return records;
    }

private:
    ReplyReader(std::string_view command, std::string where, Value value);
    [[noreturn]] void fail(std::string_view problem) const;
    const Value& numeric() const;
    ReplyReader element(int index, Value value) const;

    std::string_view command_;
    std::string where_;
    Value value_;
};

// The reply of a command whose payload a view reads whole, as a screen does from its route; where `Position`
// is given, the element there must be a list or a record. A command answered so says `using Reply =
// WholePayload<2>;` and needs no `read` of its own.
template <int Position = 0>
struct WholePayload {
    Value payload;
    static WholePayload read(const ReplyReader& reply) {
        if constexpr (Position != 0)
            reply[Position].table();
        return {reply.lenient()};
    }
};

} // namespace kestrel
