/*
 * Holds a picture's pixels, made on demand if a maker was given, and remembers what was learnt
 * about each part of it. Queries go through study(), which examines a part on its first request;
 * spans and the halved copy join the same entry only when asked for. These caches change inside
 * const methods without a lock, so calls on one texture must not overlap.
 */
#include "engine/graphics/Texture.h"

#include "engine/base/Error.h"
#include "engine/graphics/Lanes.h"

namespace kestrel {
namespace {

// A picture that is cropped anew in every frame must not collect studies for ever.
constexpr std::size_t mostStudies = 1024;

// Every trait starts true and a row can only take it away; once lost, its test is skipped for the
// remaining rows.
Texture::Traits examine(const Pixels& pixels, const Box& part) {
    Texture::Traits traits{true, true, true};
    const std::uint32_t* const topRow = pixels.row(part.top) + part.left;
    for (int y = part.top; y < part.bottom; ++y) {
        const std::uint32_t* const first = pixels.row(y) + part.left;
        const std::uint32_t* const end = first + part.width();
        traits.opaque =
            traits.opaque && std::all_of(first, end, [](auto color) { return color >> 24 == 0xFF; });
        // Compares each pixel with its left neighbour, so a part one pixel wide is flat across.
        // The part must not be empty, or first + 1 would pass the end.
        traits.flatAcross = traits.flatAcross && std::equal(first + 1, end, first);
        traits.flatDown = traits.flatDown && std::equal(first, end, topRow);
    }
    return traits;
}

// Four at a time, as the spans of a new picture are found every time that it is first drawn.
int clearFromLeft(const std::uint32_t* row, int width) {
    int x = 0;
    // The group that holds the first visible pixel stops this loop, and the next one finds the
    // pixel within it. Fewer than a full group at the row's end is also left to the next loop.
    while (x + lanes::count <= width && lanes::allClear(lanes::load(row + x)))
        x += lanes::count;
    while (x < width && row[x] == 0)
        ++x;
    return x;
}

int clearFromRight(const std::uint32_t* row, int width) {
    int x = width;
    while (x >= lanes::count && lanes::allClear(lanes::load(row + x - lanes::count)))
        x -= lanes::count;
    while (x > 0 && row[x - 1] == 0)
        --x;
    return x;
}

std::vector<Texture::Span> findSpans(const Pixels& pixels, const Box& part) {
    std::vector<Texture::Span> spans;
    spans.reserve(part.height());
    for (int y = part.top; y < part.bottom; ++y) {
        const std::uint32_t* const row = pixels.row(y) + part.left;
        const int begin = clearFromLeft(row, part.width());
        // A wholly clear row gets an end of 0, which makes the span empty and saves the second
        // scan.
        spans.push_back({begin, begin == part.width() ? 0 : clearFromRight(row, part.width())});
    }
    return spans;
}

std::uint32_t average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Two channels at a time, with eight spare bits above each: four times 255 plus 2 is 1022,
    // which cannot reach the next channel. For 255, 255, 0 and 0 the result is 512 / 4 = 128.
    constexpr std::uint32_t everyOther = 0x00FF00FF;
    constexpr std::uint32_t rounding = 0x00020002;
    const auto pair = [&](int shift) {
        const std::uint32_t sum = (a >> shift & everyOther) + (b >> shift & everyOther) +
                                  (c >> shift & everyOther) + (d >> shift & everyOther);
        return ((sum + rounding) >> 2 & everyOther) << shift;
    };
    return pair(0) | pair(8);
}

Pixels halve(const Pixels& pixels, const Box& part) {
    // Odd sizes round up and the last column or row is paired with itself: a width of 5 gives 3,
    // whose last pixel reads column 4 twice.
    Pixels half = Pixels::filled((part.width() + 1) / 2, (part.height() + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const std::uint32_t* const upper = pixels.row(part.top + 2 * y);
        const std::uint32_t* const lower = pixels.row(std::min(part.top + 2 * y + 1, part.bottom - 1));
        for (int x = 0; x < half.width; ++x) {
            const int left = part.left + 2 * x;
            const int right = std::min(left + 1, part.right - 1);
            half.row(y)[x] = average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

} // namespace

Texture::Texture(Pixels pixels) : pixels_(std::move(pixels)) {
    // Signs are tested first, as two negative sides could multiply to a plausible area.
    if (pixels_.width < 0 || pixels_.height < 0 || std::cmp_not_equal(pixels_.data.size(), box().area()))
        throw Error("{} pixels do not make {} by {}", pixels_.data.size(), pixels_.width, pixels_.height);
}

// Only the size is set here, so size() and box() answer without making the pixels.
Texture::Texture(int width, int height, std::function<Pixels()> make)
    : pixels_{width, height}, make_(std::in_place, std::move(make)) {}

void Texture::prepare(JobPool& pool) const {
    if (make_)
        make_->startOn(pool);
}

void Texture::makePixels() const {
    Pixels made = make_->take();
    if (Size(made.width, made.height) != size())
        throw Error("a picture of {} by {} pixels has changed its size", pixels_.width, pixels_.height);
    pixels_ = std::move(made);
    // Reset last, because a set make_ is what tells pixels() that the picture is still to come.
    make_.reset();
}

Texture::Traits Texture::traits(const Box& part) const {
    return study(part).traits;
}

// The reference lasts until study() empties the cache for a new part. An empty list means not yet
// found, since a part has at least one row.
const std::vector<Texture::Span>& Texture::spans(const Box& part) const {
    Study& known = study(part);
    if (known.spans.empty())
        known.spans = findSpans(pixels(), part);
    return known.spans;
}

// The result has studies of its own, so halving it again is remembered there. Being shared, it
// outlives a clearing of this cache.
TexturePtr Texture::halved(const Box& part) const {
    TexturePtr& half = study(part).halved;
    if (!half)
        half = std::make_shared<Texture>(halve(pixels(), part));
    return half;
}

Texture::Study& Texture::study(const Box& part) const {
    if (const auto known = studies_.find(part); known != studies_.end())
        return known->second;
    if (studies_.size() >= mostStudies)
        studies_.clear();
    // The part is examined before its entry is made, so an exception leaves no blank study behind.
    return studies_[part] = {examine(pixels(), part)};
}

} // namespace kestrel
