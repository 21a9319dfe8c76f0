#include "engine/graphics/Compositor.h"

#include "engine/graphics/Damage.h"

namespace kestrel {
namespace {

// Drawing around a smaller opaque quad costs more than drawing under it.
constexpr int smallestHole = 96 * 96;
// A box up to this size is compared with what it showed before; larger ones are nearly always news.
constexpr int mostCompared = 256 * 256;

std::array<Box, 4> around(const Box& hole, const Box& area) {
    return {Box{area.left, area.top, area.right, hole.top}, Box{area.left, hole.top, hole.left, hole.bottom},
            Box{hole.right, hole.top, area.right, hole.bottom},
            Box{area.left, hole.bottom, area.right, area.bottom}};
}

} // namespace

std::vector<Box> Compositor::draw(const DrawList& list, const Canvas& canvas) {
    std::vector<PlacedQuad> quads = placeQuads(list, canvas.width, canvas.height);
    const Box extent{0, 0, canvas.width, canvas.height};
    std::vector<Box> damage = extent == extent_ ? findDamage(shown_, quads) : std::vector{extent};
    extent_ = extent;
    shown_ = std::move(quads);
    std::vector<Box> changed;
    for (const Box& box : damage)
        if (drawAndCompare(box, canvas))
            changed.push_back(box);
    return changed;
}

// What moves behind a dialog's frame, whose edge is not opaque and so hides nothing by its bounds, comes out
// as it was: such a box is no news to the window.
bool Compositor::drawAndCompare(const Box& area, const Canvas& canvas) {
    if (area.area() > mostCompared) {
        drawArea(shown_, area, canvas);
        return true;
    }
    const auto row = [&](int y) { return std::span(canvas.at(area.left, y), area.width()); };
    former_.clear();
    for (int y = area.top; y < area.bottom; ++y)
        former_.insert(former_.end(), row(y).begin(), row(y).end());
    drawArea(shown_, area, canvas);
    auto formerRow = former_.begin();
    for (int y = area.top; y < area.bottom; ++y, formerRow += area.width())
        if (!std::ranges::equal(row(y), std::span(formerRow, area.width())))
            return true;
    return false;
}

void Compositor::drawArea(std::span<const PlacedQuad> quads, const Box& area, const Canvas& canvas) {
    if (area.empty())
        return;
    const int enough = std::min(area.area(), smallestHole);
    const auto cover = std::find_if(quads.rbegin(), quads.rend(), [&](const PlacedQuad& quad) {
        return quad.opaque && quad.bounds.intersection(area).area() >= enough;
    });
    if (cover == quads.rend()) {
        for (int y = area.top; y < area.bottom; ++y)
            std::fill_n(canvas.at(area.left, y), area.width(), background_);
    } else {
        const std::size_t behind = quads.rend() - cover - 1;
        for (const Box& rest : around(cover->bounds.intersection(area), area))
            drawArea(quads.first(behind), rest, canvas);
        quads = quads.subspan(behind);
    }

    for (const PlacedQuad& quad : quads)
        if (const Box part = quad.bounds.intersection(area); !part.empty())
            rasterizer_.draw(quad, part, canvas);
}

} // namespace kestrel
