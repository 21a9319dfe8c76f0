#pragma once

#include "tools/drive/Driver.h"

namespace kestrel {

// Where the client's gold, diamonds, experience, items and pieces are not the server's, a line each.
std::vector<std::string> differencesFromServer(Driver& player);

} // namespace kestrel
