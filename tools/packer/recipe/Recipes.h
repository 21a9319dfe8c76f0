#pragma once

#include "tools/packer/Plan.h"
#include "tools/packer/recipe/Words.h"

#include <list>

namespace kestrel::packer {

// A line of a recipe file, with the lines indented under it.
struct Line {
    Words words;
    std::vector<Line> body;
    const Path* file = nullptr;
    std::string origin;
};

// The recipe files of one folder. Carries out the statements that all recipes share (let, for, each, if,
// else, define, use) and hands every other line to a visitor.
class Recipes {
public:
    using Visitor = std::function<void(const Line&, const Variables&)>;

    Recipes(const Project& project, const Path& folder, std::string_view ending, Plan& plan);

    // Visits every file. A failure becomes a problem of the plan and ends only its own top-level statement.
    void visitAll(Plan& plan, const Visitor& visit) const;
    void visit(const std::vector<Line>& lines, Variables variables, const Visitor& visit) const;

private:
    struct File {
        Path path;
        std::vector<Line> lines;
    };
    struct Scope {
        Variables variables;
        bool conditionHeld = true;
    };

    void run(const Line& line, Scope& scope, const Visitor& visitor) const;
    void runEach(const Line& line, const Variables& variables, const Visitor& visitor) const;
    void runUse(const Line& line, const Variables& variables, const Visitor& visitor) const;
    const Line& definition(const std::string& name, const Line& user) const;

    std::list<File> files_;
    std::multimap<std::string, const Line*> definitions_;
};

} // namespace kestrel::packer
