/*
 * Renders named drawings, packs them into one texture and describes where each one landed.
 * Drawings, pictures and atlas entries share one order, so an index means the same thing in all
 * three. The files come back as strings in a fixed order that callers must rely on.
 */
#include "tools/packer/art/Outputs.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/formats/BitmapFontDescription.h"
#include "engine/formats/SheetDescription.h"
#include "engine/formats/TexFile.h"
#include "tools/packer/art/Atlas.h"

namespace kestrel::packer {
namespace {

Atlas renderAtlas(const std::vector<NamedDrawing>& drawings, Composer& composer) {
    std::vector<Bitmap> pictures;
    for (const auto& [name, drawing] : drawings) {
        try {
            pictures.push_back(composer.render(drawing));
        } catch (const Error& failure) {
            throw Error("\"{}\": {}", name, failure.what());
        }
    }
    return Atlas::pack(pictures);
}

Rect toRect(const Area& area) {
    return {{area.x, area.y}, {area.width, area.height}};
}

} // namespace

std::vector<std::string> makeSheet(const std::vector<NamedDrawing>& frames, bool encrypted,
                                   Composer& composer) {
    const auto [texture, entries] = renderAtlas(frames, composer);
    SheetDescription sheet;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const Size whole{frames[index].drawing.size.width, frames[index].drawing.size.height};
        // How far the centre of the kept part lies from that of the whole frame. In a 100x100
        // frame, a part at (10, 20) of 40x40 gives (30, 40) - (50, 50) = (-20, -10). The sheet
        // gets (-20, 10), as its y is negated.
        const Point shift = toRect(entries[index].inPicture).center() - whole.center();
        sheet.frames.push_back(
            {frames[index].name, toRect(entries[index].inTexture), {shift.x, -shift.y}, whole});
    }
    std::vector<std::string> files{sheet.write(), texture.png()};
    if (encrypted) {
        files.push_back(sheet.write());
        files.push_back(encodeTex({texture.width(), texture.height(), texture.pixels()}, buildResourceKey()));
    }
    return files;
}

std::vector<std::string> makeFont(const std::vector<NamedDrawing>& glyphs, const std::string& textureName,
                                  int spacing, Composer& composer) {
    const auto [texture, entries] = renderAtlas(glyphs, composer);
    // The first glyph sets the height for the whole font, and an empty list throws here.
    const int lineHeight = static_cast<int>(glyphs.at(0).drawing.size.height);
    BitmapFontDescription font{textureName, lineHeight, lineHeight * 4 / 5};
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        const auto& [inTexture, inPicture] = entries[index];
        const char32_t character = decodeUtf8(glyphs[index].name).front();
        // A blank has no visible width to go by, so it takes a quarter of the line: 10 for a
        // height of 40. Elsewhere at least 1 is kept, even when negative spacing exceeds the
        // width.
        const int advance = character == ' ' ? lineHeight / 4 : std::max(1, inPicture.width + spacing);
        // Half of the spacing goes before the glyph: width 20 and spacing 4 give an offset of 2
        // and an advance of 24.
        font.glyphs[character] = {toRect(inTexture), {spacing / 2, inPicture.y}, advance};
    }
    return {font.write(), texture.png()};
}

} // namespace kestrel::packer
