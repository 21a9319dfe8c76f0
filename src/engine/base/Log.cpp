/*
 * Sends log lines to a replaceable sink, or to standard error when none is set, with one mutex
 * guarding both the swap and the writing.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace kestrel {
namespace {

constexpr std::size_t longestLine = 1024;

std::mutex logMutex;
LogSink logSink;

} // namespace

LogSink setLogSink(LogSink sink) {
    const std::lock_guard lock(logMutex);
    return std::exchange(logSink, std::move(sink));
}

void logLine(std::string_view line) {
    const std::lock_guard lock(logMutex);
    if (logSink)
        logSink(line);
    else
        std::fputs(fmt::format("{}\n", line).c_str(), stderr);
}

void safe_print(std::string_view text) {
    if (text.size() < longestLine)
        logLine(text);
    else
        debugLog("{} ...and more {}bytes", text.substr(0, longestLine), text.size() - longestLine);
}

} // namespace kestrel
