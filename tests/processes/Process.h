#pragma once

#include "engine/base/Lifetime.h"

#include <string>
#include <vector>

namespace kestrel {

// Another program, which never outlives this object or the test.
class Process {
public:
    using Words = std::vector<std::string>;

    // Settings are "NAME=value", on top of our own environment.
    explicit Process(const Words& command, const Words& settings = {});
    ~Process() { kill(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    int id() const { return id_; }
    // The next line of its output. Throws when it ends first.
    std::string readLine();
    // Whether it succeeded.
    bool wait();
    // With SIGKILL.
    void kill();
    // With SIGTERM, and waits.
    bool stop();

private:
    std::string name_;
    int id_ = 0;
    int output_ = -1;
};

// One of this build's programs.
std::string builtProgram(std::string_view name);

// Does the work in a copy of this process, and sends that SIGKILL as it begins its nth system call. Only a
// system call changes a file, so counting up from 1 tries every state that a kill can leave behind.
// False when the work was done before that call. This process and the work must each have only one thread.
bool killAtSystemCall(int nth, const Callback& work);

} // namespace kestrel
