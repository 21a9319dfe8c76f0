/*
 * Plays episodes in forked processes and turns whatever becomes of them into an Outcome. The child
 * writes its journal to a file in a folder that the parent holds, so the journal can be read even
 * after a crash. The parent polls its children, kills those that exceed the limits on memory or
 * real time, and starts further episodes as others end.
 */
#include "tools/stress/Isolation.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "tools/stress/Journal.h"

#include <csignal>
#include <cstring>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kestrel {
namespace {

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KESTREL_THREAD_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_THREAD__) || defined(KESTREL_THREAD_CHECKED)
// The thread checker keeps a shadow of every byte, several times over.
constexpr long mostMebibytes = 4000;
#elif defined(__SANITIZE_ADDRESS__)
constexpr long mostMebibytes = 2000;
#else
constexpr long mostMebibytes = 600;
#endif
// An episode that hangs without using the processor, as one blocked or asleep does, escapes the journal's
// allowance of processor time. On a virtual clock no episode has cause to be anywhere near this slow.
constexpr std::chrono::minutes longestEpisode(30);

class Process {
public:
    explicit Process(const Episode& episode) {
        // Output still buffered at the fork would be copied into the child and printed a second
        // time when it exits.
        std::fflush(nullptr);
        id_ = fork();
        if (id_ < 0)
            throw Error("Cannot start a process: {}", std::strerror(errno));
        if (id_ == 0)
            playAndExit(episode);
    }

    // Nothing while it runs.
    std::optional<Outcome> outcome() {
        int status = 0;
        // This also reaps the child, so the object must not be asked again once it has given an
        // outcome.
        if (waitpid(id_, &status, WNOHANG) == id_)
            return Outcome{failure(status), readFile(journalFile())};
        // The kill is not yet an outcome: a later call reaps the child, and the flag then tells
        // why it died.
        if (residentMebibytes() > mostMebibytes) {
            outgrewMemory_ = true;
            kill(id_, SIGKILL);
        }
        if (std::chrono::steady_clock::now() - started_ > longestEpisode) {
            outlasted_ = true;
            kill(id_, SIGKILL);
        }
        return std::nullopt;
    }

private:
    Path journalFile() const { return folder_.path() / "journal"; }

    [[noreturn]] void playAndExit(const Episode& episode) {
        // Has the kernel kill the child if its parent dies first.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setenv("TMPDIR", folder_.path().c_str(), 1);
        if (!std::freopen(journalFile().c_str(), "a", stderr))
            std::abort();
        // Without a buffer, a line is in the file as soon as it is written and a crash cannot lose
        // it.
        std::setvbuf(stderr, nullptr, _IONBF, 0);
        try {
            journal::noteStep("launch");
            episode.play();
        } catch (const std::exception& error) {
            journal::fail(error.what());
        }
        std::exit(EXIT_SUCCESS);
    }

    long residentMebibytes() const {
        long allPages = 0;
        long residentPages = 0;
        std::ifstream(fmt::format("/proc/{}/statm", id_)) >> allPages >> residentPages;
        // Pages to MiB: 153600 pages of 4096 bytes make 600.
        return residentPages * getpagesize() >> 20;
    }

    // The flags come first, or the parent's own SIGKILL would be reported as a crash. SIGPROF is
    // the journal's timer running out.
    std::string failure(int status) const {
        if (outgrewMemory_)
            return fmt::format("took more than {} MiB", mostMebibytes);
        if (outlasted_)
            return fmt::format("hung for {} minutes of real time", longestEpisode.count());
        if (WIFSIGNALED(status))
            return WTERMSIG(status) == SIGPROF ? "hung"
                                               : fmt::format("crashed: {}", strsignal(WTERMSIG(status)));
        return WEXITSTATUS(status) == EXIT_SUCCESS ? "" : "failed";
    }

    // Created before the constructor's body forks, so parent and child agree on its path.
    TemporaryFolder folder_;
    pid_t id_ = 0;
    const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    bool outgrewMemory_ = false;
    bool outlasted_ = false;
};

} // namespace

void playIsolated(const std::vector<Episode>& episodes, int jobs,
                  const std::function<void(std::size_t, const Outcome&)>& onOutcome) {
    constexpr std::chrono::milliseconds watchInterval(10);
    std::map<std::size_t, Process> running;
    for (std::size_t next = 0; next < episodes.size() || !running.empty();) {
        for (; next < episodes.size() && std::ssize(running) < jobs; ++next)
            running.try_emplace(next, episodes[next]);
        std::this_thread::sleep_for(watchInterval);
        for (auto each = running.begin(); each != running.end();) {
            const std::optional<Outcome> outcome = each->second.outcome();
            if (outcome)
                onOutcome(each->first, *outcome);
            // erase gives the next element, so the walk goes on; the freed place is filled on the
            // next turn.
            each = outcome ? running.erase(each) : std::next(each);
        }
    }
}

} // namespace kestrel
