#include "tools/packer/tables/Tables.h"

#include "core/Numbers.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "tools/packer/tables/TableScope.h"
#include "tools/packer/tables/TableSource.h"

#include <map>

namespace kestrel {
namespace {

// Runs the steps of one table; every pass that gets beyond the last step adds a row.
class Expansion {
public:
    Expansion(const TableSources& sources, const TableRecipe& table, bool chinese, Json::Array& rows)
        : sources_(sources), steps_(table.steps), rows_(rows), scope_(chinese, rows) {}

    void run() {
        try {
            runFrom(0);
        } catch (const Error& error) {
            throw Error("{}: {}", steps_[current_].place, error.what());
        }
    }

private:
    void runFrom(std::size_t index) {
        if (index == steps_.size()) {
            rows_.emplace_back(fields_);
            return;
        }
        current_ = index;
        const TableStep& step = steps_[index];
        const std::size_t next = index + 1;
        switch (step.kind) {
        case TableStep::Kind::For: return loop(step, next);
        case TableStep::Kind::Copy: return copy(list(step.argument), next);
        case TableStep::Kind::Where: return scope_.number(step.argument) != 0 ? runFrom(next) : void();
        case TableStep::Kind::Let: return runWith(step.name, numberText(scope_.number(step.argument)), next);
        case TableStep::Kind::Number:
            return write(step.name, std::to_string(toWhole(scope_.number(step.argument))), next);
        case TableStep::Kind::Text: return write(step.name, scope_.text(step.argument), next);
        }
    }

    void runWith(const std::string& name, std::string value, std::size_t next) {
        scope_.bind(name, std::move(value));
        runFrom(next);
        scope_.undoBinding();
    }

    void write(const std::string& field, const std::string& value, std::size_t next) {
        fields_.emplace_back(field, value);
        runWith(field, value, next);
        fields_.pop_back();
    }

    void loop(const TableStep& step, std::size_t next) {
        if (const auto dots = step.argument.find(".."); dots != std::string::npos) {
            const Whole first = toWhole(scope_.number(step.argument.substr(0, dots)));
            const Whole last = toWhole(scope_.number(step.argument.substr(dots + 2)));
            for (Whole number = first; number <= last; ++number) {
                runWith(step.name, std::to_string(number), next);
            }
            return;
        }
        const SourceList& source = list(step.argument);
        for (const auto& row : source.rows) {
            scope_.bindRow(step.name, source, row);
            runFrom(next);
            scope_.undoBinding();
        }
    }

    void copy(const SourceList& source, std::size_t next) {
        for (const auto& row : source.rows) {
            for (std::size_t column = 0; column < row.size(); ++column) {
                const std::string value = scope_.text(row[column]);
                fields_.emplace_back(source.columns[column], value);
                scope_.bind(source.columns[column], value);
            }
            runFrom(next);
            for (std::size_t column = 0; column < row.size(); ++column) {
                fields_.pop_back();
                scope_.undoBinding();
            }
        }
    }

    const SourceList& list(const std::string& name) const {
        const auto found = sources_.lists.find(name);
        if (found == sources_.lists.end()) {
            throw Error("there is no list {}", name);
        }
        return found->second;
    }

    const TableSources& sources_;
    const std::vector<TableStep>& steps_;
    Json::Array& rows_;
    TableScope scope_;
    Json::Object fields_;
    std::size_t current_ = 0;
};

void convertChinese(Json::Array& rows, const std::function<std::string(std::string_view)>& toTraditional) {
    for (Json& row : rows) {
        for (auto& [field, value] : row.object()) {
            if (containsChinese(value.string())) {
                value = toTraditional(value.string());
            }
        }
    }
}

} // namespace

Json expandTables(const Path& tablesFolder, std::string_view language,
                  const std::function<std::string(std::string_view)>& toTraditional) {
    const TableSources sources = readTableSources(tablesFolder);
    std::map<std::string, Json::Array> tables;
    for (const TableRecipe& table : sources.tables) {
        Expansion(sources, table, language != "en", tables[table.name]).run();
    }
    Json::Object lists;
    for (auto& [name, rows] : tables) {
        convertChinese(rows, toTraditional);
        lists.emplace_back(name, std::move(rows));
    }
    return lists;
}

} // namespace kestrel
