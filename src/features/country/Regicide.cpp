/*
 * Reads the state of the generals' challenge for the crown and fills minutes into a looked-up
 * text. The status in slot 1 decides whether slot 3 is the crown's holder or the seconds to the
 * start.
 */
#include "features/country/Regicide.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

constexpr int statusFinished = 2;

RegicideEntry entryOf(const Value& row) {
    // Some rows nest the challenger under uinfo; in the others the name stands in the row itself,
    // and job and sex read as 0.
    const Value challenger = row["uinfo"];
    return {.uname = challenger.present() ? challenger["uname"].text() : row["uname"].text(),
            .ujob = challenger["ujob"].integer(),
            .sex = challenger["sex"].integer(),
            .result = row["result"].integer(),
            .cid = row["cid"].whole(),
            .time = row["time"].text(),
            .logid = row["logid"].whole(),
            .isover = row["isover"].integer(),
            .iswin = row["iswin"].integer()};
}

} // namespace

RegicideState RegicideState::from(const Value& reply) {
    RegicideState state{.entries = reply[2].listOf(entryOf)};
    if (reply[1].integer() == statusFinished) {
        state.phase = Phase::finished;
        // Left unset when absent, so that no result differs from an empty name.
        if (reply[3].present())
            state.crownHolder = reply[3].text();
        state.finishedList = reply[2];
        return state;
    }
    state.secondsToStart = reply[3].whole();
    // The countdown alone tells the two phases apart: 30 seconds left is the queue, 0 is running.
    state.phase = state.secondsToStart > 0 ? Phase::queue : Phase::running;
    return state;
}

std::string withMinutes(const std::string& text, std::string_view placeholder, int minutes) {
    // Only the first placeholder is replaced, and a text without one comes back unchanged. For 5
    // minutes "%2d" gives a blank and 5, "%02d" gives 05.
    const std::size_t at = text.find(placeholder);
    if (at == std::string::npos)
        return text;
    const std::string number =
        placeholder == "%2d" ? fmt::format("{:2}", minutes) : fmt::format("{:02}", minutes);
    return text.substr(0, at) + number + text.substr(at + placeholder.size());
}

} // namespace kestrel
