/*
 * Reads the configuration text and fills the tables from it, unless they are filled already. The
 * export comes last, so a load that throws leaves no new file behind.
 */
#include "features/login/GameData.h"

#include "core/SerializeTable.h"
#include "engine/base/Json.h"
#include "engine/io/SearchPath.h"
#include "model/ConfigData.h"

namespace kestrel {

void loadCfgData(ConfigData& cfg, const SearchPath& files, DataSource source) {
    if (cfg.cfgInited)
        return;
    const std::string name = ConfigData::dataFileName() + (source == DataSource::dataFile ? "" : ".json");
    const std::string text = files.read(name);
    cfg.loadCfgData(text);
    if (source == DataSource::jsonAndExport)
        writeFile(files.find(name).value().replace_extension(".new"), serializeTable(Json::parse(text)));
}

} // namespace kestrel
