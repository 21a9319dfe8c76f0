/*
 * Interprets a script one line at a time. runStep finds the line's first word in the steps table,
 * checks the arguments against that entry and calls its function with a Line. The function drives
 * the player and may leave text in output, which runStep returns; problems are thrown as errors.
 * scriptHelp prints the same table, so a new step needs only an entry there.
 */
#include "tools/drive/Script.h"

#include "contracts/GameUI.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace kestrel {
namespace {

// The arguments in two forms: rest keeps the blanks inside free text, while words is split at
// blanks with the empty pieces dropped.
struct Line {
    Driver& player;
    // All that follows the step's name.
    std::string rest;
    std::vector<std::string> words;
    std::string output;

    // Throws for text that is no number and for magnitudes above 1e8; 1e8 itself passes.
    double number(std::size_t index) const {
        const auto value = parseNumber(words.at(index));
        if (!value || std::abs(*value) > 1e8)
            throw Error("\"{}\" is not a usable number", words.at(index));
        return *value;
    }
    // Uses the word at index and the one after it, which is why the second point of a drag starts
    // at 2.
    Point point(std::size_t index) const { return {number(index), number(index + 1)}; }
};

// The blank-separated words in arguments are counted by runStep, so their number is a rule and not
// just help text.
struct Step {
    std::string_view name;
    std::string_view arguments;
    std::string_view meaning;
    void (*run)(Line&);
};

void printCommands(Line& line) {
    for (const auto& [name, parameters] : line.player.commands())
        line.output += fmt::format("{} {}\n", name, parameters);
}

void logIn(Line& line) {
    // Whoever is in the game has to leave before another login: the back key raises a question,
    // and btn_yes confirms it.
    if (line.player.game().contract<GameUI>().inGame()) {
        line.player.back();
        line.player.tap("btn_yes");
    }
    line.player.login(line.rest);
}

void letTimePass(Line& line) {
    // Zero passes; a negative number throws before any time has gone by.
    if (line.number(0) < 0)
        throw Error("Time only goes forward");
    line.player.wait(line.number(0));
}

// The client hears of it as it would of any change: by reloading the player record.
void setValue(Line& line) {
    Driver& player = line.player;
    player.set(line.words[0], line.words[1]);
    // Before login the value is set and nothing is reloaded.
    if (player.game().contract<GameUI>().inGame()) {
        player.game().contract<GameUI>().loadUinfo();
        player.settle();
    }
}

// Names must match exactly and be unique, because the lookup takes the first that fits.
constexpr Step steps[] = {
    {"login", "NAME", "to the main page, creating a warrior if need be", logIn},
    {"tap", "NAME", "or PARENT/NAME; NAME#2 is the second match",
     [](Line& line) { line.player.tap(line.rest); }},
    {"tap-at", "X Y", "", [](Line& line) { line.player.tapAt(line.point(0)); }},
    {"drag", "X1 Y1 X2 Y2", "", [](Line& line) { line.player.drag(line.point(0), line.point(2)); }},
    {"type", "TEXT", "into the input that has the focus", [](Line& line) { line.player.type(line.rest); }},
    {"back", "", "the back key", [](Line& line) { line.player.back(); }},
    {"background", "", "", [](Line& line) { line.player.background(); }},
    {"foreground", "", "", [](Line& line) { line.player.foreground(); }},
    {"wait", "SECONDS", "of game time", letTimePass},
    {"set", "KEY VALUE", "ulv, ucoin, ug, vip, umid, guide, ...; before login also item:ID, equip", setValue},
    {"shot", "FILE", "a PNG of the window", [](Line& line) { line.player.shot(line.rest); }},
    {"dump", "", "the visible widgets, as JSON",
     [](Line& line) { line.output = line.player.dump().dump() + "\n"; }},
    {"commands", "", "every command sent so far", printCommands},
};

} // namespace

std::string scriptHelp() {
    std::string help = "Steps, one a line (points count from the game area's bottom left):\n";
    for (const Step& step : steps)
        help += fmt::format("  {:<28}{}\n", fmt::format("{} {}", step.name, step.arguments), step.meaning);
    return help;
}

std::string runStep(Driver& player, std::string_view text) {
    text = trim(text);
    if (text.empty() || text.starts_with('#'))
        return {};
    // Without a blank, find returns npos and substr keeps the whole text, so a bare "back" is
    // still a name.
    const std::string_view name = text.substr(0, text.find(' '));
    const auto* step = std::ranges::find(steps, name, &Step::name);
    if (step == std::end(steps))
        throw Error("There is no step \"{}\"", name);

    Line line{player, std::string(trim(text.substr(name.size())))};
    line.words = split(line.rest, ' ');
    std::erase(line.words, "");
    // A single argument is the rest of the line, blanks and all.
    const std::size_t expected = split(step->arguments, ' ').size();
    // "KEY VALUE" makes expected 2, so "set ulv 30" passes and "set ulv" throws. A step with one
    // argument accepts one word or more, since it reads rest.
    if (expected == 1 ? line.words.empty() : line.words.size() != expected)
        throw Error("Expected: {} {}", step->name, step->arguments);
    step->run(line);
    return line.output;
}

} // namespace kestrel
