#pragma once

#include <string>
#include <vector>

namespace kestrel {

class Stage;

// What a player would call broken on the screen as it stands, a line for each fault.
std::vector<std::string> inspect(Stage& stage, bool english);

} // namespace kestrel
