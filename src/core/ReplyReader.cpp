/*
 * Walks a payload step by step, each step yielding a reader that carries its value and the path to
 * it, such as "reply[2].name". Stepping to an absent element does not fail; the methods that read
 * a value check it first and throw a ReplyError built from the command and that path.
 */
#include "core/ReplyReader.h"

#include <fmt/format.h>

namespace kestrel {

// Copies the command, as the reader holds only a view of it, whose text must outlive the reader.
ReplyError::ReplyError(std::string_view command, const std::string& where, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {} {}", command, where, problem)), command_(command) {}

ReplyReader::ReplyReader(std::string_view command, Value payload)
    : ReplyReader(command, std::string("reply"), std::move(payload)) {}

ReplyReader::ReplyReader(std::string_view command, std::string where, Value value)
    : command_(command), where_(std::move(where)), value_(std::move(value)) {}

ReplyReader ReplyReader::operator[](int position) const {
    return {command_, fmt::format("{}[{}]", where_, position), value_[position]};
}

ReplyReader ReplyReader::operator[](const char* key) const {
    return {command_, fmt::format("{}.{}", where_, key), value_[key]};
}

// The index serves only the path, as listOf already has the value in hand.
ReplyReader ReplyReader::element(int index, Value value) const {
    return {command_, fmt::format("{}[{}]", where_, index), std::move(value)};
}

void ReplyReader::fail(std::string_view problem) const {
    throw ReplyError(command_, where_, problem);
}

const Value& ReplyReader::numeric() const {
    // Checked first so that a null, which is no number either, is reported as missing.
    if (!value_.present())
        fail("is missing");
    if (!value_.isNumeric())
        fail("is not a number");
    return value_;
}

Whole ReplyReader::whole() const {
    return numeric().whole();
}

int ReplyReader::integer() const {
    return numeric().integer();
}

double ReplyReader::number() const {
    return numeric().number();
}

std::string ReplyReader::text() const {
    if (!value_.present())
        fail("is missing");
    if (value_.isTable())
        fail("is not a text");
    return value_.text();
}

const Value& ReplyReader::table() const& {
    if (!value_.present())
        fail("is missing");
    if (!value_.isTable())
        fail("is not a list");
    return value_;
}

} // namespace kestrel
