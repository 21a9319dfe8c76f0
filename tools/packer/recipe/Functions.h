#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrel::packer {

// Calls one of the functions that expressions may use.
std::string callFunction(std::string_view name, const std::vector<std::string>& arguments);

} // namespace kestrel::packer
