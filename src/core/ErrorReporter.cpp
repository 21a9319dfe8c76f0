/*
 * Turns failures into masked reports that start with the version in force. Each call is logged,
 * but the signal is raised only for a text not seen before by this object.
 */
#include "core/ErrorReporter.h"

#include "core/Config.h"
#include "engine/base/Log.h"

#include <filesystem>

namespace kestrel {

void ErrorReporter::reportError(const std::string& message, std::optional<bool> doCrash,
                                const std::string& extraInfo, std::source_location where) {
    const std::string file = std::filesystem::path(where.file_name()).filename();
    const std::string trace = masked(fmt::format("{}\nat {}:{}", message, file, where.line()));
    debugLog("{0:-<40}\n{1}\n{0:-<40}", "", trace);

    std::string report = config_.getCurVersion() + " " + trace;
    // The extra information is missing from the log above, but it counts towards whether a report
    // is new.
    if (!extraInfo.empty())
        report += "\n" + masked(extraInfo);
    if (sentHashes_.insert(std::hash<std::string>()(report)).second)
        reported(report, doCrash.value_or(config_.isTest));
}

bool ErrorReporter::attempt(const Callback& step, std::source_location where) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        // Passing the location on makes the report name the caller of attempt, not this line.
        reportError(error.what(), std::nullopt, {}, where);
        return false;
    }
}

void ErrorReporter::addSecret(const std::string& secret) {
    // Masking a text this short would garble reports, and give it away by where it is missing.
    constexpr std::size_t shortestMasked = 4;
    if (secret.size() >= shortestMasked)
        secrets_.insert(secret);
}

std::string ErrorReporter::masked(std::string text) const {
    constexpr std::string_view mask = "***";
    // The search resumes behind the inserted mask, so the asterisks are not searched again.
    for (const std::string& secret : secrets_)
        for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + mask.size()))
            text.replace(at, secret.size(), mask);
    return text;
}

} // namespace kestrel
