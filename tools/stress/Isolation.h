#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kestrel {

// One play from a fresh client and server. It fails by throwing, or by taking its process down.
struct Episode {
    // The arguments of `stress` that play it again.
    std::string arguments;
    std::function<void()> play;
};

struct Outcome {
    // Empty when all went well.
    std::string failure;
    std::string journal;
};

// Plays each episode in a process of its own, `jobs` at a time, so that a crash, a hang or runaway memory is
// an outcome like any other. The caller must have no threads.
void playIsolated(const std::vector<Episode>& episodes, int jobs,
                  const std::function<void(std::size_t episode, const Outcome&)>& onOutcome);

} // namespace kestrel
