#pragma once

#include "engine/base/Json.h"

namespace kestrel {

// XML property lists of dict, array, string, integer, real, true and false, as a JSON tree.
// Throws on anything else, and on nesting deeper than Json::deepestNesting.
Json parsePlist(std::string_view text);
std::string writePlist(const Json& root);

} // namespace kestrel
