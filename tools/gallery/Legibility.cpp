#include "tools/gallery/Legibility.h"

#include "engine/base/Contrast.h"
#include "engine/graphics/Rasterizer.h"

#include <cmath>
#include <map>

namespace kestrel {
namespace {

constexpr std::uint32_t opaqueBlack = 0xFF000000;
constexpr std::uint32_t opaqueWhite = 0xFFFFFFFF;
// A pixel that the glyphs cover at least half of shows the text's own colour.
constexpr int strokeCoverage = 128;
// Drawing at least this opaque over a stroke hides it.
constexpr int hidingCover = 24;
// Only the worst tenth of a text's strokes may lie on a poorer ground: a glint or an edge under a few
// strokes leaves the word readable, while a tenth of its strokes lost is a letter lost.
constexpr double forgivenShare = 0.1;
// An outline at least as wide as an ordinary stroke parts every letter from what lies behind it, so the
// text is read against the outline; a thinner one is only a shadow, and the ground is what counts.
constexpr float carryingOutline = 2;

int channel(std::uint32_t pixel, int shift) {
    return static_cast<int>(pixel >> shift & 0xFF);
}

int alphaOf(std::uint32_t pixel) {
    return channel(pixel, 24);
}

std::uint32_t pack(int alpha, int red, int green, int blue) {
    return static_cast<std::uint32_t>(alpha) << 24 | static_cast<std::uint32_t>(red) << 16 |
           static_cast<std::uint32_t>(green) << 8 | static_cast<std::uint32_t>(blue);
}

// Premultiplied colours, the lower one opaque.
std::uint32_t over(std::uint32_t upper, std::uint32_t lower) {
    const int rest = 255 - alphaOf(upper);
    const auto mix = [&](int shift) {
        return channel(upper, shift) + (channel(lower, shift) * rest + 127) / 255;
    };
    return pack(255, mix(16), mix(8), mix(0));
}

// A premultiplied colour times another, whose alpha is ignored.
std::uint32_t tinted(std::uint32_t color, std::uint32_t tint) {
    const auto times = [&](int shift) { return (channel(color, shift) * channel(tint, shift) + 127) / 255; };
    return pack(alphaOf(color), times(16), times(8), times(0));
}

// A premultiplied colour laid on part of a pixel.
std::uint32_t scaled(std::uint32_t color, int coverage) {
    const auto part = [&](int shift) { return (channel(color, shift) * coverage + 127) / 255; };
    return pack(part(24), part(16), part(8), part(0));
}

// Of a premultiplied colour, taken at full strength.
std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const int alpha = alphaOf(pixel);
    if (alpha == 0)
        return 0;
    const auto undo = [&](int shift) {
        return std::min(255, (channel(pixel, shift) * 255 + alpha / 2) / alpha);
    };
    return pack(255, undo(16), undo(8), undo(0));
}

Rgb rgbOf(std::uint32_t pixel) {
    const auto at = [&](int shift) { return static_cast<std::uint8_t>(channel(pixel, shift)); };
    return {at(16), at(8), at(0)};
}

double contrastOf(std::uint32_t one, std::uint32_t other) {
    return contrastRatio(rgbOf(one), rgbOf(other));
}

double luminance(std::uint32_t pixel) {
    return relativeLuminance(rgbOf(pixel));
}

// One pixel of a stroke.
struct Stroke {
    int x = 0;
    int y = 0;
    // Premultiplied, as the text and its outline lay them over the ground; the outline may be clear.
    std::uint32_t text = 0;
    std::uint32_t outline = 0;
    std::uint32_t ground = 0;
    // Of the runs of its text.
    std::size_t run = 0;
};

class Reader {
public:
    explicit Reader(const DrawList& list)
        : list_(list), width_(static_cast<int>(nearestPixel(list.size.width * list.pixelsPerPoint))),
          height_(static_cast<int>(nearestPixel(list.size.height * list.pixelsPerPoint))),
          canvas_(Pixels::filled(width_, height_, opaqueBlack)), scratch_(Pixels::filled(width_, height_)),
          lastCover_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

