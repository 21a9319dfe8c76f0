#pragma once

#include "engine/base/Files.h"
#include "model/ConfigData.h"

#include <map>

namespace kestrel::server {

// The tables and texts of one language. The server may run inside a client's process, so it must not use
// the client's translation table: no _TEXT, and none of the model's operations that translate.
class Content {
public:
    // Read at the first call for each language, then shared, unchanging, by every server of the process.
    static const Content& of(const Path& package, std::string_view language);

    explicit Content(const Path& folder);

    const ConfigData& tables() const { return tables_; }
    // As the package names its folder: "en", "zh_TW", ...
    const std::string& language() const { return language_; }
    // The key itself when it has no translation.
    std::string_view translate(std::string_view key) const;

private:
    std::string language_;
    ConfigData tables_;
    std::map<std::string, std::string, std::less<>> texts_;
};

} // namespace kestrel::server
