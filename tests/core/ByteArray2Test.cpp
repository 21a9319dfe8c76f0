/*
 * Checks a byte buffer that appends on writing and reads from a separate position, which counts
 * from 1 and stands just past the last byte at the end.
 */
#include "core/ByteArray2.h"

#include "engine/base/Error.h"

namespace kestrel {

TEST(ByteArray2, WritesBigEndianAndReadsItBack) {
    ByteArray2 buffer;
    buffer.writeInt(16).writeInt(-1).writeStringUShort("中").writeStringUShort("");
    // The strings carry a two-byte length in bytes, not characters: 3 for "中". In all 4 + 4 + 5 +
    // 2 = 15 bytes, so reading ends at position 16.
    EXPECT_EQ(buffer.tostring(), " 0  0  0 10 ff ff ff ff  0  3 e4 b8 ad  0  0");

    EXPECT_EQ(buffer.readInt(), 16);
    buffer.offset(-4);
    EXPECT_EQ(buffer.getAvailable(), 15);
    buffer.setPos(5);
    EXPECT_EQ(buffer.readInt(), -1);
    EXPECT_EQ(buffer.readStringUShort(), "中");
    EXPECT_EQ(buffer.readStringUShort(), "");
    EXPECT_EQ(buffer.getPos(), 16);
    EXPECT_EQ(buffer.getBuf().size(), 15U);

    buffer.init();
    const std::string longest(65'535, 'x');
    EXPECT_EQ(buffer.writeStringUShort(longest).readStringUShort(), longest);
}

TEST(ByteArray2, GoingOutOfBoundsThrowsAndChangesNothing) {
    ByteArray2 buffer;
    // The length says 2 but one byte follows. Had the failed read moved the position, the string
    // could not be read whole once "b" arrives.
    buffer.appendData({"\0\2a", 3});
    EXPECT_THROW(buffer.readInt(), Error);
    EXPECT_THROW(buffer.readStringUShort(), Error);
    EXPECT_THROW(buffer.offset(-1), Error);
    EXPECT_THROW(buffer.setPos(5), Error);
    EXPECT_THROW(buffer.writeStringUShort(std::string(65'536, 'x')), Error);

    buffer.appendData("b");
    EXPECT_EQ(buffer.readStringUShort(), "ab");
}

} // namespace kestrel