    std::vector<ReadText> read(const std::vector<TextQuads>& texts) {
        std::vector<std::vector<Stroke>> measured;
        std::size_t next = 0;
        for (const TextQuads& text : texts) {
            drawGround(next, text.begin);
            measured.push_back(measure(text));
            next = text.end;
        }
        drawGround(next, list_.quads.size());

        std::vector<ReadText> read;
        for (std::size_t index = 0; index < texts.size(); ++index)
            read.push_back(judge(texts[index], measured[index]));
        return read;
    }

private:
    std::optional<PlacedQuad> place(const Quad& quad) const {
        try {
            const DrawList one{.size = list_.size, .pixelsPerPoint = list_.pixelsPerPoint, .quads = {quad}};
            std::vector<PlacedQuad> placed = placeQuads(one, width_, height_);
            return placed.empty() ? std::nullopt : std::optional(std::move(placed.front()));
        } catch (const std::exception&) {
            // A picture that cannot be made draws nothing, and the frame reports it.
            return std::nullopt;
        }
    }

    void drawGround(std::size_t begin, std::size_t end) {
        for (std::size_t index = begin; index < end; ++index)
            if (const auto placed = place(list_.quads[index])) {
                rasterizer_.draw(*placed, placed->bounds, Canvas::of(canvas_));
                noteCover(*placed, index);
            }
    }

    // Which quad was the last to cover each pixel, so that a text knows whether something hides it.
    void noteCover(const PlacedQuad& quad, std::size_t index) {
        const int alpha = alphaOf(quad.color);
        stamp(quad, pack(alpha, alpha, alpha, alpha), [&](int x, int y, std::uint32_t covered) {
            if (alphaOf(covered) >= hidingCover)
                coverAt(x, y) = index + 1;
        });
    }

    std::size_t& coverAt(int x, int y) {
        return lastCover_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                          static_cast<std::size_t>(x)];
    }

    // Draws the quad in white of some strength on the clear scratch, so that its pixels tell the coverage and
    // the picture's own colours, and hands each covered pixel over.
    template <typename Visit>
    void stamp(PlacedQuad quad, std::uint32_t white, const Visit& visit) {
        const Box box = quad.bounds;
        quad.color = white;
        quad.opaque = false;
        rasterizer_.draw(quad, box, Canvas::of(scratch_));
        for (int y = box.top; y < box.bottom; ++y) {
            std::uint32_t* row = scratch_.row(y);
            for (int x = box.left; x < box.right; ++x)
                if (const std::uint32_t covered = std::exchange(row[x], 0); covered != 0)
                    visit(x, y, covered);
        }
    }

    // The outline of a run is drawn first, over the same target as the run.
    std::optional<std::size_t> outlineOf(const TextQuads& text, std::size_t fill) const {
        for (std::size_t index = text.begin; index < fill; ++index)
            if (list_.quads[index].transform == list_.quads[fill].transform)
                return index;
        return std::nullopt;
    }

    bool isOutline(const TextQuads& text, std::size_t index) const {
        for (std::size_t later = index + 1; later < text.end; ++later)
            if (list_.quads[later].transform == list_.quads[index].transform)
                return true;
        return false;
    }

    std::vector<Stroke> measure(const TextQuads& text) {
        std::vector<Stroke> strokes;
        for (std::size_t index = text.begin; index < text.end; ++index) {
            if (isOutline(text, index))
                continue;
            const auto fill = place(list_.quads[index]);
            if (!fill)
                continue;
            const std::size_t first = strokes.size();
            stamp(*fill, opaqueWhite, [&](int x, int y, std::uint32_t covered) {
                if (alphaOf(covered) >= strokeCoverage)
                    strokes.push_back({.x = x,
                                       .y = y,
                                       .text = tinted(fill->color, unpremultiplied(covered)),
                                       .ground = canvas_.row(y)[x],
                                       .run = index});
            });
            const auto outline = outlineOf(text, index);
            if (const auto placed = outline ? place(list_.quads[*outline]) : std::nullopt)
                addOutline(*placed, std::span(strokes).subspan(first));
        }
        return strokes;
    }

