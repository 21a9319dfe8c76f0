#include "ui/EmptyList.h"

namespace kestrel {

void showWhetherEmpty(const WidgetDelegate& view, bool empty,
                      std::initializer_list<std::string_view> controls) {
    view.setVisible("pnl_empty", empty);
    for (const std::string_view control : controls)
        view.button(control).setEnabled(!empty);
}

void keepRowEmpty(Node& row, bool empty) {
    row.setTag(empty ? keptEmptyRowTag : Node::noTag);
}

} // namespace kestrel
