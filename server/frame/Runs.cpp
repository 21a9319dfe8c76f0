/*
 * Builds the notation by appending to one string; quotedRun makes each text fit between its
 * quotes.
 */
#include "server/frame/Runs.h"

#include <fmt/format.h>

namespace kestrel::server {
namespace {

std::string quotedRun(std::string_view text) {
    std::string written = "\"";
    for (const char letter : text) {
        // A line break becomes a backslash and an n; a bare quote would end the literal early.
        if (letter == '\n')
            written += "\\n";
        else if (letter == '"' || letter == '\\')
            written += {'\\', letter};
        else
            written += letter;
    }
    return written += '"';
}

} // namespace

std::string writeRuns(const std::vector<Run>& runs) {
    std::string written = "{";
    for (const Run& run : runs) {
        // Only the brace is there before the first run, so no comma leads.
        if (written.size() > 1)
            written += ", ";
        written += fmt::format("RTE({}, {}, rgb({}, {}, {}))", quotedRun(run.text), run.size, run.colour.red,
                               run.colour.green, run.colour.blue);
    }
    return written += "}";
}

} // namespace kestrel::server
