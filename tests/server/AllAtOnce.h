#pragma once

#include <functional>
#include <latch>
#include <thread>
#include <vector>

namespace kestrel::server {

// Runs `each(0)` to `each(count - 1)`, each on a thread of its own, let go together, until it is destroyed.
class AllAtOnce {
public:
    AllAtOnce(int count, const std::function<void(int)>& each) : start_(count) {
        for (int index = 0; index < count; ++index)
            threads_.emplace_back([this, each, index] {
                start_.arrive_and_wait();
                each(index);
            });
    }

    ~AllAtOnce() {
        for (std::thread& thread : threads_)
            thread.join();
    }

    AllAtOnce(const AllAtOnce&) = delete;
    AllAtOnce& operator=(const AllAtOnce&) = delete;

private:
    std::latch start_;
    std::vector<std::thread> threads_;
};

} // namespace kestrel::server
