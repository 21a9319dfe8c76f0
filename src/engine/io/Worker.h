#pragma once

#include "engine/base/Lifetime.h"

#include <memory>

namespace kestrel {

// Runs tasks one after another on a thread that starts with the first of them and sleeps in between.
class Worker {
public:
    Worker();
    // Waits for the running task and drops the others.
    ~Worker();

    void post(Callback task);
    // For a task to call: runs once, after that many seconds without another task. Replaces an earlier one.
    void postWhenIdle(double seconds, Callback task);
    // False when the time ran out first.
    bool waitUntilIdle(double timeoutSeconds);
    // The last call before destruction, which then returns at once. The running task must own all it uses.
    void abandon();

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace kestrel
