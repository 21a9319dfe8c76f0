/*
 * Writes the journal of an episode to standard error, one marked line per event, and reads such
 * text back into a Tally. Writer and reader share the marks below, so a change to one serves both.
 * Noting a step also restarts the timer that ends an episode which hangs.
 */
#include "tools/stress/Journal.h"

#include "engine/base/Strings.h"

#include <sys/time.h>

namespace kestrel::journal {
namespace {

constexpr std::string_view stepMark = "step: ";
constexpr std::string_view replyMark = "  reply: ";
constexpr std::string_view mutationMark = "  MUTATED: ";
constexpr std::string_view chatMutationMark = "  CHAT FRAME MUTATED: ";
constexpr std::string_view chatDropMark = "  CHAT DROPPED";

// Processor time, unlike the wall clock's, does not run out sooner on a busy machine. Either sanitizer makes
// a step several times slower; the thread checker, which also counts every thread's time, twenty times and
// more, so that a journey's fights played as one step take minutes.
#if defined(__SANITIZE_THREAD__)
constexpr int secondsForAStep = 600;
#elif defined(__SANITIZE_ADDRESS__)
constexpr int secondsForAStep = 120;
#else
constexpr int secondsForAStep = 20;
#endif

} // namespace

void noteStep(std::string_view step) {
    renewAllowance();
    fmt::print(stderr, "{}{}\n", stepMark, step);
}

void renewAllowance() {
    // With no interval given, the timer fires once. Its SIGPROF ends the process unless something
    // handles it.
    const itimerval allowance{.it_value = {.tv_sec = secondsForAStep}};
    setitimer(ITIMER_PROF, &allowance, nullptr);
}

void noteReply(std::string_view command) {
    fmt::print(stderr, "{}{}\n", replyMark, command);
}

void noteMutation(std::string_view command, std::string_view change) {
    fmt::print(stderr, "{}{} {}\n", mutationMark, command, change);
}

void noteChatMutation(std::string_view change) {
    fmt::print(stderr, "{}{}\n", chatMutationMark, change);
}

void noteChatDrop() {
    fmt::print(stderr, "{}\n", chatDropMark);
}

void fail(std::string_view reason) {
    fmt::print(stderr, "FAULT: {}\n", reason);
    // Leaves at once, without running destructors or exit handlers, which might hang or fail in a
    // broken state.
    std::_Exit(EXIT_FAILURE);
}

void Tally::add(std::string_view journal) {
    for (const std::string& line : split(journal, '\n')) {
        const auto wordAfter = [&line](std::string_view mark) {
            // Takes the word up to the next space, or the rest of the line if there is none: "
            // reply: login" gives "login".
            return line.substr(mark.size(), line.find(' ', mark.size()) - mark.size());
        };
        if (line.starts_with(stepMark)) {
            ++steps;
        } else if (line.starts_with(replyMark)) {
            answered.insert(wordAfter(replyMark));
        } else if (line.starts_with(mutationMark)) {
            ++mutations;
            // A mutated reply counts as answered too, so it needs no reply line of its own.
            answered.insert(wordAfter(mutationMark));
            mutated.insert(wordAfter(mutationMark));
        } else if (line.starts_with(chatMutationMark)) {
            ++chatMutations;
        } else if (line.starts_with(chatDropMark)) {
            ++chatDrops;
        }
    }
}

std::string_view ending(std::string_view journal, int steps) {
    std::size_t start = journal.size();
    // Searches backwards from before the last find. In "step: a\nstep: b\nstep: c\n", 2 steps move
    // the start from 24 to 16 and then to 8. With fewer steps than asked for, the whole journal is
    // given.
    for (; steps > 0 && start != 0 && start != std::string_view::npos; --steps)
        start = journal.rfind(stepMark, start - 1);
    return start == std::string_view::npos ? journal : journal.substr(start);
}

} // namespace kestrel::journal
