#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace kestrel {

struct FormatArgument {
    std::variant<std::int64_t, double, std::string_view> value;

    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(double number) : value(number) {}
    template <std::integral Number>
    FormatArgument(Number number) : value(static_cast<std::int64_t>(number)) {}
};

// Fills a printf-style text that comes from a data file and so cannot be trusted.
// Knows %d and %i (a fraction is truncated), %f, %g, %s and %%, the flags "-+ 0", and a width and a precision
// of two digits each. Numbers and texts that spell numbers stand in for one another; spare arguments are
// ignored. Anything else, a missing argument included, throws.
std::string checkedFormatList(std::string_view format, std::span<const FormatArgument> arguments);

inline std::string checkedFormat(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    return checkedFormatList(format, arguments);
}

template <class... Args>
std::string checkedFormat(std::string_view format, const Args&... arguments) {
    return checkedFormat(format, {FormatArgument(arguments)...});
}

} // namespace kestrel
