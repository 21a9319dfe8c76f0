#pragma once

#include "core/Numbers.h"
#include "ui/Ask.h"

#include <map>
#include <optional>

// The commands of the tutorial, the feature prompts and the daily checklist, declared once.
namespace kestrel::command {

// The tutorial's next stage is reached. Whatever the server answers, the tutorial goes on.
struct AddGuidestep {
    static constexpr auto name = "addGuidestep";
    static bool answers(int /*status*/) { return true; }
};

// The tutorial gives up after a fault of its own. Whatever the server answers, it ends.
struct ExitNewPlayerGuide {
    static constexpr auto name = "exitNewPlayerGuide";
    static bool answers(int /*status*/) { return true; }
};

// A level prompt was used; the next player record brings the next index.
struct UpdateGuideIndex {
    static constexpr auto name = "updateGuideIndex";
    static constexpr auto loading = Loading::afterTwoSeconds;
};

// What is left today, by the checklist's row number: a record keyed by the numbers, or a list from 1. Keys
// that are not numbers are left out.
struct DailyHelper {
    static constexpr auto name = "dailyHelper";
    struct Reply {
        std::map<int, Whole> counts;
    };
    static Reply read(const ReplyReader& reply) {
        const Value& counts = reply[2].table();
        Reply read;
        int position = 0;
        if (counts.fields().empty())
            for (const Value& entry : counts.list())
                read.counts[++position] = entry["count"].whole();
        for (const auto& [key, entry] : counts.fields())
            if (const std::optional<Whole> row = parseDigits(key); row && *row <= lastRow)
                read.counts[toInt(*row)] = entry["count"].whole();
        return read;
    }
    static constexpr Whole lastRow = 20;
};

} // namespace kestrel::command
