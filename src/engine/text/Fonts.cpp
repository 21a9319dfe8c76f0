/*
 * Draws text into textures through two caches, one of glyphs and one of whole texts. A render
 * request becomes a key of rounded sizes; on a miss the glyphs are fetched or rasterised, set
 * along the baseline, composed into one picture and, for an outline, dilated into a second. Glyphs
 * are trimmed only after the picture is composed, because the placed glyphs point into their
 * cache. Bitmap fonts are parsed once and kept until purge().
 */
#include "engine/text/Fonts.h"

#include "engine/base/Error.h"
#include "engine/formats/BitmapFontDescription.h"
#include "engine/graphics/Assets.h"
#include "engine/io/SearchPath.h"
#include "engine/text/RecentCache.h"
#include "engine/text/Typeface.h"

#include <cmath>
#include <optional>

namespace kestrel {
namespace {

constexpr std::size_t glyphBudget = 2 << 20;
constexpr std::size_t textBudget = 4 << 20;
constexpr float largestGlyphPixels = 512;
constexpr float widestOutlinePixels = 24;

// Sizes are in the typeface's steps.
struct GlyphKey {
    char32_t character = 0;
    int size = 0;
    bool bold = false;

    auto operator<=>(const GlyphKey&) const = default;
};

struct TextKey {
    int size = 0;
    int outline = 0;
    bool bold = false;
    std::u32string text;

    auto operator<=>(const TextKey&) const = default;
};

struct CachedText : RenderedText {
    std::size_t bytes() const {
        return fill ? fill->pixels().data.size() * sizeof(std::uint32_t) * (outline ? 2 : 1) : 0;
    }
};

bool isInAFrame(const CachedText& text) {
    // The cache itself holds one reference; a second means that the picture is in use elsewhere.
    return text.fill.use_count() > 1;
}

int toSteps(float pixels, float most) {
    // Zero and negative sizes give 0. The cap comes before the conversion, so that a huge size
    // cannot overflow the int.
    return pixels > 0 ? static_cast<int>(std::lround(std::min(pixels, most) * Typeface::stepsPerPixel)) : 0;
}

float toPixels(int steps) {
    return static_cast<float>(steps) / Typeface::stepsPerPixel;
}

} // namespace

struct Fonts::State {
    std::optional<FontFiles> files;
    std::optional<Typeface> regularFace;
    std::optional<Typeface> boldFace;
    RecentCache<GlyphKey, Ink> glyphs;
    RecentCache<TextKey, CachedText> texts;
    std::map<std::string, std::shared_ptr<const BitmapFontDescription>, std::less<>> bitmapFonts;

    Typeface& face(bool bold) {
        std::optional<Typeface>& face = bold ? boldFace : regularFace;
        if (!files)
            files = findFontFiles();
        if (!face)
            face.emplace(bold ? files->bold : files->regular);
        return *face;
    }

    std::vector<PlacedGlyph> place(const TextKey& key) {
        Typeface& typeface = face(key.bold);
        std::vector<PlacedGlyph> placed;
        float pen = 0;
        for (std::size_t index = 0; index < key.text.size(); ++index) {
            const char32_t character = key.text[index];
            // The cache keeps its values in list nodes, so this reference stays good while later
            // glyphs are added.
            const Ink& ink = glyphs.get({character, key.size, key.bold},
                                        [&] { return typeface.rasterise(character, key.size); });
            if (!ink.empty())
                placed.push_back({&ink, static_cast<int>(std::lround(pen * subpixels))});
            // After the last character the index equals the size, where a u32string yields 0, the
            // value for no next character.
            pen += typeface.advance(character, key.text[index + 1]) * toPixels(key.size);
        }
        return placed;
    }

    CachedText rasterise(const TextKey& key) {
        const float radius = toPixels(key.outline);
        // One clear pixel more lets the edges fade out when the picture is scaled or turned.
        const Ink ink = compose(place(key), static_cast<int>(std::ceil(radius)) + 1);
        glyphs.trim(glyphBudget);
        if (ink.empty())
            return {};
        return {{whiteTexture(ink),
                 radius > 0 ? whiteTexture(dilate(ink, radius)) : nullptr,
                 {ink.left, -ink.bottom()}}};
    }
};

Fonts::Fonts(Assets& assets) : assets_(assets), state_(std::make_unique<State>()) {}

Fonts::~Fonts() = default;

float Fonts::advance(char32_t character, char32_t next, const TextStyle& style) {
    return state_->face(style.bold).advance(character, next) * style.size;
}

RenderedText Fonts::render(std::u32string_view text, const TextStyle& style, float pixelsPerPoint) {
    const TextKey key{toSteps(style.size * pixelsPerPoint, largestGlyphPixels),
                      toSteps(style.outline.width * pixelsPerPoint, widestOutlinePixels), style.bold,
                      std::u32string(text)};
    // Below one pixel nothing is drawn or cached.
    if (key.size < Typeface::stepsPerPixel)
        return {};
    return state_->texts.get(key, [&] {
        // Trimming after the drawing could evict the new text itself, which nobody else holds yet.
        state_->texts.trim(textBudget, isInAFrame);
        return state_->rasterise(key);
    });
}

std::shared_ptr<const BitmapFontDescription> Fonts::bitmapFont(std::string_view name) {
    if (const auto found = state_->bitmapFonts.find(name); found != state_->bitmapFonts.end())
        return found->second;
    try {
        auto font =
            std::make_shared<BitmapFontDescription>(BitmapFontDescription::parse(assets_.files().read(name)));
        // The texture is named relative to the font: a.png in fonts/a.fnt becomes fonts/a.png.
        font->texture = (Path(name).parent_path() / font->texture).generic_string();
        // Reached only after a successful parse, so a font that failed is tried again at the next
        // call.
        state_->bitmapFonts.emplace(name, font);
        return font;
    } catch (const Error& error) {
        throw Error("Cannot load the font {}: {}", name, error.what());
    }
}

std::size_t Fonts::cachedBytes() const {
    return state_->glyphs.bytes() + state_->texts.bytes();
}

void Fonts::purgeUnused() {
    state_->texts.trim(0, isInAFrame);
}

void Fonts::purge() {
    // Textures and descriptions that callers still hold survive this, because they are shared.
    state_->texts.trim(0);
    state_->glyphs.trim(0);
    state_->bitmapFonts.clear();
}

} // namespace kestrel
