/*
 * Switches a list's view between its empty note and its usable controls, from one flag.
 */
#include "ui/EmptyList.h"

namespace kestrel {

void showWhetherEmpty(const WidgetDelegate& view, bool empty,
                      std::initializer_list<std::string_view> controls) {
    view.setVisible("pnl_empty", empty);
    for (const std::string_view control : controls)
        view.button(control).setEnabled(!empty);
}

} // namespace kestrel
