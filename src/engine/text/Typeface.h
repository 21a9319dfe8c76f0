#pragma once

#include "engine/text/FontFiles.h"
#include "engine/text/Ink.h"

#include <unordered_map>

namespace kestrel {

// Control and formatting characters, which take no room and leave no ink.
bool isInvisible(char32_t character);

// One open face, which serves every size.
class Typeface {
public:
    // Glyph sizes are whole numbers of these steps.
    static constexpr int stepsPerPixel = 8;

    explicit Typeface(const FontFile& file);
    ~Typeface();

    // As a share of the font size, with the kerning towards `next`.
    float advance(char32_t character, char32_t next);
    // Its columns are subpixels.
    Ink rasterise(char32_t character, int sizeInSteps);

private:
    class Face;

    float plainAdvance(char32_t character);
    float kerning(char32_t character, char32_t next);

    std::unique_ptr<Face> face_;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<char32_t, float> kernings_;
};

} // namespace kestrel
