#include "engine/graphics/Rasterizer.h"

#include "engine/graphics/Lanes.h"

namespace kestrel {
namespace {

using namespace lanes;

constexpr std::uint32_t white = 0xFFFFFFFF;
constexpr float hardEdge = 1e4;

std::size_t wholeLanes(int length) {
    return static_cast<std::size_t>((length + count - 1) / count) * count;
}

// Replaces each pixel of `to` with combine(its source pixel, itself). A step of 0 repeats four colours.
template <int step, class Combine>
void combineSpan(std::uint32_t* to, const std::uint32_t* from, int length, Combine combine) {
    for (; length >= count; length -= count, to += count, from += step)
        if (const Colors top = load(from); !allClear(top))
            store(to, combine(top, load(to)));
    for (int x = 0; x < length; ++x)
        to[x] = combine(all(from[x]), all(to[x]))[0];
}

template <int step = count>
void blendSpan(const PlacedQuad& quad, std::uint32_t color, std::uint32_t* to, const std::uint32_t* from,
               int length) {
    const Tint tint(color);
    if (quad.blend == Blend::additive)
        combineSpan<step>(to, from, length,
                          [=](Colors top, Colors under) { return add(tint.apply(top), under); });
    else if (color != white)
        combineSpan<step>(to, from, length,
                          [=](Colors top, Colors under) { return over(tint.apply(top), under); });
    else if (quad.opaque && step != 0)
        std::copy_n(from, length, to);
    else
        combineSpan<step>(to, from, length,
                          [](Colors top, Colors under) { return allOpaque(top) ? top : over(top, under); });
}

void fillSpan(const PlacedQuad& quad, std::uint32_t color, std::uint32_t* to, int length) {
    const std::uint32_t colors[count] = {color, color, color, color};
    blendSpan<0>(quad, white, to, colors, length);
}

// The two texels that a pixel's centre lies between, along one axis. Never outside the source.
struct Tap {
    int first;
    int second;
    std::uint32_t secondWeight;
};

Tap tap(int pixel, double start, double length, int sourceStart, int sourceLength) {
    const double texel = (pixel + 0.5 - start) / length * sourceLength - 0.5;
    const int fine = static_cast<int>(std::clamp(texel, 0.0, sourceLength - 1.0) * fullWeight + 0.5);
    const int first = sourceStart + fine / fullWeight;
    const int weight = fine % fullWeight;
    return {first, weight == 0 ? first : first + 1, static_cast<std::uint32_t>(weight)};
}

Tap rowTap(const PlacedQuad& quad, int y) {
    return tap(y, quad.transform.ty, quad.transform.d, quad.source.top, quad.source.height());
}

// Plain colour, or a source of one column.
void drawBands(const PlacedQuad& quad, const Box& area, const Canvas& canvas) {
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint32_t color = quad.color;
        if (quad.texture) {
            const auto texel = [&](int row) {
                return all(quad.texture->pixels().row(row)[quad.source.left]);
            };
            const auto [first, second, weight] = rowTap(quad, y);
            color = Tint(color).apply(mix(texel(first), texel(second), weights(all(weight))))[0];
        }
        fillSpan(quad, color, canvas.at(area.left, y), area.width());
    }
}

bool isPixelForPixel(const PlacedQuad& quad) {
    const auto& [a, b, c, d, tx, ty] = quad.transform;
    return Size{a, d} == Size{quad.source.width(), quad.source.height()};
}

void drawUnscaled(const PlacedQuad& quad, const Box& area, const Canvas& canvas) {
    const int left = quad.source.left + area.left - static_cast<int>(quad.transform.tx);
    const int shift = quad.source.top - static_cast<int>(quad.transform.ty);
    for (int y = area.top; y < area.bottom; ++y)
        blendSpan(quad, quad.color, canvas.at(area.left, y), quad.texture->pixels().row(y + shift) + left,
                  area.width());
}

Reals clamped(Reals values, float highest) {
    const Reals positive = values > 0 ? values : 0;
    return positive < highest ? positive : highest;
}

Wholes toWeights(Reals values) {
    return __builtin_convertvector(values * fullWeight + 0.5F, Wholes);
}

// One axis of a turned quad's unit square, as seen from the canvas.
struct Axis {
    float perColumn;
    float perRow;
    float atOrigin;
    // An edge fades over one pixel divided by this.
    float sharpness;
    // The number of such fades between the two edges that cross this axis.
    float thickness = sharpness / std::sqrt(perColumn * perColumn + perRow * perRow);

    float atRow(int y) const { return perRow * (static_cast<float>(y) + 0.5F) + atOrigin + perColumn / 2; }

    Reals coverage(Reals at) const {
        return clamped(at * thickness + 0.5F, 1) - clamped((at - 1) * thickness + 0.5F, 1);
    }

