#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace kestrel {

using LogSink = std::function<void(std::string_view line)>;

// Sends the log somewhere other than standard error, and returns where it went before.
LogSink setLogSink(LogSink sink);
void logLine(std::string_view line);

template <class... Args>
void debugLog(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

// Logs a text of any length, cut at 1024 bytes.
void safe_print(std::string_view text);

} // namespace kestrel
