/*
 * Measures and draws single glyphs of one font face through SDL_ttf. Advances are taken at one
 * large size and kept as shares of the font size, while rasterise sets the size it is asked for
 * and returns the cropped ink relative to the pen. Both work through one Face, which owns the open
 * font and resizes it in place, so the size has to be requested again before each use.
 */
#include "engine/text/Typeface.h"

#include "engine/base/Error.h"
#include "engine/text/FontStream.h"

#include <SDL_ttf.h>

#include <array>

namespace kestrel {
namespace {

// At this size a pixel is one of the font's own units, so nothing is lost to rounding.
constexpr int measuringSize = 1000;
constexpr std::size_t mostAdvances = 16384;

// These are single bytes in UTF-8 and fit in eight bits, on which both the string and the key in
// kerning() rely.
bool isKerned(char32_t character) {
    return character > U' ' && character <= U'~';
}

// The face gives these marks a whole ideograph's square, which tears Latin words apart. They are set tight,
// with this share of the font size on either side.
constexpr float tightBearing = 0.06F;

bool isSetTight(char32_t character) {
    return std::u32string_view(U"‘’“”•·").find(character) != std::u32string_view::npos;
}

// The inked part of an 8-bit surface on which the baseline starts at (penX, penY).
Ink crop(const SDL_Surface& surface, int penX, int penY) {
    const auto row = [&](int y) {
        return static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    };
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (row(y)[x] == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right == 0)
        return {};
    // Right and bottom lie one past the ink. Ink in columns 3 to 6 with the pen at 1 runs from 2
    // to 6, four columns wide.
    Ink ink = Ink::blank(left - penX, top - penY, right - penX, bottom - penY);
    for (int y = top; y < bottom; ++y)
        std::copy_n(row(y) + left, ink.width, ink.row(y - penY));
    return ink;
}

} // namespace

bool isInvisible(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) {
        return character >= first && character <= last;
    };
    // The space is not among these, so it keeps its advance.
    return character < U' ' || within(0x7F, 0x9F) || character == 0xAD || within(0x200B, 0x200F) ||
           within(0x2028, 0x202E) || within(0x2060, 0x206F) || within(0xFE00, 0xFE0F) || character == 0xFEFF;
}

class Typeface::Face {
public:
    explicit Face(const FontFile& file) {
        if (TTF_Init() != 0)
            throw Error("Cannot start the font library: {}", TTF_GetError());
        font_ = TTF_OpenFontIndexRW(openFontStream(file.path), SDL_TRUE, measuringSize, file.index);
        if (!font_) {
            // The destructor does not run when the constructor throws, so the start of the library
            // is undone here.
            TTF_Quit();
            throw Error("Cannot open the font {}: {}", file.path, TTF_GetError());
        }
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    TTF_Font* forMeasuring() { return sized(measuringSize * stepsPerPixel, 1); }
    TTF_Font* forDrawing(int sizeInSteps) { return sized(sizeInSteps, subpixels); }

private:
    // The library takes whole points only, so the size is given as a resolution.
    TTF_Font* sized(int steps, int stretch) {
        constexpr int pointsPerInch = 72;
        if (size_ != std::pair(steps, stretch)) {
            // Nine points at 160 dots an inch are 9 * 160 / 72 = 20 pixels, which is 160 steps of
            // an eighth. This needs a stepsPerPixel that divides 72 evenly. Only the horizontal
            // resolution is stretched.
            if (TTF_SetFontSizeDPI(font_, pointsPerInch / stepsPerPixel, steps * stretch, steps) != 0)
                throw Error("Cannot size the font: {}", TTF_GetError());
            size_ = {steps, stretch};
        }
        return font_;
    }

    TTF_Font* font_ = nullptr;
    std::pair<int, int> size_;
};

Typeface::Typeface(const FontFile& file) : face_(std::make_unique<Face>(file)) {}

// Defined here, where Face is complete, because unique_ptr has to delete it.
Typeface::~Typeface() = default;

float Typeface::advance(char32_t character, char32_t next) {
    if (isInvisible(character))
        return 0;
    return plainAdvance(character) + (isKerned(character) && isKerned(next) ? kerning(character, next) : 0);
}

float Typeface::plainAdvance(char32_t character) {
    constexpr char32_t firstIdeograph = 0x4E00, lastIdeograph = 0x9FA5;
    if (character >= firstIdeograph && character <= lastIdeograph)
        return 1;
    if (advances_.size() >= mostAdvances)
        advances_.clear();
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        int left = 0, right = 0, units = 0;
        TTF_GlyphMetrics32(face_->forMeasuring(), character, &left, &right, nullptr, nullptr, &units);
        // A tight mark with ink 300 units wide gets 0.3 + 0.12 = 0.42 of the font size. rasterise
        // must use the same bearing, or the ink would sit off the middle of its room.
        entry->second = isSetTight(character)
                            ? static_cast<float>(right - left) / measuringSize + 2 * tightBearing
                            : static_cast<float>(units) / measuringSize;
    }
    return entry->second;
}

float Typeface::kerning(char32_t character, char32_t next) {
    const auto [entry, isNew] = kernings_.try_emplace(character << 8U | next);
    if (isNew) {
        // The spaces keep overhanging ink out of the measure.
        const std::array<char, 5> pair{' ', static_cast<char>(character), static_cast<char>(next), ' ', 0};
        int units = 0;
        // If " AV " measures 1700 units and the advances are 0.7, 0.65 and 0.2 for a space, the
        // kerning is 1.7 - 0.7 - 0.65 - 0.4 = -0.05. A failure is remembered as 0.
        if (TTF_SizeUTF8(face_->forMeasuring(), pair.data(), &units, nullptr) == 0)
            entry->second = static_cast<float>(units) / measuringSize - plainAdvance(character) -
                            plainAdvance(next) - 2 * plainAdvance(U' ');
    }
    return entry->second;
}

Ink Typeface::rasterise(char32_t character, int sizeInSteps) {
    if (isInvisible(character))
        return {};
    TTF_Font* font = face_->forDrawing(sizeInSteps);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    int left = 0;
    int top = 0;
    if (!surface || TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr) != 0)
        return {};
    // Ink that starts left of the pen moves the pen right on the surface: a left of -2 puts it at
    // column 2. The baseline lies at the font's ascent, or lower for a glyph that rises above it.
    Ink ink = crop(*surface, std::max(0, -left), std::max(top, TTF_FontAscent(font)));
    // At 160 steps the bearing is 1.2 pixels, counted in subpixel columns and cut to a whole
    // number.
    if (isSetTight(character))
        ink.left =
            static_cast<int>(tightBearing * static_cast<float>(sizeInSteps * subpixels) / stepsPerPixel);
    // The face's ellipsis floats at mid-height; on the baseline it suits both scripts.
    if (character == U'…')
        ink.top = -ink.height;
    return ink;
}

} // namespace kestrel
