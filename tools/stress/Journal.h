#pragma once

#include <set>
#include <string>
#include <string_view>

// What an episode writes to standard error as it goes, so that it survives a crash.
namespace kestrel::journal {

// Each step also gives the episode a new allowance of processor time: one that hangs is killed.
void noteStep(std::string_view step);
// The same allowance, for work that is no step of its own, such as each frame of a journey.
void renewAllowance();
void noteReply(std::string_view command);
void noteMutation(std::string_view command, std::string_view change);
void noteChatMutation(std::string_view change);
void noteChatDrop();
// Ends the process.
[[noreturn]] void fail(std::string_view reason);

struct Tally {
    long steps = 0;
    long mutations = 0;
    long chatMutations = 0;
    long chatDrops = 0;
    std::set<std::string> answered;
    std::set<std::string> mutated;

    void add(std::string_view journal);
};

// The last steps, and all that followed them.
std::string_view ending(std::string_view journal, int steps);

} // namespace kestrel::journal
