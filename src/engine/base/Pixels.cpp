#include "engine/base/Pixels.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace kestrel {
namespace {

// Gives the advice for the huge pages that lie wholly inside the range.
void advise([[maybe_unused]] const void* start, [[maybe_unused]] std::size_t bytes,
            [[maybe_unused]] bool huge) {
#ifdef __linux__
    constexpr std::uintptr_t hugePage = 2 << 20;
    const auto first = (reinterpret_cast<std::uintptr_t>(start) + hugePage - 1) & ~(hugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(start) + bytes) & ~(hugePage - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, huge ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
#endif
}

} // namespace

Pixels Pixels::filled(int width, int height, std::uint32_t color) {
    return {width, height, room(static_cast<std::size_t>(width) * height, color)};
}

// The advice must come before the pages are first touched, so the vector is filled only after it. It is taken
// back once they are, as the memory may later hold other things, whose scattered pages the system would
// otherwise gather into huge ones.
std::vector<std::uint32_t> Pixels::room(std::size_t count, std::uint32_t color) {
    std::vector<std::uint32_t> colors;
    colors.reserve(count);
    advise(colors.data(), count * sizeof(std::uint32_t), true);
    colors.resize(count, color);
    advise(colors.data(), count * sizeof(std::uint32_t), false);
    return colors;
}

} // namespace kestrel
