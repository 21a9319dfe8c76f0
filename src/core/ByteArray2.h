#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kestrel {

// The big-endian buffer of chat frames. Writes append; reads move a position that counts from 1.
// A read or a move past either end, and a string too long for its prefix, throw and change nothing.
class ByteArray2 {
public:
    void init();

    std::ptrdiff_t getPos() const { return consumed_ + 1; }
    void setPos(std::ptrdiff_t position);
    void offset(std::ptrdiff_t distance) { setPos(getPos() + distance); }
    std::ptrdiff_t getAvailable() const { return std::ssize(bytes_) - consumed_; }

    const std::string& getBuf() const { return bytes_; }
    void appendData(std::string_view bytes) { bytes_ += bytes; }

    std::int32_t readInt();
    std::string readStringUShort();
    ByteArray2& writeInt(std::int32_t value);
    ByteArray2& writeStringUShort(std::string_view text);

    // A hex dump.
    std::string tostring() const;

private:
    std::string_view peek(std::ptrdiff_t count) const;
    void writeUnsigned(std::uint32_t value, int byteCount);

    std::string bytes_;
    std::ptrdiff_t consumed_ = 0;
};

} // namespace kestrel
