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

// Clear texels change nothing, so each row is drawn from its first texel that is not clear to its last.
void drawUnscaled(const PlacedQuad& quad, const Box& area, const Canvas& canvas) {
    // From a column of the canvas to one of the texture, and from a row to a row.
    const int across = quad.source.left - static_cast<int>(quad.transform.tx);
    const int down = quad.source.top - static_cast<int>(quad.transform.ty);
    const std::vector<Texture::Span>* const spans = quad.opaque ? nullptr : &quad.texture->spans(quad.source);
    for (int y = area.top; y < area.bottom; ++y) {
        int first = area.left;
        int end = area.right;
        if (spans) {
            const Texture::Span& ink = (*spans)[y + down - quad.source.top];
            first = std::max(first, quad.source.left + ink.begin - across);
            end = std::min(end, quad.source.left + ink.end - across);
        }
        if (first < end)
            blendSpan(quad, quad.color, canvas.at(first, y),
                      quad.texture->pixels().row(y + down) + first + across, end - first);
    }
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

    Reals coverage(Reals at) const { return reached(at) - passed(at); }
    // How much of a pixel lies beyond the first edge, and how much beyond the second.
    Reals reached(Reals at) const { return clamped(at * thickness + 0.5F, 1); }
    Reals passed(Reals at) const { return clamped((at - 1) * thickness + 0.5F, 1); }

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

// Where in the source, in 256ths of a texel along one of its sides, a pixel is sampled.
Wholes fineTexels(Reals along, float length) {
    return toWeights(clamped(along * length - 0.5F, length - 1));
}

// The two texels that a fine position lies between: the second is the first when it lies on one.
Texture::Span texelsAt(int fine) {
    const int first = fine / fullWeight;
    return {first, fine % fullWeight == 0 ? first : first + 1};
}

Colors sample(const Pixels& pixels, const Box& source, Reals u, Reals v) {
    const Size size{source.width(), source.height()};
    const Wholes x = fineTexels(u, size.width);
    const Wholes y = fineTexels(v, size.height);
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

// What sample() finds along a row that samples a single height of the source, found with fewer reads.
class LevelRow {
public:
    LevelRow(const Pixels& pixels, const Box& source, float v) : width_(source.width()) {
        const int fine = fineTexels(Reals{} + v, static_cast<float>(source.height()))[0];
        const Texture::Span rows = texelsAt(fine);
        upper_ = pixels.row(source.top + rows.begin) + source.left;
        lower_ = pixels.row(source.top + rows.end) + source.left;
        down_ = weights(all(fine % fullWeight));
    }

    Colors at(Reals u) const {
        const Wholes x = fineTexels(u, static_cast<float>(width_));
        const Wholes first = x >> 8;
        const Wholes toRight = ((x & (fullWeight - 1)) > 0) & 1;
        const Channels across = weights(Colors(x & (fullWeight - 1)));
        const auto [upperLeft, upperRight] = texels(upper_, first, toRight);
        const auto [lowerLeft, lowerRight] = texels(lower_, first, toRight);
        return mix(mix(upperLeft, upperRight, across), mix(lowerLeft, lowerRight, across), down_);
    }

private:
    // Those left of the pixels and those right of them. Where the pixels step one texel at a time, each
    // four lie in a row; a weight of 0 ignores its right texel, which may then be the next one.
    std::pair<Colors, Colors> texels(const std::uint32_t* row, Wholes first, Wholes toRight) const {
        const Wholes steps{0, 1, 2, 3};
        if (allClear(Colors(first - (first[0] + steps))) && first[3] + 1 < width_)
            return {load(row + first[0]), load(row + first[0] + 1)};
        if (allClear(Colors(first - (first[0] - steps))) && first[0] + 1 < width_)
            return {reversed(load(row + first[3])), reversed(load(row + first[3] + 1))};
        return {gather(row, first), gather(row, first + toRight)};
    }

    static Colors reversed(Colors colors) { return Colors{colors[3], colors[2], colors[1], colors[0]}; }

    int width_;
    const std::uint32_t* upper_;
    const std::uint32_t* lower_;
    Channels down_;
};

// The first of [begin, end) for which `holds` is true, when it is true for every one after that too.
template <class Test>
int firstWhere(int begin, int end, Test holds) {
    while (begin < end) {
        const int middle = begin + (end - begin) / 2;
        if (holds(middle))
            end = middle;
        else
            begin = middle + 1;
    }
    return begin;
}

// A quad that is neither upright nor mirrored, seen from the canvas.
class TurnedQuad {
public:
    explicit TurnedQuad(const PlacedQuad& quad)
        : TurnedQuad(quad, quad.transform.inverse(), quad.slice ? hardEdge : 1) {}

    // The columns of a row that it may touch, from `first` to `end`. False when there are none.
    bool narrow(int y, int& first, int& end) const {
        auto left = static_cast<float>(first);
        auto right = static_cast<float>(end);
        across_.narrow(y, left, right);
        down_.narrow(y, left, right);
        if (!(left <= right))
            return false;
        first = static_cast<int>(left);
        end = static_cast<int>(right);
        return !level_ || narrowToInk(y, first, end);
    }

    void sampleRow(int y, int first, int length, std::uint32_t* line) const {
        if (level_)
            sampleLevelRow(y, first, length, line);
        else
            sampleTiltedRow(y, first, length, line);
    }

private:
    TurnedQuad(const PlacedQuad& quad, const Transform& toUnit, float sharpness)
        : texture_(quad.texture.get()), source_(quad.source),
          across_(Axis{toUnit.a, toUnit.c, toUnit.tx, sharpness}),
          down_(Axis{toUnit.b, toUnit.d, toUnit.ty, sharpness}), level_(texture_ && down_.perColumn == 0) {}

    void sampleLevelRow(int y, int first, int length, std::uint32_t* line) const {
        const float rowU = across_.atRow(y);
        const LevelRow row(texture_->pixels(), source_, down_.atRow(y));
        const Reals downCoverage = down_.coverage(Reals{} + down_.atRow(y));
        const auto [solidBegin, solidEnd] = solidColumns(first, first + length, rowU, downCoverage);
        Reals columns = Reals{0, 1, 2, 3} + static_cast<float>(first);
        for (int x = 0; x < length; x += count, columns += count) {
            const Reals u = columns * across_.perColumn + rowU;
            const Colors color = row.at(u);
            const bool solid = first + x >= solidBegin && first + x + count <= solidEnd;
            store(line + x,
                  solid ? color
                        : scale(color, weights(Colors(toWeights(across_.coverage(u) * downCoverage)))));
        }
    }

    void sampleTiltedRow(int y, int first, int length, std::uint32_t* line) const {
        const float rowU = across_.atRow(y);
        const float rowV = down_.atRow(y);
        Reals columns = Reals{0, 1, 2, 3} + static_cast<float>(first);
        for (int x = 0; x < length; x += count, columns += count) {
            const Reals u = columns * across_.perColumn + rowU;
            const Reals v = columns * down_.perColumn + rowV;
            const Channels coverage = weights(Colors(toWeights(across_.coverage(u) * down_.coverage(v))));
            store(line + x,
                  scale(texture_ ? sample(texture_->pixels(), source_, u, v) : all(white), coverage));
        }
    }

    // Where a single column of the row lies across, as the loops above find it for four.
    Reals uAt(int column, float rowU) const {
        return static_cast<float>(column) * across_.perColumn + rowU + Reals{};
    }

    // The pixels of a row that lie between two clear texels are clear. Where the row samples one height of
    // the source, its texels only rise or only fall from left to right, so bisection finds the others.
    bool narrowToInk(int y, int& first, int& end) const {
        const Texture::Span ink = inkAt(down_.atRow(y));
        if (ink.empty())
            return false;
        const float rowU = across_.atRow(y);
        const auto texels = [&](int column) {
            return texelsAt(fineTexels(uAt(column, rowU), static_cast<float>(source_.width()))[0]);
        };
        const bool rising = across_.perColumn >= 0;
        first = firstWhere(first, end, [&](int column) {
            const Texture::Span pair = texels(column);
            return rising ? pair.end >= ink.begin : pair.begin < ink.end;
        });
        end = firstWhere(first, end, [&](int column) {
            const Texture::Span pair = texels(column);
            return rising ? pair.begin >= ink.end : pair.end < ink.begin;
        });
        return first < end;
    }

    // Of the columns [first, end), those that the quad covers whole, so that their coverage changes nothing.
    // Each edge is passed at one column only.
    std::pair<int, int> solidColumns(int first, int end, float rowU, Reals downCoverage) const {
        if (!allClear(Colors(downCoverage != 1)))
            return {first, first};
        const auto reached = [&](int column) { return across_.reached(uAt(column, rowU))[0] == 1; };
        const auto passed = [&](int column) { return across_.passed(uAt(column, rowU))[0] != 0; };
        const auto notReached = [&](int column) { return !reached(column); };
        const auto notPassed = [&](int column) { return !passed(column); };
        if (across_.perColumn >= 0) {
            const int begin = firstWhere(first, end, reached);
            return {begin, firstWhere(begin, end, passed)};
        }
        const int begin = firstWhere(first, end, notPassed);
        return {begin, firstWhere(begin, end, notReached)};
    }

    // The columns of the source that are not clear in either row that this height lies between.
    Texture::Span inkAt(float v) const {
        const Texture::Span rows = texelsAt(fineTexels(Reals{} + v, static_cast<float>(source_.height()))[0]);
        const std::vector<Texture::Span>& spans = texture_->spans(source_);
        const Texture::Span upper = spans.at(rows.begin);
        const Texture::Span lower = spans.at(rows.end);
        if (upper.empty() || lower.empty())
            return upper.empty() ? lower : upper;
        return {std::min(upper.begin, lower.begin), std::max(upper.end, lower.end)};
    }

    const Texture* texture_;
    Box source_;
    Axis across_;
    Axis down_;
    bool level_;
};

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
    plannedWidth_ = static_cast<std::size_t>(area.width());
    texelStep_ = findTexelStep();
}

int Rasterizer::findTexelStep() const {
    const auto columns = std::span(leftTexels_).first(plannedWidth_);
    const auto weights = std::span(rightWeights_).first(plannedWidth_);
    const auto stepsBy = [&](int step) {
        const auto broken = [&](auto left, auto right) {
            return static_cast<int>(right) != static_cast<int>(left) + step;
        };
        return std::ranges::adjacent_find(columns, broken) == columns.end();
    };
    if (!std::ranges::all_of(weights, [](auto weight) { return weight == 0; }))
        return 0;
    return stepsBy(-1) ? -1 : stepsBy(1) ? 1 : 0;
}

const std::uint32_t* Rasterizer::stretchedRow(const PlacedQuad& quad, int index) {
    StretchedRow& row = rows_[index % 2];
    std::uint32_t* const colors = row.colors.data();
    if (std::exchange(row.index, index) == index)
        return colors;
    const std::uint32_t* const texels = quad.texture->pixels().row(index);
    // A weight of 0 makes the mix below the left texel alone.
    if (texelStep_ != 0) {
        const std::uint32_t* const first = texels + leftTexels_.front();
        if (texelStep_ > 0)
            std::copy_n(first, plannedWidth_, colors);
        else
            std::reverse_copy(first + 1 - plannedWidth_, first + 1, colors);
        return colors;
    }
    const std::uint32_t* const left = leftTexels_.data();
    const std::uint32_t* const right = rightTexels_.data();
    const std::uint32_t* const weight = rightWeights_.data();
    for (std::size_t x = 0, length = row.colors.size(); x < length; x += count)
        store(colors + x,
              mix(gather(texels, left + x), gather(texels, right + x), weights(load(weight + x))));
    return colors;
}

void Rasterizer::drawTurned(const PlacedQuad& quad, const Box& area, const Canvas& canvas) {
    const TurnedQuad turned(quad);
    line_.resize(wholeLanes(area.width()));
    for (int y = area.top; y < area.bottom; ++y) {
        int first = area.left;
        int end = area.right;
        if (!turned.narrow(y, first, end))
            continue;
        turned.sampleRow(y, first, end - first, line_.data());
        blendSpan(quad, quad.color, canvas.at(first, y), line_.data(), end - first);
    }
}

} // namespace kestrel
