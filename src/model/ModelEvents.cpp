/*
 * Turns server refusals and power changes into toasts for the listeners of ModelEvents.
 */
#include "model/ModelEvents.h"

#include "core/Lang.h"
#include "core/Value.h"

namespace kestrel {

bool ModelEvents::accepted(const Value& reply) const {
    if (reply.succeeded())
        return true;
    // A refusal without text fails silently.
    if (const std::string refusal = reply.message(); !refusal.empty())
        say(refusal);
    return false;
}

void ModelEvents::announcePowerChange(Whole difference) const {
    // A loss brings its own minus sign; zero shows nothing.
    if (difference > 0)
        toast(_TEXT("战力+{1}", difference), {0, 255, 0});
    else if (difference < 0)
        toast(_TEXT("战力{1}", difference), {255, 0, 0});
}

} // namespace kestrel
