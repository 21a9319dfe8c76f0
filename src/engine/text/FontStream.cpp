/*
 * Gives SDL a stream over a file descriptor, with a cache of 32 blocks of 4096 bytes, 128 KiB in
 * all. Seeking only moves a number; reading fetches the blocks it touches through pread, which
 * ignores the descriptor's own offset. The Stream hangs on the SDL_RWops and is freed by its close
 * callback.
 */
#include "engine/text/FontStream.h"

#include <SDL_rwops.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace kestrel {
namespace {

constexpr Sint64 blockSize = 4096;

struct Block {
    Sint64 number = -1;
    std::array<char, blockSize> bytes;
};

struct Stream {
    int file = -1;
    Sint64 size = 0;
    Sint64 position = 0;
    std::array<Block, 32> blocks;

    // Null when it cannot be read.
    const Block* blockAt(Sint64 offset) {
        const Sint64 number = offset / blockSize;
        // A block has one possible slot: offset 135000 lies in block 32, which goes to slot 0 and
        // evicts block 0.
        Block& block = blocks[static_cast<std::size_t>(number) % blocks.size()];
        if (block.number != number) {
            // The last block is short: a file of 10000 bytes has 1808 in block 2. Any other count
            // is a failure, and the slot is marked empty because its old bytes may be overwritten.
            const Sint64 length = std::min(blockSize, size - number * blockSize);
            const bool whole = pread(file, block.bytes.data(), blockSize, number * blockSize) == length;
            block.number = whole ? number : -1;
        }
        return block.number == number ? &block : nullptr;
    }
};

Stream& streamOf(SDL_RWops* ops) {
    return *static_cast<Stream*>(ops->hidden.unknown.data1);
}

Sint64 seekStream(SDL_RWops* ops, Sint64 offset, int whence) {
    Stream& stream = streamOf(ops);
    const Sint64 origin = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? stream.position : stream.size;
    return stream.position = std::clamp<Sint64>(origin + offset, 0, stream.size);
}

std::size_t readStream(SDL_RWops* ops, void* target, std::size_t itemSize, std::size_t items) {
    Stream& stream = streamOf(ops);
    const Sint64 start = stream.position;
    const Sint64 end = std::min(stream.size, start + static_cast<Sint64>(itemSize * items));
    while (stream.position < end) {
        const Block* block = stream.blockAt(stream.position);
        if (!block)
            break;
        // Reading 10 bytes at 4090 takes 6 from one block and 4 from the next.
        const Sint64 within = stream.position % blockSize;
        const Sint64 length = std::min(blockSize - within, end - stream.position);
        std::copy_n(block->bytes.data() + within, length,
                    static_cast<char*>(target) + (stream.position - start));
        stream.position += length;
    }
    // A partial item is not counted, though the position has moved past its bytes.
    return itemSize > 0 ? static_cast<std::size_t>(stream.position - start) / itemSize : 0;
}

int closeStream(SDL_RWops* ops) {
    close(streamOf(ops).file);
    // ops is freed last, since streamOf() reads it.
    delete &streamOf(ops);
    SDL_FreeRW(ops);
    return 0;
}

} // namespace

SDL_RWops* openFontStream(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return nullptr;
    SDL_RWops* ops = SDL_AllocRW();
    if (!ops) {
        close(file);
        return nullptr;
    }
    // A failed lseek gives -1, which becomes an empty stream.
    ops->hidden.unknown.data1 = new Stream{file, std::max<Sint64>(0, lseek(file, 0, SEEK_END))};
    ops->size = [](SDL_RWops* self) { return streamOf(self).size; };
    ops->seek = seekStream;
    ops->read = readStream;
    ops->write = nullptr;
    ops->close = closeStream;
    return ops;
}

} // namespace kestrel
