#pragma once

#include "engine/base/Files.h"

#include <map>
#include <string>
#include <vector>

namespace kestrel::packer {

// Hand-written rows; each has one cell for each column.
struct SourceList {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

struct TableStep {
    enum class Kind { For, Copy, Where, Let, Number, Text };

    Kind kind;
    std::string name;
    std::string argument;
    // "file:line", for messages.
    std::string place;
};

struct TableRecipe {
    std::string name;
    std::vector<TableStep> steps;
};

struct TableSources {
    std::map<std::string, SourceList, std::less<>> lists;
    std::vector<TableRecipe> tables;
};

// Reads every .table file of a folder, in the order of their names.
TableSources readTableSources(const Path& folder);

} // namespace kestrel::packer
