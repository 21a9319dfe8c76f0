/*
 * Expands table recipes into JSON rows for one language. An Expansion runs a recipe's steps by
 * recursion: each step does its work and then runs the remaining steps, once for each value if it
 * loops. The fields gathered on the way down form a row at the end and are dropped again on the
 * way back, while variables stay until they are overwritten. When all tables are expanded, their
 * Chinese text goes through the caller's conversion.
 */
#include "tools/packer/tables/Tables.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "tools/packer/recipe/Expression.h"
#include "tools/packer/tables/TableSource.h"

#include <cmath>
#include <map>

namespace kestrel::packer {
namespace {

// Runs the steps of one table; every pass that gets beyond the last step adds a row.
class Expansion {
public:
    Expansion(const TableSources& sources, const TableRecipe& table, bool chinese, Json::Array& rows)
        : sources_(sources), steps_(table.steps), chinese_(chinese), rows_(rows) {
        // Lets a formula read the previous row while there is none, so a running total starts from
        // 0.
        for (const TableStep& step : steps_)
            variables_.emplace("previous." + step.name, "0");
    }

    void run() {
        try {
            runFrom(0);
        } catch (const Error& error) {
            // The step entered last is the one named in the message.
            throw Error("{}: {}", steps_[current_].place, error.what());
        }
    }

private:
    void runFrom(std::size_t index) {
        if (index == steps_.size())
            return addRow();
        current_ = index;
        const TableStep& step = steps_[index];
        const std::size_t next = index + 1;
        switch (step.kind) {
        case TableStep::Kind::For:
            // "1..5" counts, and an argument without dots names a list.
            return step.argument.find("..") == std::string::npos ? loopOverList(step, next)
                                                                 : count(step, next);
        case TableStep::Kind::Copy:
            return copy(list(step.argument), next);
        case TableStep::Kind::Where:
            // A false condition ends only this pass; the loops above go on with their next value.
            return isTrue(valueOf(step.argument)) ? runFrom(next) : void();
        case TableStep::Kind::Let:
            variables_[step.name] = valueOf(step.argument);
            return runFrom(next);
        case TableStep::Kind::Number:
            // Rounds to the nearest whole number, halves away from zero: 2.5 is written as 3.
            return write({{step.name, std::to_string(wholeOf(step.argument))}}, next);
        case TableStep::Kind::Text:
            return write({{step.name, filled(inLanguage(step.argument))}}, next);
        }
    }

    void addRow() {
        for (const auto& [field, value] : fields_)
            variables_["previous." + field] = value.string();
        // The fields stay in place after the row is added, because further passes may share the
        // first of them.
        rows_.emplace_back(fields_);
    }

    // Adds the fields, also as variables for the later steps, and runs those steps. Afterwards
    // exactly these fields are removed, so the next pass of an outer loop starts with what was
    // there before.
    void write(const Json::Object& fields, std::size_t next) {
        for (const auto& field : fields) {
            variables_[field.first] = field.second.string();
            fields_.push_back(field);
        }
        runFrom(next);
        fields_.resize(fields_.size() - fields.size());
    }

    // Both ends are included and may be formulas. They are worked out once, before the first pass;
    // if the first is above the last, there is no pass at all.
    void count(const TableStep& step, std::size_t next) {
        const std::size_t dots = step.argument.find("..");
        const long long last = wholeOf(step.argument.substr(dots + 2));
        for (long long number = wholeOf(step.argument.substr(0, dots)); number <= last; ++number) {
            variables_[step.name] = std::to_string(number);
            runFrom(next);
        }
    }

    void loopOverList(const TableStep& step, std::size_t next) {
        const SourceList& source = list(step.argument);
        for (const auto& row : source.rows) {
            for (std::size_t column = 0; column < row.size(); ++column)
                variables_[step.name + "." + source.columns[column]] = inLanguage(row[column]);
            runFrom(next);
        }
    }

    // Makes every column of a row a field. Like a loop, it runs the remaining steps once for each
    // row, so a record adds its fields without multiplying the rows.
    void copy(const SourceList& source, std::size_t next) {
        for (const auto& row : source.rows) {
            Json::Object fields;
            for (std::size_t column = 0; column < row.size(); ++column)
                fields.emplace_back(source.columns[column], filled(inLanguage(row[column])));
            write(fields, next);
        }
    }

    // English stands before the "~" and Chinese after it; a text without one is the same in both.
    std::string inLanguage(std::string_view text) const {
        const std::size_t divide = text.find('~');
        if (divide == std::string_view::npos)
            return std::string(text);
        return std::string(trim(chinese_ ? text.substr(divide + 1) : text.substr(0, divide)));
    }

    // An inserted cell may hold placeholders of its own.
    std::string filled(std::string text) const {
        constexpr int deepestNesting = 8;
        // Allows eight rounds of filling. Without a limit, a cell that holds its own placeholder
        // would go round for ever.
        for (int depth = 0; text.find('{') != std::string::npos; ++depth) {
            if (depth == deepestNesting)
                throw Error("a cell inserts itself");
            text = substitute(text, variables_);
        }
        return text;
    }

    // Placeholders are replaced as text first, and the result is then evaluated, with the
    // variables also at hand by name.
    std::string valueOf(const std::string& formula) const { return evaluate(filled(formula), variables_); }
    long long wholeOf(const std::string& formula) const { return std::llround(toNumber(valueOf(formula))); }

    const SourceList& list(const std::string& name) const {
        const auto found = sources_.lists.find(name);
        if (found == sources_.lists.end())
            throw Error("there is no list {}", name);
        return found->second;
    }

    const TableSources& sources_;
    const std::vector<TableStep>& steps_;
    bool chinese_;
    Json::Array& rows_;
    Variables variables_;
    Json::Object fields_;
    std::size_t current_ = 0;
};

// Runs on finished rows, so conditions and references to previous rows have worked with the text
// as written. Field names are left alone.
void convertChinese(Json::Array& rows, const std::function<std::string(std::string_view)>& toTraditional) {
    for (Json& row : rows) {
        for (auto& [field, value] : row.object()) {
            if (containsChinese(value.string()))
                value = toTraditional(value.string());
        }
    }
}

} // namespace

Json expandTables(const Path& tablesFolder, std::string_view language,
                  const std::function<std::string(std::string_view)>& toTraditional) {
    const TableSources sources = readTableSources(tablesFolder);
    std::map<std::string, Json::Array> tables;
    // All files have been read by now, so a table can use a list from any of them. Recipes that
    // share a name append to the same array, each with its own variables.
    for (const TableRecipe& table : sources.tables)
        Expansion(sources, table, language != "en", tables[table.name]).run();
    Json::Object lists;
    // The map sorts the tables by name in the result.
    for (auto& [name, rows] : tables) {
        convertChinese(rows, toTraditional);
        lists.emplace_back(name, std::move(rows));
    }
    return lists;
}

} // namespace kestrel::packer