    // Narrows a row to the pixels that the quad may cover.
    void narrow(int y, float& left, float& right) const {
        if (perColumn == 0)
            return;
        const float edge = 0.5F / thickness;
        const float first = (-edge - atRow(y)) / perColumn;
        const float second = (1 + edge - atRow(y)) / perColumn;
        left = std::max(left, std::min(first, second));
        right = std::min(right, std::max(first, second) + 1);
    }
};

Colors sample(const Pixels& pixels, const Box& source, Reals u, Reals v) {
    const Size size{source.width(), source.height()};
    const Wholes x = toWeights(clamped(u * size.width - 0.5F, size.width - 1));
    const Wholes y = toWeights(clamped(v * size.height - 0.5F, size.height - 1));
    const Wholes xWeight = x & (fullWeight - 1);
    const Wholes yWeight = y & (fullWeight - 1);
    const Wholes upper = (y >> 8) * pixels.width + (x >> 8);
    const Wholes lower = upper + ((yWeight > 0) & pixels.width);
    const Wholes toRight = (xWeight > 0) & 1;

    const std::uint32_t* const texels = pixels.row(source.top) + source.left;
    const Channels across = weights(Colors(xWeight));
    return mix(mix(gather(texels, upper), gather(texels, upper + toRight), across),
               mix(gather(texels, lower), gather(texels, lower + toRight), across), weights(Colors(yWeight)));
}

} // namespace

void Rasterizer::draw(const PlacedQuad& quad, const Box& area, const Canvas& canvas) {
    if (!quad.upright())
        drawTurned(quad, area, canvas);
    else if (quad.source.width() <= 1)
        drawBands(quad, area, canvas);
    else if (isPixelForPixel(quad))
        drawUnscaled(quad, area, canvas);
    else
        drawStretched(quad, area, canvas);
}

void Rasterizer::drawStretched(const PlacedQuad& quad, const Box& area, const Canvas& canvas) {
    planColumns(quad, area);
    const std::size_t length = wholeLanes(area.width());
    line_.resize(length);
    std::uint32_t* const line = line_.data();
    for (int y = area.top; y < area.bottom; ++y) {
        const auto [first, second, weight] = rowTap(quad, y);
        const std::uint32_t* colors = stretchedRow(quad, first);
        if (weight != 0) {
            const std::uint32_t* const lower = stretchedRow(quad, second);
            for (std::size_t x = 0; x < length; x += count)
                store(line + x, mix(load(colors + x), load(lower + x), weights(all(weight))));
            colors = line;
        }
        blendSpan(quad, quad.color, canvas.at(area.left, y), colors, area.width());
    }
}

void Rasterizer::planColumns(const PlacedQuad& quad, const Box& area) {
    const std::size_t length = wholeLanes(area.width());
    for (auto* list : {&leftTexels_, &rightTexels_, &rightWeights_, &rows_[0].colors, &rows_[1].colors})
        list->resize(length);
    rows_[0].index = rows_[1].index = -1;
    for (std::size_t x = 0; x < length; ++x) {
        const Tap column = tap(area.left + static_cast<int>(x), quad.transform.tx, quad.transform.a,
                               quad.source.left, quad.source.width());
        leftTexels_[x] = column.first;
        rightTexels_[x] = column.second;
        rightWeights_[x] = column.secondWeight;
    }
}

const std::uint32_t* Rasterizer::stretchedRow(const PlacedQuad& quad, int index) {
    StretchedRow& row = rows_[index % 2];
    std::uint32_t* const colors = row.colors.data();
    if (std::exchange(row.index, index) == index)
        return colors;
    const std::uint32_t* const texels = quad.texture->pixels().row(index);
    const std::uint32_t* const left = leftTexels_.data();
    const std::uint32_t* const right = rightTexels_.data();
    const std::uint32_t* const weight = rightWeights_.data();
    for (std::size_t x = 0, length = row.colors.size(); x < length; x += count)
        store(colors + x,
              mix(gather(texels, left + x), gather(texels, right + x), weights(load(weight + x))));
    return colors;
}

void Rasterizer::drawTurned(const PlacedQuad& quad, const Box& area, const Canvas& canvas) {
    const Transform toUnit = quad.transform.inverse();
    const float sharpness = quad.slice ? hardEdge : 1;
    const Axis across{toUnit.a, toUnit.c, toUnit.tx, sharpness};
    const Axis down{toUnit.b, toUnit.d, toUnit.ty, sharpness};
    const Pixels* const pixels = quad.texture ? &quad.texture->pixels() : nullptr;
    const Box source = quad.source;
    line_.resize(wholeLanes(area.width()));

    for (int y = area.top; y < area.bottom; ++y) {
        auto left = static_cast<float>(area.left);
        auto right = static_cast<float>(area.right);
        across.narrow(y, left, right);
        down.narrow(y, left, right);
        if (!(left <= right))
            continue;
        const int first = static_cast<int>(left);
        const int length = static_cast<int>(right) - first;
        const float rowU = across.atRow(y);
        const float rowV = down.atRow(y);
        std::uint32_t* const line = line_.data();
        Reals columns = Reals{0, 1, 2, 3} + static_cast<float>(first);
        for (int x = 0; x < length; x += count, columns += count) {
            const Reals u = columns * across.perColumn + rowU;
            const Reals v = columns * down.perColumn + rowV;
            const Channels coverage = weights(Colors(toWeights(across.coverage(u) * down.coverage(v))));
            store(line + x, scale(pixels ? sample(*pixels, source, u, v) : all(white), coverage));
        }
        blendSpan(quad, quad.color, canvas.at(first, y), line, length);
    }
}

} // namespace kestrel