    void addOutline(const PlacedQuad& outline, std::span<Stroke> strokes) {
        std::size_t next = 0;
        stamp(outline, opaqueWhite, [&](int x, int y, std::uint32_t covered) {
            // Both go row by row over the same box.
            while (next < strokes.size() && std::pair(strokes[next].y, strokes[next].x) < std::pair(y, x))
                ++next;
            if (next < strokes.size() && strokes[next].x == x && strokes[next].y == y)
                strokes[next].outline = scaled(outline.color, alphaOf(covered));
        });
    }

    ReadText judge(const TextQuads& text, const std::vector<Stroke>& strokes) {
        std::vector<Stroke> seen;
        std::map<std::size_t, std::size_t> hiders;
        for (const Stroke& stroke : strokes) {
            if (const std::size_t cover = coverAt(stroke.x, stroke.y); cover <= text.begin)
                seen.push_back(stroke);
            else
                ++hiders[cover - 1];
        }
        ReadText read{.text = &text, .seen = 2 * seen.size() > strokes.size(), .ink = inkOf(seen)};
        if (!hiders.empty()) {
            const auto most =
                std::ranges::max_element(hiders, {}, [](const auto& hider) { return hider.second; });
            read.hiddenShare =
                static_cast<double>(strokes.size() - seen.size()) / static_cast<double>(strokes.size());
            read.hiddenBy = most->first;
        }
        if (read.seen)
            read.contrast = text.hasOwnEdge ? edgeContrast(seen) : groundContrast(text, seen);
        return read;
    }

    // A box for each run, around its strokes in sight.
    static std::vector<Box> inkOf(const std::vector<Stroke>& strokes) {
        std::map<std::size_t, Box> boxes;
        for (const Stroke& stroke : strokes) {
            const Box pixel{stroke.x, stroke.y, stroke.x + 1, stroke.y + 1};
            const auto [box, added] = boxes.emplace(stroke.run, pixel);
            box->second = box->second.joined(pixel);
        }
        std::vector<Box> ink;
        for (const auto& [run, box] : boxes)
            ink.push_back(box);
        return ink;
    }

    static double groundContrast(const TextQuads& text, std::vector<Stroke>& strokes) {
        const bool outlined = text.outlineWidth >= carryingOutline;
        std::vector<double> contrasts;
        for (Stroke& stroke : strokes) {
            if (text.atFullStrength) {
                stroke.text = unpremultiplied(stroke.text);
                stroke.outline = unpremultiplied(stroke.outline);
            }
            const std::uint32_t ground = outlined ? over(stroke.outline, stroke.ground) : stroke.ground;
            contrasts.push_back(contrastOf(over(stroke.text, ground), ground));
        }
        return worstTenth(contrasts);
    }

    // Between the lightest tenth of the face and the darkest tenth, which is its edge, or the other way.
    static double edgeContrast(const std::vector<Stroke>& strokes) {
        std::vector<std::uint32_t> colors;
        for (const Stroke& stroke : strokes)
            colors.push_back(unpremultiplied(stroke.text));
        const auto darker = [](std::uint32_t one, std::uint32_t other) {
            return luminance(one) < luminance(other);
        };
        const auto tenth = static_cast<std::ptrdiff_t>(static_cast<double>(colors.size()) * forgivenShare);
        std::ranges::nth_element(colors, colors.begin() + tenth, darker);
        const std::uint32_t edge = colors[static_cast<std::size_t>(tenth)];
        std::ranges::nth_element(colors, colors.end() - 1 - tenth, darker);
        return contrastOf(colors[colors.size() - 1 - static_cast<std::size_t>(tenth)], edge);
    }

    static double worstTenth(std::vector<double>& contrasts) {
        const auto worst = contrasts.begin() +
                           static_cast<std::ptrdiff_t>(static_cast<double>(contrasts.size()) * forgivenShare);
        std::ranges::nth_element(contrasts, worst);
        return *worst;
    }

    const DrawList& list_;
    int width_;
    int height_;
    Pixels canvas_;
    Pixels scratch_;
    std::vector<std::size_t> lastCover_;
    Rasterizer rasterizer_;
};

} // namespace

std::vector<ReadText> readTexts(const DrawList& list, const std::vector<TextQuads>& texts) {
    return Reader(list).read(texts);
}

} // namespace kestrel
