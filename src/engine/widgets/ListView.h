#pragma once

#include "engine/widgets/ScrollView.h"

namespace kestrel {

// Rows in a scroll view, in one or more columns. It works in one of two ways:
//   showRows() for rows of one size: each is built from the template only when it scrolls into view;
//   addRow() and insertRow() for rows of any size, built at once.
class ListView : public ScrollView {
public:
    using RowPainter = std::function<void(Node& row, int index)>;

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
    Size cellSize() const;
    Point cellCorner(int index) const;
    void placeCell(Node& cell, int index) const;
    void layOutCells();
    void useFlow();

    Spacing spacing_;
    NodePtr template_;
    RowPainter paint_;
    // With showRows(): one place for each row, null until it is built.
    std::vector<NodePtr> cells_;
    bool layingOut_ = false;
};

} // namespace kestrel
