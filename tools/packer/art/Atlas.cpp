/*
 * Packs pictures into one texture and tells where each one went. Atlas::pack trims every picture
 * to its inked area and keeps identical pieces once, arrange gives the pieces their places, and
 * assemble pastes them into a texture just large enough. Places and pieces share their indices, so
 * neither list may be reordered alone.
 */
#include "tools/packer/art/Atlas.h"

#include "engine/base/Error.h"

#include <numeric>

namespace kestrel::packer {
namespace {

// Keeps a scaled frame from sampling its neighbour.
constexpr int gap = 2;
constexpr int largestTexture = 4096;

// Lays the pieces in rows, the tallest first, into a roughly square texture.
std::vector<Area> arrange(const std::vector<Bitmap>& pieces) {
    double surface = 0;
    for (const Bitmap& piece : pieces)
        surface += (piece.width() + gap) * (piece.height() + gap);
    // The extra 15 percent allows for space lost at row ends. Four pieces of 30x30 give a surface
    // of 4096 and a row width of 73, so two fit in a row and the texture becomes 66x66.
    const int rowWidth = std::min(static_cast<int>(std::sqrt(surface) * 1.15), largestTexture - gap);

    std::vector<std::size_t> order(pieces.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps pieces of equal height in input order, so the same pictures give the
    // same layout.
    std::ranges::stable_sort(order, std::greater(),
                             [&](std::size_t index) { return pieces[index].height(); });

    std::vector<Area> places(pieces.size());
    int x = gap;
    int y = gap;
    int nextRow = gap;
    for (const std::size_t index : order) {
        const Bitmap& piece = pieces[index];
        // A piece wider than the row still gets a place at its start; assemble then widens the
        // texture or refuses it.
        if (x + piece.width() > rowWidth) {
            x = gap;
            y = nextRow;
        }
        places[index] = {x, y, piece.width(), piece.height()};
        x += piece.width() + gap;
        nextRow = std::max(nextRow, y + piece.height() + gap);
    }
    return places;
}

Bitmap assemble(const std::vector<Bitmap>& pieces, const std::vector<Area>& places) {
    int width = 0;
    int height = 0;
    for (const Area& place : places) {
        width = std::max(width, place.x + place.width + gap);
        height = std::max(height, place.y + place.height + gap);
    }
    if (std::max(width, height) > largestTexture)
        throw Error("the frames need {}x{} pixels, more than a texture holds", width, height);
    Bitmap texture(width, height);
    for (std::size_t index = 0; index < pieces.size(); ++index)
        texture.paste(pieces[index], places[index].x, places[index].y);
    return texture;
}

} // namespace

Atlas Atlas::pack(const std::vector<Bitmap>& pictures) {
    std::vector<Entry> entries;
    std::vector<Bitmap> pieces;
    std::vector<std::size_t> pieceOfEntry;
    for (const Bitmap& picture : pictures) {
        entries.push_back({.inPicture = picture.inkedArea()});
        Bitmap piece = picture.cropped(entries.back().inPicture);
        // When no equal piece is found, this is the current size of the list, which is the index
        // the new piece takes below.
        pieceOfEntry.push_back(std::ranges::find(pieces, piece) - pieces.begin());
        if (pieceOfEntry.back() == pieces.size())
            pieces.push_back(std::move(piece));
    }
    const std::vector<Area> places = arrange(pieces);
    for (std::size_t index = 0; index < entries.size(); ++index)
        entries[index].inTexture = places[pieceOfEntry[index]];
    return {assemble(pieces, places), std::move(entries)};
}

} // namespace kestrel::packer
