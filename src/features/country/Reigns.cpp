/*
 * Sorts the reigns by time, fills the list's rows and fits the dialog's height to them or to the
 * empty note.
 */
#include "features/country/Reigns.h"

#include "core/Lang.h"
#include "ui/EmptyList.h"
#include "ui/FittedHeight.h"
#include "ui/Toolkit.h"

#include <algorithm>

namespace kestrel {

void showReigns(const WidgetDelegate& ui, ListView& list, FittedHeight& fitted, std::vector<Reign> reigns) {
    // Rows are numbered by their place after this sort; reigns with equal ts keep the order they
    // came in.
    std::ranges::stable_sort(reigns, {}, &Reign::ts);
    // The callback holds its own copy of the reigns, so it does not depend on this function's
    // parameter.
    list.showRows(static_cast<int>(reigns.size()), [reigns](Node& row, int index) {
        const WidgetDelegate cells(row);
        cells.setText("lbl_num", _TEXT("第{1}任", index + 1));
        cells.setText("lbl_name", reigns.at(index).name);
    });
    list.scrollToStart();
    showWhetherEmpty(ui, reigns.empty());
    if (reigns.empty())
        fitted.fitAround(ui["pnl_empty"]);
    else
        fitted.fit(list.innerSize().height);
}

} // namespace kestrel
