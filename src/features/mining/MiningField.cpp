/*
 * Turns the server's cell list into a Field and supplies the positions, picture paths and crack
 * effect used to draw it. A deposit's number is both its index in the field and, counted row by
 * row, its place on the grid. The functions keep no state between calls.
 */
#include "features/mining/MiningField.h"

#include "engine/widgets/Image.h"
#include "ui/UICommon.h"

#include <fmt/format.h>

namespace kestrel::mining {
namespace {

std::string picture(int number) {
    return fmt::format("res/ui/images2/img_{}.png", number);
}

} // namespace

Field fieldOf(const Value& cells) {
    // Cells that the server does not list keep their default values.
    Field field{};
    for (const Value& cell : cells.list()) {
        const Whole mineid = cell["mineid"].whole();
        // Must come before the number is used as an index: a negative one would turn into a huge
        // index in the cast.
        if (!isDeposit(mineid))
            continue;
        const auto find = static_cast<Find>(cell["rich"].integer());
        // Any kind other than rich ore or the gem counts as poor ore, so an unknown number never
        // enters the field.
        field.at(static_cast<std::size_t>(mineid)) = {
            .dug = cell["isget"].integer() == 1,
            .find = find == Find::richOre || find == Find::gem ? find : Find::poorOre};
    }
    return field;
}

Point cellCentre(int mineid) {
    // With a side of 5 and cells of 80, deposit 7 is in row 1, column 2, and its centre is at 200,
    // 120.
    const int row = mineid / fieldSide;
    const int column = mineid % fieldSide;
    return {column * cellSide + cellSide / 2, row * cellSide + cellSide / 2};
}

std::string cellPicture(CellState state) {
    switch (state) {
    case CellState::locked:
        return picture(62);
    case CellState::diggable:
        return picture(63);
    case CellState::dug:
        return picture(65);
    }
    // Reached only by a value that is none of the named states.
    return {};
}

std::string findPicture(Find find) {
    switch (find) {
    case Find::gem:
        return picture(66);
    case Find::poorOre:
        return picture(68);
    case Find::richOre:
        return picture(69);
    }
    return {};
}

std::string gemMarker() {
    return picture(67);
}

std::string framePicture() {
    return picture(70);
}

void paintCrack(Node& cell) {
    // The still picture goes in first and the animation after it, both centred in the cell's own
    // coordinates. Ten frames at 10 a second play once, for about one second.
    cell.add<Image>("res/ui/images/cracks.png").setPosition(cell.size().center());
    cell.addChild(UICommon::createAnimation(cell.assets(), {.sheet = "res/effects/mining",
                                                            .frameFormat = "split_%03d.png",
                                                            .frameCount = 10,
                                                            .fps = 10,
                                                            .repeat = 1,
                                                            .blend = Blend::normal}))
        .setPosition(cell.size().center());
}

} // namespace kestrel::mining
