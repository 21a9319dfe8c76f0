/*
 * Reads table files into lists and table recipes without evaluating anything. A line that starts
 * at the margin is a heading and opens a block; the indented lines after it go to that block's
 * reader, which openBlock returns as a function. Steps keep their formulas as text, together with
 * the place they came from, for whoever runs them. All files fill the same TableSources, so list
 * names must be unique across the folder.
 */
#include "tools/packer/tables/TableSource.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

#include <functional>
#include <set>

namespace kestrel::packer {
namespace {

// Removes the first word of a line and returns it.
std::string takeWord(std::string_view& line) {
    // Without a space the whole line is the word, and the line becomes empty.
    const std::string word(line.substr(0, line.find(' ')));
    line = trim(line.substr(word.size()));
    return word;
}

std::vector<std::string> readCells(std::string_view line) {
    std::vector<std::string> cells = split(line, '|');
    for (std::string& cell : cells)
        cell = std::string(trim(cell));
    return cells;
}

void addListLine(SourceList& list, std::string_view line) {
    std::vector<std::string> cells = readCells(line);
    // The first line names the columns. Later lines must have as many cells, since readers of a
    // row use one index for both.
    if (list.columns.empty()) {
        list.columns = std::move(cells);
    } else if (cells.size() == list.columns.size()) {
        list.rows.push_back(std::move(cells));
    } else {
        throw Error("{} cells for {} columns", cells.size(), list.columns.size());
    }
}

// A record is a list written sideways: each line adds one column and its cell to a single row. It
// can therefore be used wherever a list can.
void addRecordLine(SourceList& record, std::string_view line) {
    const std::vector<std::string> cells = readCells(line);
    if (cells.size() != 2)
        throw Error("a record's line is \"column | cell\"");
    record.columns.push_back(cells[0]);
    // Creates the row at the first line and changes nothing afterwards.
    record.rows.resize(1);
    record.rows[0].push_back(cells[1]);
}

// The first word decides. "where" and "copy" take the rest of the line as it is, "for" and "let"
// are followed by a name, and any other word is itself the name of a field. The link must stand
// between spaces: "cost = 5" is a step, "cost= 5" is not.
TableStep readStep(std::string_view line, const std::string& place) {
    using enum TableStep::Kind;
    const std::string first = takeWord(line);
    if (first == "where" || first == "copy")
        return {first == "where" ? Where : Copy, "", std::string(line), place};
    const std::string name = first == "for" || first == "let" ? takeWord(line) : first;
    const std::string link = takeWord(line);
    if (first == "for" && link == "in")
        return {For, name, std::string(line), place};
    if (first != "for" && link == "=")
        return {first == "let" ? Let : Number, name, std::string(line), place};
    // Comparing with the name leaves out "let" and "for", which do not go with a colon.
    if (first == name && link == ":")
        return {Text, name, std::string(line), place};
    throw Error("this is no step");
}

using BlockReader = std::function<void(std::string_view line, const std::string& place)>;

BlockReader openBlock(TableSources& sources, std::string_view heading) {
    const std::string kind = takeWord(heading);
    const std::string name(heading);
    if (kind == "table") {
        // The returned reader refers to this element of a vector, so it must not be used once
        // another table has been added. Names may repeat here: expandTables puts the rows of such
        // tables one after another under the one name.
        TableRecipe& table = sources.tables.emplace_back(TableRecipe{name, {}});
        return [&table](std::string_view line, const std::string& place) {
            table.steps.push_back(readStep(line, place));
        };
    }
    if (kind != "list" && kind != "record")
        throw Error("expected list, record or table, not {}", kind);
    if (sources.lists.contains(name))
        throw Error("there is a list {} already", name);
    // Creates the list at its heading, so it exists even if no lines follow. Map entries do not
    // move, and the reference stays valid as others are added.
    return [&list = sources.lists[name], add = kind == "list" ? addListLine : addRecordLine](
               std::string_view line, const std::string&) { add(list, line); };
}

void readSourceFile(TableSources& sources, const Path& file) {
    // Stands in until the first heading, so an indented line before it is reported as an error.
    BlockReader block = [](std::string_view, const std::string&) {
        throw Error("a heading must come first");
    };
    int number = 0;
    for (const std::string& line : split(readFile(file), '\n')) {
        // Counts blank lines and comments too, so that the number matches the file.
        const std::string place = fmt::format("{}:{}", file.filename().string(), ++number);
        const std::string_view content = trim(line);
        if (content.empty() || content.starts_with('#'))
            continue;
        try {
            // Looks at the untrimmed line, because the indent is what tells a block's line from a
            // heading.
            if (line.starts_with(' ')) {
                block(content, place);
            } else {
                block = openBlock(sources, content);
            }
        } catch (const Error& error) {
            throw Error("{}: {}", place, error.what());
        }
    }
}

} // namespace

TableSources readTableSources(const Path& folder) {
    // A directory is listed in no particular order; the set sorts the paths, so the tables come
    // out in the same order on each run.
    std::set<Path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".table")
            files.insert(entry.path());
    }
    TableSources sources;
    for (const Path& file : files)
        readSourceFile(sources, file);
    return sources;
}

} // namespace kestrel::packer
