/*
 * Swaps one language's resource folder for another's before loading the table; removing first
 * means that choosing the same language again still leaves its folder in the search path.
 */
#include "core/SetLang.h"

#include "core/Lang.h"
#include "engine/base/Json.h"
#include "engine/io/SearchPath.h"

#include <fmt/format.h>

namespace kestrel {

void setLang(SearchPath& files, const std::string& code) {
    files.removeSearchPath(fmt::format("res/{}", shownLanguage(languageType())));
    files.addSearchPath(fmt::format("res/{}", shownLanguage(code)), true);
    Lang::load(code, Json::parse(files.read(fmt::format("src/cfg/{}/lang", shownLanguage(code)))));
}

} // namespace kestrel
