/*
 * Appends behind whatever runs already holds; a phrase without a colour of its own takes
 * plainColor.
 */
#include "features/guide/Prose.h"

#include "core/Lang.h"

namespace kestrel {

void appendProse(Runs& runs, const Prose& prose, float size, Rgb plainColor) {
    for (const Phrase& phrase : prose)
        runs.push_back(RTE(_TEXT(phrase.key), size, phrase.color.value_or(plainColor)));
}

} // namespace kestrel
