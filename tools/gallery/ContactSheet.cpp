/*
 * Scales pictures down into a grid and writes each full grid as a numbered PNG. add flushes at
 * eight pictures, so the owner must call flush once more at the end or a partly filled sheet is
 * lost.
 */
#include "tools/gallery/ContactSheet.h"

#include "engine/graphics/Snapshot.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

constexpr int columns = 4;
constexpr int lines = 2;
constexpr float scale = 0.75F;
constexpr float gap = 8;

} // namespace

void ContactSheets::add(Pixels picture) {
    pictures_.push_back(std::make_shared<const Texture>(std::move(picture)));
    if (std::ssize(pictures_) == columns * lines)
        flush();
}

void ContactSheets::flush() {
    if (pictures_.empty())
        return;
    // The first picture sets the cell size for the whole sheet.
    const Size cell{pictures_.front()->size().width * scale, pictures_.front()->size().height * scale};
    // Rounds up: 4 pictures need (4 + 3) / 4 = 1 line, 5 need 2.
    const int usedLines = (static_cast<int>(pictures_.size()) + columns - 1) / columns;
    DrawList list{.size = {columns * (cell.width + gap), usedLines * (cell.height + gap)}};
    const Painter painter{.list = &list, .clip = {{}, list.size}};
    for (int index = 0; index < std::ssize(pictures_); ++index) {
        // Heights count from the bottom, so of two lines index 0 gets 1, the upper, and index 4
        // gets 0.
        const int fromBottom = usedLines - 1 - index / columns;
        painter.draw(SpriteFrame::whole(pictures_[index]),
                     {{index % columns * (cell.width + gap), fromBottom * (cell.height + gap)}, cell});
    }
    savePng(render(list), folder_ / fmt::format("contact-{:02}.png", ++written_));
    pictures_.clear();
}

} // namespace kestrel
