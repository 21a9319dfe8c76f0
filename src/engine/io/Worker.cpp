/*
 * Runs posted tasks in order on one thread, which post() starts on first use. The owner and the
 * thread share State, whose mutex guards the queue, the idle task and the ending flag. `changed`
 * wakes the thread for work and waitUntilIdle() for an empty queue.
 */
#include "engine/io/Worker.h"

#include "engine/base/Log.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace kestrel {

using Seconds = std::chrono::duration<double>;

struct Worker::State {
    std::mutex mutex;
    std::condition_variable changed;
    // The running task keeps its place at the front.
    std::deque<Callback> tasks;
    Callback idleTask;
    Seconds idleDelay{};
    bool ending = false;
    std::thread thread;

    void run() {
        while (Callback task = awaitTask()) {
            try {
                // Moved into a temporary, so the task and what it captured are destroyed before it
                // counts as finished.
                std::exchange(task, {})();
            } catch (const std::exception& failure) {
                debugLog("A background task failed: {}", failure.what());
            }
            const std::lock_guard lock(mutex);
            // Removed after the run, so waitUntilIdle() sees a non-empty queue while a task is
            // working.
            tasks.pop_front();
            changed.notify_all();
        }
    }

    Callback awaitTask() {
        std::unique_lock lock(mutex);
        const auto wanted = [this] { return ending || !tasks.empty(); };
        // When the delay passes without work, the idle task joins the queue as an ordinary one. If
        // work comes first, it stays and the delay starts afresh.
        if (idleTask && !changed.wait_for(lock, idleDelay, wanted))
            tasks.push_back(std::exchange(idleTask, {}));
        changed.wait(lock, wanted);
        // An empty callback ends run(), and tasks still queued are dropped.
        return ending ? Callback() : std::move(tasks.front());
    }
};

Worker::Worker() : state_(std::make_shared<State>()) {}

Worker::~Worker() {
    {
        const std::lock_guard lock(state_->mutex);
        state_->ending = true;
    }
    // The lock is released first, since the thread needs it to see `ending` and joining would
    // otherwise hang.
    state_->changed.notify_all();
    if (state_->thread.joinable())
        state_->thread.join();
}

void Worker::post(Callback task) {
    const std::lock_guard lock(state_->mutex);
    state_->tasks.push_back(std::move(task));
    if (!state_->thread.joinable())
        state_->thread = std::thread(&State::run, state_);
    state_->changed.notify_all();
}

void Worker::postWhenIdle(double seconds, Callback task) {
    const std::lock_guard lock(state_->mutex);
    state_->idleDelay = Seconds(seconds);
    // Wakes nobody: called from a task, it is seen when the thread next looks for work.
    state_->idleTask = std::move(task);
}

bool Worker::waitUntilIdle(double timeoutSeconds) {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, Seconds(timeoutSeconds), [this] { return state_->tasks.empty(); });
}

void Worker::abandon() {
    if (state_->thread.joinable())
        state_->thread.detach();
}

} // namespace kestrel
