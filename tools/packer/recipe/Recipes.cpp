/*
 * Reads recipe files into trees of lines and runs them. The constructor parses the files and
 * indexes their top-level definitions by name; visitAll then runs the other top-level lines, and
 * run and visit call each other down the tree. Each body works on its own copy of the variables,
 * so what a let sets ends with the body that holds it. A failure is marked with its place once,
 * and outer lines pass it on unchanged.
 */
#include "tools/packer/recipe/Recipes.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace kestrel::packer {
namespace {

// The 33rd level of nested uses counts as endless and fails.
constexpr std::size_t deepestUse = 32;

// A failure that already says where it happened.
class PlacedError : public Error {
public:
    PlacedError(std::string_view origin, const std::exception& failure)
        : Error("{}: {}", origin, failure.what()) {}
};

// A comment starts at a "#" that stands alone, which no colour and no sharp does.
std::string_view withoutComment(std::string_view text) {
    for (std::size_t mark = text.find('#'); mark != std::string_view::npos; mark = text.find('#', mark + 1))
        if ((mark == 0 || text[mark - 1] == ' ') && (mark + 1 == text.size() || text[mark + 1] == ' '))
            return text.substr(0, mark);
    return text;
}

std::vector<Line> parseLines(const Path& file, const std::string& name) {
    Line top;
    // The lines that a new line may belong under, each with the least indentation that takes.
    std::vector<std::pair<std::size_t, Line*>> open{{0, &top}};
    std::string text;
    int number = 0;
    for (const std::string& physical : split(readFile(file), '\n')) {
        const std::string origin = fmt::format("{}:{}", name, ++number);
        text += withoutComment(physical);
        if (text.ends_with('\\')) {
            // The next physical line is appended to this one. The joined line takes the number of
            // its last physical line as its origin.
            text.back() = ' ';
            continue;
        }
        if (const std::size_t indent = text.find_first_not_of(" \t\r"); indent != std::string::npos) {
            // Drops the open lines that are not indented less than this one. That includes earlier
            // siblings, whose addresses emplace_back may change; the root takes indentation 0 and
            // so is never dropped. After lines indented by 0 and 4, one indented by 2 goes under
            // the first.
            while (indent < open.back().first)
                open.pop_back();
            try {
                Line& line = open.back().second->body.emplace_back(Line{splitWords(text), {}, &file, origin});
                open.emplace_back(indent + 1, &line);
            } catch (const Error& failure) {
                throw PlacedError(origin, failure);
            }
        }
        text.clear();
    }
    return std::move(top.body);
}

WordSpan afterKeyword(const Line& line) {
    return WordSpan(line.words).subspan(1);
}

} // namespace

Recipes::Recipes(const Project& project, const Path& folder, std::string_view ending, Plan& plan) {
    for (const Path& path : filesUnder(folder, ending)) {
        // Lines keep a pointer to file.path, so a File must not move while more are added, which a
        // list guarantees.
        File& file = files_.emplace_back(File{path});
        plan.attempt(project.nameOf(path), [&] { file.lines = parseLines(file.path, project.nameOf(path)); });
        for (const Line& line : file.lines)
            if (line.words.front() == "define" && line.words.size() > 1)
                definitions_.emplace(line.words[1], &line);
    }
}

void Recipes::visitAll(Plan& plan, const Visitor& visit) const {
    for (const File& file : files_) {
        // One scope serves all top-level lines of a file: a let holds for the lines after it, but
        // not for the next file.
        Scope scope;
        for (const Line& line : file.lines)
            if (line.words.front() != "define")
                plan.attempt("", [&] { run(line, scope, visit); });
    }
}

void Recipes::visit(const std::vector<Line>& lines, Variables variables, const Visitor& visit) const {
    Scope scope{std::move(variables)};
    for (const Line& line : lines)
        run(line, scope, visit);
}

void Recipes::run(const Line& line, Scope& scope, const Visitor& visitor) const try {
    const std::string& keyword = line.words.front();
    if (keyword == "let") {
        assign(afterKeyword(line), scope.variables);
    } else if (keyword == "for") {
        for (const std::string& value : loopValues(afterKeyword(line), scope.variables))
            visit(line.body, overlaid(scope.variables, {{line.words[1], value}}), visitor);
    } else if (keyword == "each") {
        runEach(line, scope.variables, visitor);
    } else if (keyword == "if") {
        // Remembered for a later else in the same body, even if other lines stand between. It
        // starts as true, so an else without an if does nothing.
        scope.conditionHeld = holds(afterKeyword(line), scope.variables);
        if (scope.conditionHeld)
            visit(line.body, scope.variables, visitor);
    } else if (keyword == "else") {
        if (!scope.conditionHeld)
            visit(line.body, scope.variables, visitor);
    } else if (keyword == "use") {
        runUse(line, scope.variables, visitor);
    } else if (keyword != "|") {
        visitor(line, scope.variables);
    }
} catch (const PlacedError&) {
    throw;
} catch (const std::exception& failure) {
    throw PlacedError(line.origin, failure);
}

// The body is run once for each row, and run passes over the rows themselves. With "each name
// cost", the row "| sword 5 colour=#fff" sets name, cost and colour. A cell may use the columns to
// its left.
void Recipes::runEach(const Line& line, const Variables& variables, const Visitor& visitor) const {
    const WordSpan columns = afterKeyword(line);
    for (const Line& row : line.body) {
        if (row.words.front() != "|")
            continue;
        const WordSpan cells = afterKeyword(row);
        if (cells.size() < columns.size())
            throw PlacedError(row.origin, Error("the row needs {} values", columns.size()));
        Variables inRow = variables;
        for (std::size_t column = 0; column < columns.size(); ++column)
            inRow.insert_or_assign(columns[column], substitute(cells[column], inRow));
        assign(cells.subspan(columns.size()), inRow);
        visit(line.body, std::move(inRow), visitor);
    }
}

void Recipes::runUse(const Line& line, const Variables& variables, const Visitor& visitor) const {
    if (line.words.size() < 2)
        throw Error("expected \"use NAME\"");
    const Line& defined = definition(substitute(line.words[1], variables), line);
    // The settings see the caller's variables, not one another. The defaults come afterwards, so
    // they can use the settings; a caller's variable of the same name also takes precedence over a
    // default.
    Variables inside = overlaid(variables, readSettings(WordSpan(line.words).subspan(2), variables));
    assignDefaults(WordSpan(defined.words).subspan(2), inside);
    // Kept among the variables, under a name that no expression can spell, so that it follows every body.
    std::string& depth = inside["use depth"];
    depth += '.';
    if (depth.size() > deepestUse)
        throw Error("\"{}\" uses itself", defined.words[1]);
    visit(defined.body, std::move(inside), visitor);
}

const Line& Recipes::definition(const std::string& name, const Line& user) const {
    // A definition in the user's own file wins, the first one if there are several, as a multimap
    // keeps equal keys in order of insertion. Otherwise exactly one must exist elsewhere.
    const auto [first, last] = definitions_.equal_range(name);
    for (auto candidate = first; candidate != last; ++candidate)
        if (candidate->second->file == user.file)
            return *candidate->second;
    if (std::distance(first, last) != 1)
        throw Error("\"{}\" is defined in {} other files", name, std::distance(first, last));
    return *first->second;
}

} // namespace kestrel::packer
