#pragma once

#include <string>

namespace kestrel {

class Json;

// A list or a record as table-constructor text: {[1] = 5,["a"] = "b",}. List positions count from 1, texts
// are escaped, and whatever is no number, text or table is nil.
std::string serializeTable(const Json& table);

} // namespace kestrel
