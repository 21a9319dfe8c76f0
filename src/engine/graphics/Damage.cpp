/*
 * Finds where two frames differ by walking the new one's quads in order while `next` moves forward
 * through the old one. A match moves it past the quad found; quads skipped or unmatched give their
 * bounds to addBox, which joins boxes so that no more than 32 come out.
 */
#include "engine/graphics/Damage.h"

namespace kestrel {
namespace {

constexpr std::size_t mostBoxes = 32;
// Drawing this many pixels needlessly is cheaper than going through the quads for one more box.
constexpr int tolerableWaste = 40 * 40;

void addBox(std::vector<Box>& boxes, Box box) {
    // Repeats, since a box that has grown may now be near others. Two 10 by 10 boxes that lie 10
    // apart in a row join into 300 pixels, a waste of 100; for overlapping ones it can be
    // negative. A full list joins whatever the waste.
    while (!boxes.empty()) {
        const auto waste = [&](const Box& other) {
            return box.joined(other).area() - box.area() - other.area();
        };
        const auto nearest = std::ranges::min_element(boxes, {}, waste);
        if (waste(*nearest) > tolerableWaste && boxes.size() < mostBoxes)
            break;
        box = box.joined(*nearest);
        boxes.erase(nearest);
    }
    boxes.push_back(box);
}

// Finds a frame's quads by their bounds, which few of them share.
class QuadIndex {
public:
    explicit QuadIndex(std::span<const PlacedQuad> quads) : quads_(quads) {}

    std::optional<std::size_t> find(const PlacedQuad& quad, std::size_t from) {
        if (from >= quads_.size())
            return {};
        if (quads_[from] == quad)
            return from;
        // Built at the first mismatch, so an unchanged frame never sorts. `from` only grows, so
        // quads before it are not needed later.
        if (entries_.empty())
            build(from);
        const std::uint64_t key = keyOf(quad);
        // Equal keys sort by position, so the earliest match is found and the fewest quads are
        // skipped.
        for (auto entry = std::ranges::lower_bound(entries_, Entry(key, from));
             entry != entries_.end() && entry->first == key; ++entry)
            if (quads_[entry->second] == quad)
                return entry->second;
        return {};
    }

private:
    using Entry = std::pair<std::uint64_t, std::size_t>;

    static std::uint64_t keyOf(const PlacedQuad& quad) {
        std::uint64_t key = 0;
        // Edges are cut to 16 bits, so different bounds can share a key; find therefore compares
        // the quads themselves.
        for (const int edge : {quad.bounds.left, quad.bounds.top, quad.bounds.right, quad.bounds.bottom})
            key = key << 16 | static_cast<std::uint16_t>(edge);
        return key;
    }

    void build(std::size_t from) {
        entries_.reserve(quads_.size() - from);
        for (std::size_t index = from; index < quads_.size(); ++index)
            entries_.emplace_back(keyOf(quads_[index]), index);
        std::ranges::sort(entries_);
    }

    std::span<const PlacedQuad> quads_;
    std::vector<Entry> entries_;
};

} // namespace

// Quads that both frames hold in the same order change nothing; every other quad is damage.
std::vector<Box> findDamage(std::span<const PlacedQuad> before, std::span<const PlacedQuad> after) {
    std::vector<Box> boxes;
    QuadIndex index(before);
    std::size_t next = 0;
    const auto dropUpTo = [&](std::size_t end) {
        for (; next < end; ++next)
            addBox(boxes, before[next].bounds);
    };
    for (const PlacedQuad& quad : after) {
        if (const auto match = index.find(quad, next)) {
            dropUpTo(*match);
            ++next;
        } else {
            addBox(boxes, quad.bounds);
        }
    }
    dropUpTo(before.size());
    return boxes;
}

} // namespace kestrel
