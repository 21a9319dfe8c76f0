#pragma once

#include "engine/base/Lifetime.h"

#include <optional>
#include <set>
#include <source_location>
#include <string>

namespace kestrel {

class Config;

// Where every failed step ends: logged, and once for each distinct text sent to the server.
class ErrorReporter {
public:
    explicit ErrorReporter(const Config& config) : config_(config) {}

    // Without `doCrash`, the crash screen shows in test mode only.
    void reportError(const std::string& message, std::optional<bool> doCrash = std::nullopt,
                     const std::string& extraInfo = {},
                     std::source_location where = std::source_location::current());

    // Runs a step whose failure must not stop its caller. False when it failed.
    bool attempt(const Callback& step, std::source_location where = std::source_location::current());

    // A password, session or key that is masked wherever it turns up in a report.
    void addSecret(const std::string& secret);

    // With the report's text, and whether to show the crash screen.
    Signal<const std::string&, bool> reported;

private:
    std::string masked(std::string text) const;

    const Config& config_;
    std::set<std::size_t> sentHashes_;
    std::set<std::string> secrets_;
};

} // namespace kestrel
