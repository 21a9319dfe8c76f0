#pragma once

#include <string>

namespace kestrel {

class SearchPath;

inline constexpr auto languageKey = "language";

// Loads the language's translation table and puts its resource folder at the front of the search path.
void setLang(SearchPath& files, const std::string& code);

} // namespace kestrel
