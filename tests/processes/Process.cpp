/*
 * Runs programs with their output on a pipe, and runs work in a traced copy of this process that
 * can be killed at a chosen system call. Both start from forkOrThrow and learn of the child's end
 * through nextStatus. A Process sets its id to 0 once it has begun to wait for the child, so that
 * later calls neither signal nor await an id that may belong to another process.
 */
#include "tests/processes/Process.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kestrel {
namespace {

int forkOrThrow() {
    const int id = fork();
    if (id < 0)
        throw Error("Cannot start a process");
    // The kernel then kills the child when its parent dies, and this still holds after execv.
    if (id == 0)
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    return id;
}

int nextStatus(int id) {
    int status = 0;
    while (waitpid(id, &status, 0) < 0)
        if (errno != EINTR)
            throw Error("Cannot wait for a process");
    return status;
}

[[noreturn]] void workTraced(const Callback& work) try {
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
        throw Error("This system does not let a process be traced");
    // Stops before the work, so that the tracer can take over and count from the first call.
    raise(SIGSTOP);
    work();
    // Unlike exit, this runs no exit handlers and flushes no buffers copied from the parent.
    _exit(EXIT_SUCCESS);
} catch (const std::exception& failure) {
    logLine(failure.what());
    _exit(EXIT_FAILURE);
}

} // namespace

Process::Process(const Words& command, const Words& settings) : name_(command.at(0)) {
    Words words{"env"};
    words.insert(words.end(), settings.begin(), settings.end());
    words.insert(words.end(), command.begin(), command.end());
    // The extra element stays null and ends the list for execv. The pointers lead into words,
    // which must not change from here on.
    std::vector<char*> arguments(words.size() + 1);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });

    std::array<int, 2> ends{};
    // The copy made by dup2 lacks this flag, so the program keeps only its standard output. Other
    // children must not inherit the writing end, or readLine would miss the program's end.
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw Error("Cannot open a pipe");
    id_ = forkOrThrow();
    if (id_ == 0) {
        dup2(ends[1], STDOUT_FILENO);
        execv("/usr/bin/env", arguments.data());
        _exit(EXIT_FAILURE);
    }
    // While this process held a writing end, reading would never report the end of the output.
    close(ends[1]);
    output_ = ends[0];
}

std::string Process::readLine() {
    std::string line;
    // Reading single bytes leaves whatever follows the line in the pipe for the next call.
    for (char letter = 0; read(output_, &letter, 1) == 1; line += letter)
        if (letter == '\n')
            return line;
    throw Error("{} has ended", name_);
}

bool Process::wait() {
    if (id_ == 0)
        return false;
    const int status = nextStatus(std::exchange(id_, 0));
    close(output_);
    return status == 0;
}

void Process::kill() {
    if (id_ != 0)
        ::kill(id_, SIGKILL);
    wait();
}

bool Process::stop() {
    if (id_ != 0)
        ::kill(id_, SIGTERM);
    return wait();
}

std::string builtProgram(std::string_view name) {
    return installedPackage().parent_path() / "bin" / name;
}

bool killAtSystemCall(int nth, const Callback& work) {
    const int id = forkOrThrow();
    if (id == 0)
        workTraced(work);

    // It stops on the way into each call, and on the way out.
    int status = nextStatus(id);
    // For nth = 3 this makes 5 stops: in, out, in, out, in. The SIGSTOP before the work is not
    // counted.
    for (int stops = 0; WIFSTOPPED(status) && stops < 2 * nth - 1; ++stops) {
        ptrace(PTRACE_SYSCALL, id, nullptr, nullptr);
        status = nextStatus(id);
        if (WIFSTOPPED(status) && WSTOPSIG(status) != SIGTRAP)
            break;
    }
    if (status == 0)
        return false;
    if (WIFSTOPPED(status)) {
        kill(id, SIGKILL);
        nextStatus(id);
    }
    // The status is still the one from before the kill. Anything but a stop at a system call means
    // that the work failed or got another signal.
    if (!WIFSTOPPED(status) || WSTOPSIG(status) != SIGTRAP)
        throw Error("The work failed before it was killed");
    return true;
}

} // namespace kestrel
