#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace kestrel {

class JobPool;

// One piece of work that a pool may do before it is needed. Whoever needs it and finds it not begun does it
// at once, so that nobody ever waits behind a queue; whoever finds it begun waits for its end.
class Task {
public:
    explicit Task(std::function<void()> work) : work_(std::move(work)) {}
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // Returns once the work is done, here or on a worker.
    void finish();

    // What this thread has spent waiting for workers to finish what it needed, in seconds.
    static double secondsWaitedHere();

private:
    friend class JobPool;

    // Runs the work unless another thread began it, and says whether it did.
    bool runIfNotBegun();
    // True only the first time, and only while the work is not begun: a task is queued once at most.
    bool enqueue();

    enum class Stage { waiting, running, done };

    std::function<void()> work_;
    std::mutex mutex_;
    std::condition_variable ended_;
    Stage stage_ = Stage::waiting;
    bool queued_ = false;
};

// A few threads that sleep until work is started on them, and start when the first is. The pool keeps no
// work alive: what nobody holds any more is skipped.
class JobPool {
public:
    // With none, work is always done where it is needed.
    explicit JobPool(int threads = suitableThreads());
    // Waits for the work begun and drops the rest.
    ~JobPool();
    JobPool(const JobPool&) = delete;
    JobPool& operator=(const JobPool&) = delete;

    void start(const std::shared_ptr<Task>& task);

    // One fewer than the cores, and no more than a few: what is started ahead is a frame's new pictures.
    static int suitableThreads();

private:
    struct Crew;
    std::shared_ptr<Crew> crew_;
};

// A result that a pool may make before it is needed.
template <class Result>
class Job {
public:
    explicit Job(std::function<Result()> make)
        : made_(std::make_shared<Made>()),
          task_(std::make_shared<Task>([made = made_, make = std::move(make)] { made->store(make); })) {}

    void startOn(JobPool& pool) const { pool.start(task_); }

    // Made here if no worker has begun it. What making it threw is thrown again at every call; a result is
    // taken only once.
    Result take() {
        task_->finish();
        if (made_->failure)
            std::rethrow_exception(made_->failure);
        return std::move(made_->result.value());
    }

private:
    struct Made {
        std::optional<Result> result;
        std::exception_ptr failure;

        void store(const std::function<Result()>& make) {
            try {
                result = make();
            } catch (...) {
                failure = std::current_exception();
            }
        }
    };

    std::shared_ptr<Made> made_;
    std::shared_ptr<Task> task_;
};

} // namespace kestrel
