/*
 * Packs integers and length-prefixed strings, high byte first, into one growing buffer and reads
 * them back in the same order. Integer writes append at the end, whatever the read position; reads
 * go through a bounds check that throws before the position moves, so a failed read consumes
 * nothing.
 */
#include "core/ByteArray2.h"

#include "engine/base/Error.h"

namespace kestrel {

namespace {

constexpr int intBytes = 4;
constexpr int prefixBytes = 2;
constexpr std::size_t longestString = 65'535;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Unsigned, since a negative char would smear ones over the higher bytes.
    for (const unsigned char byte : bytes)
        value = value << 8 | byte;
    return value;
}

} // namespace

void ByteArray2::init() {
    bytes_.clear();
    consumed_ = 0;
}

void ByteArray2::setPos(std::ptrdiff_t position) {
    // Positions count from 1; size + 1 is allowed and leaves nothing to read.
    if (position < 1 || position > std::ssize(bytes_) + 1)
        throw Error("Position {} lies outside a buffer of {} bytes", position, bytes_.size());
    consumed_ = position - 1;
}

std::int32_t ByteArray2::readInt() {
    const std::uint32_t value = bigEndian(peek(intBytes));
    consumed_ += intBytes;
    return static_cast<std::int32_t>(value);
}

std::string ByteArray2::readStringUShort() {
    // The inner peek gets the length, the outer one the whole field: 00 03 61 62 63 peeks 5 bytes
    // and yields "abc".
    const std::string_view field = peek(prefixBytes + bigEndian(peek(prefixBytes)));
    consumed_ += std::ssize(field);
    return std::string(field.substr(prefixBytes));
}

ByteArray2& ByteArray2::writeInt(std::int32_t value) {
    writeUnsigned(static_cast<std::uint32_t>(value), intBytes);
    return *this;
}

ByteArray2& ByteArray2::writeStringUShort(std::string_view text) {
    // Checked before anything is written, as 65536 would wrap to a prefix of 0.
    if (text.size() > longestString)
        throw Error("A string of {} bytes is too long to send", text.size());
    writeUnsigned(static_cast<std::uint32_t>(text.size()), prefixBytes);
    appendData(text);
    return *this;
}

std::string ByteArray2::tostring() const {
    std::string dump;
    for (const unsigned char byte : bytes_)
        dump += fmt::format("{}{:2x}", dump.empty() ? "" : " ", byte);
    return dump;
}

std::string_view ByteArray2::peek(std::ptrdiff_t count) const {
    if (count > getAvailable())
        throw Error("Cannot read {} bytes where {} are left", count, getAvailable());
    return std::string_view(bytes_).substr(consumed_, count);
}

void ByteArray2::writeUnsigned(std::uint32_t value, int byteCount) {
    // With two bytes, 258 becomes 01 02.
    for (int byte = byteCount - 1; byte >= 0; --byte)
        bytes_ += static_cast<char>(value >> (8 * byte));
}

} // namespace kestrel
