/*
 * Arranges rows in a scroll view, either by a flow that holds added rows or by computing each
 * row's place from its index. In the second way `cells_` has one slot per row, and layOutCells()
 * sets the scrolled length, places the built rows and ends in viewMoved(), which builds those that
 * have come near the view through row(). A row once built stays until the count shrinks or the
 * rows are dropped. The two ways exclude each other: useFlow() throws while a painter or maker is
 * set, and the show methods throw once the content has a flow.
 */
#include "engine/widgets/ListView.h"

#include "engine/base/Error.h"

namespace kestrel {

ListView::ListView(Assets& assets, Direction direction, Spacing spacing)
    : ScrollView(assets, direction), spacing_(spacing) {
    // At least one, since rows are divided by it to find their line; a horizontal list has exactly
    // one.
    spacing_.columns = vertical() ? std::max(1, spacing.columns) : 1;
}

NodePtr ListView::copy() const {
    // Copying the members copies the pointers in `cells_`, so both lists would hold the same rows.
    // The template may be shared, as newRow() only clones it.
    if (rowCount() > 0)
        throw Error("Cannot copy the list \"{}\" with its rows", name());
    return std::make_shared<ListView>(*this);
}

ListView& ListView::setRowTemplate(NodePtr row) {
    template_ = std::move(row);
    return *this;
}

NodePtr ListView::newRow() const {
    if (!template_)
        throw Error("The list \"{}\" has no row template", name());
    return template_->clone();
}

int ListView::rowCount() const {
    return static_cast<int>(buildsInView() ? cells_.size() : content().children().size());
}

Node& ListView::row(int index) {
    if (index < 0 || index >= rowCount())
        throw Error("The list \"{}\" has no row {}", name(), index);
    if (!buildsInView())
        return *content().children()[index];
    if (!cells_[index]) {
        NodePtr built = make_ ? make_(index) : newRow();
        if (!built)
            throw Error("The list \"{}\" was given no row {}", name(), index);
        // Stored before it is added and painted, so that a call coming back for the same index
        // finds the row instead of building it twice.
        cells_[index] = built;
        placeCell(*built, index);
        // The order keeps rows in sequence in the tree, in whatever sequence they come into view.
        content().addChild(built, index);
        if (paint_)
            paint_(*built, index);
    }
    return *cells_[index];
}

void ListView::removeAllChildren() {
    // With both functions gone buildsInView() is false, and useFlow() accepts added rows again.
    paint_ = nullptr;
    make_ = nullptr;
    dropBuiltRows();
    tops_.clear();
    ScrollView::removeAllChildren();
}

void ListView::useFlow() {
    if (buildsInView())
        throw Error("The rows of \"{}\" come from showRows()", name());
    if (content().flow())
        return;
    const bool grid = spacing_.columns > 1;
    setContentFlow({.direction = grid         ? Flow::Direction::grid
                                 : vertical() ? Flow::Direction::column
                                              : Flow::Direction::row,
                    .columns = spacing_.columns,
                    .gap = spacing_.gap,
                    .lineGap = spacing_.lineGap,
                    .justify = grid ? 0.5F : 0});
    content().setPadding(spacing_.padding);
}

Node& ListView::addRow() {
    return insertRow(rowCount(), newRow());
}

Node& ListView::insertRow(int index, const NodePtr& row) {
    useFlow();
    // A copy, as adding the row changes the list of children. The new row goes in last, and the
    // rows from `index` on are then given their order anew, relying on setOrder() to put each
    // behind its equals: X at 1 among A, B, C gives A, X, B, C.
    const std::vector<NodePtr> rows = content().children();
    content().addChild(row);
    for (const NodePtr& later : std::span(rows).subspan(std::clamp(index, 0, static_cast<int>(rows.size()))))
        later->setOrder(0);
    return *row;
}

void ListView::removeRow(int index) {
    useFlow();
    row(index).removeFromParent();
}

void ListView::showRows(int count, RowPainter paint) {
    if (!template_ || content().flow())
        throw Error("The list \"{}\" needs a row template and no added rows", name());
    // Rows from a maker are not clones of the template, so the painter cannot take them over.
    if (make_)
        dropBuiltRows();
    make_ = nullptr;
    tops_.clear();
    // Set before the loop below, because rowCount() counts `cells_` only while a painter or maker
    // is set.
    paint_ = std::move(paint);
    count = std::max(0, count);
    for (; rowCount() > count; cells_.pop_back())
        if (cells_.back())
            dropBuiltRow(*cells_.back());
    cells_.resize(count);

    // Remembers which rows existed before: layOutCells() paints those it builds, so only the older
    // ones are left to paint.
    const std::vector<NodePtr> built = cells_;
    layOutCells();
    for (int index = 0; index < count; ++index)
        if (built[index])
            paint_(*built[index], index);
}

void ListView::showMixedRows(int count, const RowHeight& height, RowMaker make) {
    if (!vertical() || spacing_.columns != 1 || content().flow())
        throw Error("The list \"{}\" needs one column and no added rows for rows of mixed height", name());
    dropBuiltRows();
    paint_ = nullptr;
    make_ = std::move(make);
    count = std::max(0, count);
    cells_.assign(count, nullptr);
    // One entry more than there are rows, each top including the gap above it. Heights of 40 and
    // 60 with a gap of 8 give 0, 48 and 116; cellSize() gets the 60 back as 116 - 48 - 8.
    tops_.assign(1, 0);
    for (int index = 0; index < count; ++index)
        tops_.push_back(tops_.back() + std::max(0.0F, height(index)) + spacing_.lineGap);
    layOutCells();
}

void ListView::dropBuiltRows() {
    for (const NodePtr& cell : cells_)
        if (cell)
            dropBuiltRow(*cell);
    cells_.clear();
}

// A row that the list built is never shown again, and its painter's handlers may hold it.
void ListView::dropBuiltRow(Node& row) {
    row.removeFromParent();
    row.releaseHandlers();
}

// A row that fills its width takes a column's.
Size ListView::cellSize(int index) const {
    // What the columns share once padding and gaps are taken off: a width of 316 with three
    // columns and gaps of 8 leaves 300, or 100 each.
    const float room =
        width() - spacing_.padding.left - spacing_.padding.right - spacing_.gap * (spacing_.columns - 1);
    if (make_)
        return {room, tops_[index + 1] - tops_[index] - spacing_.lineGap};
    const bool fills = vertical() && template_->placement().width;
    return {fills ? room / spacing_.columns : template_->width() * template_->scale().x,
            template_->height() * template_->scale().y};
}

Point ListView::cellCorner(int index) const {
    const Size cell = cellSize(index);
    const Insets& padding = spacing_.padding;
    if (make_)
        return {padding.left, content().height() - padding.top - tops_[index] - cell.height};
    if (!vertical())
        return {padding.left + index * (cell.width + spacing_.gap),
                (height() + padding.bottom - padding.top - cell.height) / 2};
    // The columns are centred as a block. Three cells of 100 with gaps of 8 take 316, so in a
    // width of 400 without padding they begin at 42, and row 4, second on its line, at 150.
    const float lineWidth = spacing_.columns * (cell.width + spacing_.gap) - spacing_.gap;
    const float left = (width() + padding.left - padding.right - lineWidth) / 2;
    const int line = index / spacing_.columns;
    return {left + index % spacing_.columns * (cell.width + spacing_.gap),
            content().height() - padding.top - cell.height - line * (cell.height + spacing_.lineGap)};
}

void ListView::placeCell(Node& cell, int index) const {
    const Size size = cellSize(index);
    if (vertical() && (make_ ? cell.placement().width : template_->placement().width))
        cell.setWidth(size.width);
    cell.setPosition(cellCorner(index) + Point{size.width * cell.anchor().x, size.height * cell.anchor().y});
}

void ListView::layOutCells() {
    const Insets& padding = spacing_.padding;
    // setInnerSize() calls sizeChanged(), which would start this layout again without end; the
    // flag sends it to the scroll view's own handling and keeps viewMoved() from building rows
    // halfway.
    layingOut_ = true;
    setInnerSize(vertical() ? Size{0, padding.top + rowsLength() + padding.bottom}
                            : Size{padding.left + rowsLength() + padding.right, 0});
    layingOut_ = false;
    for (int index = 0; index < rowCount(); ++index)
        if (cells_[index])
            placeCell(*cells_[index], index);
    viewMoved();
}

// Along the list, from the first row's edge to the last one's.
float ListView::rowsLength() const {
    if (make_)
        return tops_.size() > 1 ? tops_.back() - spacing_.lineGap : 0;
    const Size cell = cellSize(0);
    // Rounded up, so that a last line only partly filled counts: 7 rows in 3 columns make 3 lines.
    const int lines = (rowCount() + spacing_.columns - 1) / spacing_.columns;
    return vertical() ? lines * (cell.height + spacing_.lineGap) - spacing_.lineGap
                      : lines * (cell.width + spacing_.gap) - spacing_.gap;
}

void ListView::sizeChanged() {
    if (buildsInView() && !layingOut_)
        layOutCells();
    else
        ScrollView::sizeChanged();
}

void ListView::viewMoved() {
    if (!buildsInView() || layingOut_)
        return;
    // The view in the content's coordinates, widened by the gaps so that a row is built shortly
    // before it shows.
    const Rect view = Rect{Point{} - offset(), size()}.grown(spacing_.gap + spacing_.lineGap);
    for (int index = 0; index < rowCount(); ++index)
        if (!cells_[index] && !view.intersection({cellCorner(index), cellSize(index)}).empty())
            row(index);
}

} // namespace kestrel
