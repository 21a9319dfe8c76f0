#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace kestrel {

// A seeded source that gives the same numbers on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    static std::uint64_t freshSeed();

    std::uint64_t next();
    // From 0 up to, but not including, 1.
    double unit();
    double real(double low, double high) { return low + (high - low) * unit(); }
    // Both ends included.
    int between(int low, int high);
    bool chance(double probability) { return unit() < probability; }

    template <class List>
    auto& pick(List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

    // Into one of its orders, each as likely as another.
    template <class List>
    void shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
            std::swap(list[static_cast<std::size_t>(last)], list[static_cast<std::size_t>(between(0, last))]);
    }

private:
    std::uint64_t state_;
};

} // namespace kestrel
