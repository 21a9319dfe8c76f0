/*
 * Runs tasks on a few worker threads, or on the thread that needs them first. A task's stage,
 * guarded by its own mutex, decides who runs it, while the crew's mutex guards the queue and the
 * ending flag. The two mutexes are not held together: queueing releases the task's before taking
 * the crew's, and a worker leaves the queue before it begins a task.
 */
#include "engine/base/JobPool.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <thread>
#include <vector>

namespace kestrel {
namespace {

constexpr int mostThreads = 4;

// Each thread has its own total, so adding to it needs no lock.
thread_local double secondsWaited = 0;

} // namespace

void Task::finish() {
    std::unique_lock lock(mutex_);
    if (stage_ == Stage::done)
        return;
    if (stage_ == Stage::waiting) {
        // runIfNotBegun() takes the same mutex, which cannot be locked twice by one thread. A
        // worker may begin the task in this gap; the call then returns false and the wait below
        // takes over.
        lock.unlock();
        if (runIfNotBegun())
            return;
        lock.lock();
    }
    const auto began = std::chrono::steady_clock::now();
    ended_.wait(lock, [this] { return stage_ == Stage::done; });
    secondsWaited += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

double Task::secondsWaitedHere() {
    return secondsWaited;
}

bool Task::runIfNotBegun() {
    {
        const std::lock_guard lock(mutex_);
        if (stage_ != Stage::waiting)
            return false;
        stage_ = Stage::running;
    }
    // The work runs unlocked, and whatever it captured is released before the task counts as done.
    std::exchange(work_, {})();
    const std::lock_guard lock(mutex_);
    stage_ = Stage::done;
    ended_.notify_all();
    return true;
}

bool Task::enqueue() {
    const std::lock_guard lock(mutex_);
    return stage_ == Stage::waiting && !std::exchange(queued_, true);
}

struct JobPool::Crew {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::weak_ptr<Task>> queue;
    std::vector<std::thread> threads;
    int wanted = 0;
    bool ending = false;

    void work() {
        while (const std::shared_ptr<Task> task = next())
            task->runIfNotBegun();
    }

    // Null once the pool ends.
    std::shared_ptr<Task> next() {
        std::unique_lock lock(mutex);
        for (;;) {
            // Ending is checked before the queue, so tasks still queued are dropped when the pool
            // closes.
            changed.wait(lock, [this] { return ending || !queue.empty(); });
            if (ending)
                return nullptr;
            std::shared_ptr<Task> task = queue.front().lock();
            queue.pop_front();
            if (task)
                return task;
        }
    }
};

JobPool::JobPool(int threads) : crew_(std::make_shared<Crew>()) {
    crew_->wanted = std::max(threads, 0);
}

JobPool::~JobPool() {
    {
        const std::lock_guard lock(crew_->mutex);
        // Set under the mutex, so that a worker about to sleep cannot miss the wake-up.
        crew_->ending = true;
    }
    crew_->changed.notify_all();
    for (std::thread& thread : crew_->threads)
        thread.join();
}

void JobPool::start(const std::shared_ptr<Task>& task) {
    // Without workers the task stays unqueued, and finish() runs it on the calling thread.
    if (crew_->wanted == 0 || !task->enqueue())
        return;
    const std::lock_guard lock(crew_->mutex);
    crew_->queue.push_back(task);
    while (std::ssize(crew_->threads) < crew_->wanted)
        crew_->threads.emplace_back(&Crew::work, crew_.get());
    crew_->changed.notify_one();
}

int JobPool::suitableThreads() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // Eight cores give 4 threads and two give 1. An unknown count is reported as 0, which becomes
    // -1 and is clamped to 0.
    return std::clamp(cores - 1, 0, mostThreads);
}

} // namespace kestrel
