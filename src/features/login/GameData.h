#pragma once

namespace kestrel {

class SearchPath;
struct ConfigData;

// The last two are for working on the tables: they read "cfg.json" from the language's folder, and the last
// also writes its lists beside it as "cfg.new", in table-constructor text.
enum class DataSource { dataFile, json, jsonAndExport };

// Fills the tables in the current language, once a run. Throws, and fills none, when the file is unusable.
void loadCfgData(ConfigData& cfg, const SearchPath& files, DataSource source = DataSource::dataFile);

} // namespace kestrel
