#pragma once

#include "engine/widgets/ScrollView.h"

namespace kestrel {

// Rows in a scroll view, in one or more columns. It works in one of three ways:
//   showRows() for rows of one size: each is built from the template only when it scrolls into view;
//   showMixedRows() for rows of differing heights in one column, each also built only when in view;
//   addRow() and insertRow() for rows of any size, built at once.
class ListView : public ScrollView {
public:
    using RowPainter = std::function<void(Node& row, int index)>;
    using RowMaker = std::function<NodePtr(int index)>;
    using RowHeight = std::function<float(int index)>;

    struct Spacing {
        int columns = 1;
        float gap = 8;
        float lineGap = 8;
        // Kept free inside the list, around the rows.
        Insets padding;
    };

    ListView(Assets& assets, Direction direction, Spacing spacing);

    std::string_view kind() const override { return "list"; }

    ListView& setRowTemplate(NodePtr row);

    // Keeps the scroll position and the rows already built, so the painter must set all that it may have set.
    void showRows(int count, RowPainter paint);
    // The same for a list of records, of which it keeps a copy.
    template <class Record, class Paint>
    void showRows(std::vector<Record> records, Paint paint) {
        const int count = static_cast<int>(records.size());
        showRows(count, [records = std::move(records), paint](Node& row, int index) {
            paint(row, records.at(index));
        });
    }

    // `height` tells a row's height before it is built; `make` builds and fills it. Drops the rows built
    // before. A vertical list of one column only.
    void showMixedRows(int count, const RowHeight& height, RowMaker make);

    // A copy of the template.
    Node& addRow();
    Node& insertRow(int index, const NodePtr& row);
    void removeRow(int index);

    void removeAllChildren() override;
    int rowCount() const;
    // Builds the row when it has not been in view yet.
    Node& row(int index);

protected:
    NodePtr copy() const override;
    void sizeChanged() override;
    void viewMoved() override;

private:
    NodePtr newRow() const;
    bool buildsInView() const { return paint_ || make_; }
    void dropBuiltRows();
    static void dropBuiltRow(Node& row);
    Size cellSize(int index) const;
    Point cellCorner(int index) const;
    float rowsLength() const;
    void placeCell(Node& cell, int index) const;
    void layOutCells();
    void useFlow();

    Spacing spacing_;
    NodePtr template_;
    RowPainter paint_;
    RowMaker make_;
    // With showRows() or showMixedRows(): one place for each row, null until it is built.
    std::vector<NodePtr> cells_;
    // With showMixedRows(): how far below the top of the rows each begins, and then where they end.
    std::vector<float> tops_;
    bool layingOut_ = false;
};

} // namespace kestrel
