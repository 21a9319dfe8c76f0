#pragma once

#include "engine/base/Json.h"
#include "tools/packer/tables/TableSource.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel {

// The names that a table's steps have bound so far, and the formulas and texts that read them.
class TableScope {
public:
    TableScope(bool chinese, const Json::Array& rowsSoFar) : chinese_(chinese), rowsSoFar_(rowsSoFar) {}

    // A later binding of a name hides an earlier one until it is undone.
    void bind(std::string name, std::string value);
    void bindRow(std::string name, const SourceList& list, const std::vector<std::string>& row);
    void undoBinding() { bindings_.pop_back(); }

    double number(std::string_view formula) const;
    // This language's half of a text, with its placeholders filled.
    std::string text(std::string_view source) const;

private:
    struct Binding {
        std::string name;
        std::string value;
        const SourceList* list = nullptr;
        const std::vector<std::string>* row = nullptr;
    };

    std::optional<std::string> find(std::string_view name) const;
    std::string previous(std::string_view field) const;

    bool chinese_;
    const Json::Array& rowsSoFar_;
    std::vector<Binding> bindings_;
};

} // namespace kestrel
