/*
 * Turns each notice run into one rich text element, in order, setting an outline only where the
 * run has one.
 */
#include "ui/NoticeRuns.h"

namespace kestrel {

Runs noticeRuns(const std::vector<NoticeRun>& notice) {
    Runs runs;
    for (const NoticeRun& run : notice) {
        runs.push_back(RTE(run.text, static_cast<float>(run.size), run.colour));
        if (run.outline)
            runs.back().style.outline = {static_cast<float>(run.outline->size), run.outline->colour};
    }
    return runs;
}

} // namespace kestrel
