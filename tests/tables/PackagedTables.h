#pragma once

#include "engine/base/Files.h"
#include "model/ConfigData.h"

namespace kestrel {

inline std::string packagedTablesText(std::string_view language) {
    return readFile(installedPackage() / "src/cfg" / language / "cfg");
}

inline ConfigData packagedTables(std::string_view language = "en") {
    ConfigData cfg;
    cfg.loadCfgData(packagedTablesText(language));
    return cfg;
}

} // namespace kestrel
