/*
 * Names the data file and answers lookups that do not throw for a missing id.
 */
#include "model/ConfigData.h"

namespace kestrel {

std::string ConfigData::dataFileName() {
    return fmt::format("src/cfg/{}/cfg", shownLanguage(languageType()));
}

// Ids 1, 2, 3 and 5 give 3; without map 1 it is 0.
int ConfigData::getMaxPveMapId() const {
    int last = 0;
    while (cfg_map.contains(last + 1))
        ++last;
    return last;
}

std::string ConfigData::getItemName(int itemid) const {
    const ItemRow* row = cfg_item.find(itemid);
    return row ? row->name : _TEXT("错误的道具名称");
}

} // namespace kestrel
