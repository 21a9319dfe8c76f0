#pragma once

#include "engine/graphics/Texture.h"
#include "engine/widgets/TextStyle.h"

#include <string_view>

namespace kestrel {

class Assets;
struct BitmapFontDescription;

// A piece of one line as white pictures, which are tinted as they are drawn.
struct RenderedText {
    // Null when the text leaves no ink.
    TexturePtr fill;
    // Null without an outline; otherwise as large as the fill.
    TexturePtr outline;
    // From the start of the baseline to the pictures' bottom left, in pixels, y upward.
    Point offset;
};

// The game's typeface in both weights, opened when first needed, and bounded caches of what it has drawn.
// Widgets keep no rendered text: they ask for it in every frame, so what is not shown gets evicted.
class Fonts {
public:
    explicit Fonts(Assets& assets);
    ~Fonts();

    // How far a character moves the pen, in points, when `next` (or 0) follows it. Rasterises nothing.
    // Widths are proportional to the size, so that a layout holds at every window scale.
    float advance(char32_t character, char32_t next, const TextStyle& style);

    RenderedText render(std::u32string_view text, const TextStyle& style, float pixelsPerPoint);

    // A ".fnt" file, with its texture given as a whole resource name. Throws with the name.
    std::shared_ptr<const BitmapFontDescription> bitmapFont(std::string_view name);

    // The memory that cached glyphs and texts take.
    std::size_t cachedBytes() const;
    // Frees the rendered texts that no frame shows any more.
    void purgeUnused();
    void purge();

private:
    struct State;

    Assets& assets_;
    std::unique_ptr<State> state_;
};

} // namespace kestrel
