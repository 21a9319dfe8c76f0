#include "features/country/Reigns.h"

#include "core/Lang.h"
#include "ui/Toolkit.h"

#include <algorithm>

namespace kestrel {

void showReigns(ListView& list, std::vector<Reign> reigns) {
    std::ranges::stable_sort(reigns, {}, &Reign::ts);
    list.showRows(static_cast<int>(reigns.size()), [reigns](Node& row, int index) {
        const WidgetDelegate cells(row);
        cells.setText("lbl_num", _TEXT("第{1}任", index + 1));
        cells.setText("lbl_name", reigns.at(index).name);
    });
    list.scrollToStart();
}

} // namespace kestrel
