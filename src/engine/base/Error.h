#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace kestrel {

// A failed step. The message names what was missing or wrong.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

} // namespace kestrel
