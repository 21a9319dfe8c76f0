#pragma once

#include "core/Value.h"

#include <optional>
#include <string>
#include <vector>

// The state of the generals' challenge, as "getVsKingInfo" tells it, read leniently: numbers may come as
// text, and what is missing counts as 0.
namespace kestrel {

struct RegicideEntry {
    std::string uname;
    int ujob = 0;
    int sex = 0;
    int result = 0; // finished: 1 took the crown
    Whole cid = 0;
    std::string time;
    Whole logid = 0;
    int isover = 0; // queue and running: 1 fought
    int iswin = 0;  // 1 won against the king
};

struct RegicideState {
    enum class Phase { finished, queue, running };
    Phase phase = Phase::queue;
    std::vector<RegicideEntry> entries;
    std::optional<std::string> crownHolder; // finished, when there is a result
    Whole secondsToStart = 0;

    static RegicideState from(const Value& reply);
    // The finished list in the shape the replay list reads, which is the reply's own.
    Value finishedList;
};

// A looked-up text with one printf-style placeholder, such as "%02d", that gets the number; nothing else of
// the text is read as a format.
std::string withMinutes(const std::string& text, std::string_view placeholder, int minutes);

} // namespace kestrel
