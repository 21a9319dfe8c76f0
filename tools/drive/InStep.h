#pragma once

#include "tools/drive/Driver.h"

namespace kestrel {

// How many of each: "gold", "item 3", or a piece or medal described whole.
using Possessions = std::map<std::string, Whole>;

// Where the client's gold, diamonds, experience, items and pieces are not the server's, a line each.
std::vector<std::string> differencesFromServer(Driver& player);

// How many more the client has of each than the server, where it is not the same.
Possessions surplusOverServer(Driver& player);

} // namespace kestrel
