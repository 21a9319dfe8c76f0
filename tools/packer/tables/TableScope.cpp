/*
 * Resolves names for formulas and texts against a stack of bindings. Both number and text go
 * through find, and a cell that find returns has itself passed through text, so its language is
 * chosen and its placeholders are filled on the way. Bindings are undone in the reverse of the
 * order in which they were made.
 */
#include "tools/packer/tables/TableScope.h"

#include "core/Numbers.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "tools/packer/tables/Formula.h"

#include <algorithm>

namespace kestrel {

void TableScope::bind(std::string name, std::string value) {
    bindings_.push_back({std::move(name), std::move(value)});
}

void TableScope::bindRow(std::string name, const SourceList& list, const std::vector<std::string>& row) {
    // Only pointers are kept: the list and the row must outlive the binding.
    bindings_.push_back({std::move(name), "", &list, &row});
}

double TableScope::number(std::string_view formula) const {
    // Values are stored as text and must be plain numbers here; a cell that holds a formula is not
    // evaluated.
    return evaluateFormula(formula, [this](std::string_view name) {
        const auto value = find(name);
        if (!value) {
            throw Error("nothing is called {}", name);
        }
        const auto parsed = parseNumber(*value);
        if (!parsed) {
            throw Error("{} is \"{}\", not a number", name, *value);
        }
        return *parsed;
    });
}

std::string TableScope::text(std::string_view source) const {
    // Chooses the language before filling placeholders, so those in the other half are never
    // looked up. A text without "~" serves both languages.
    if (const auto divide = source.find('~'); divide != std::string_view::npos) {
        source = trim(chinese_ ? source.substr(divide + 1) : source.substr(0, divide));
    }
    std::string result;
    for (auto open = source.find('{'); open != std::string_view::npos; open = source.find('{')) {
        const auto close = source.find('}', open);
        if (close == std::string_view::npos) {
            throw Error("\"}}\" is missing in \"{}\"", source);
        }
        const std::string_view placeholder = source.substr(open + 1, close - open - 1);
        const auto value = find(placeholder);
        result += source.substr(0, open);
        // Names come first, and what is no name is computed: "{level}" inserts the value as it is,
        // while "{level * 2}" is evaluated as a formula.
        result += value ? *value : numberText(number(placeholder));
        source.remove_prefix(close + 1);
    }
    return result += source;
}

std::optional<std::string> TableScope::find(std::string_view name) const {
    const std::string_view owner = name.substr(0, name.find('.'));
    // "hero.hp" has the owner "hero" and the column "hp". Without a dot the column is empty, and
    // the min keeps substr within the name.
    const std::string_view column = name.substr(std::min(owner.size() + 1, name.size()));
    if (owner == "previous") {
        return previous(column);
    }
    // Searches from the newest binding. A name without a dot matches only plain values and one
    // with a dot only rows, so a value and a row of the same name do not hide each other.
    const auto binding = std::find_if(bindings_.rbegin(), bindings_.rend(), [&](const Binding& candidate) {
        return candidate.name == owner && (candidate.row == nullptr) == column.empty();
    });
    if (binding == bindings_.rend()) {
        return std::nullopt;
    }
    if (binding->row == nullptr) {
        return binding->value;
    }
    const auto& columns = binding->list->columns;
    const auto found = std::find(columns.begin(), columns.end(), column);
    if (found == columns.end()) {
        return std::nullopt;
    }
    return text((*binding->row)[static_cast<std::size_t>(found - columns.begin())]);
}

std::string TableScope::previous(std::string_view field) const {
    // Counts as 0 before the first row, so running totals need no special first case.
    return rowsSoFar_.empty() ? "0" : rowsSoFar_.back().at(field).string();
}

} // namespace kestrel
