#include "engine/base/JobPool.h"
#include "engine/base/Error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace kestrel {
namespace {

// Holds the pool's only worker until it is let go, so that what is started after it stays queued.
class BusyWorker {
public:
    explicit BusyWorker(JobPool& pool)
        : job_([this] {
              began_.set_value();
              release_.get_future().wait();
              return 0;
          }) {
        job_.startOn(pool);
        began_.get_future().wait();
    }
    ~BusyWorker() {
        release_.set_value();
        job_.take();
    }

private:
    std::promise<void> began_;
    std::promise<void> release_;
    Job<int> job_;
};

TEST(JobPoolTest, HandsOverWhatAWorkerMadeAndMakesHereWhatNoneHasBegun) {
    JobPool pool(1);
    std::promise<void> began;
    std::promise<void> release;
    Job<std::thread::id> onWorker([&] {
        began.set_value();
        release.get_future().wait();
        return std::this_thread::get_id();
    });
    onWorker.startOn(pool);
    began.get_future().wait();

    // The only worker is busy, so this one does not wait behind it.
    Job<std::thread::id> queued([] { return std::this_thread::get_id(); });
    queued.startOn(pool);
    EXPECT_EQ(queued.take(), std::this_thread::get_id());

    release.set_value();
    EXPECT_NE(onWorker.take(), std::this_thread::get_id());

    Job<int> withoutWorkers([] { return 7; });
    JobPool none(0);
    withoutWorkers.startOn(none);
    EXPECT_EQ(withoutWorkers.take(), 7);
}

TEST(JobPoolTest, ThrowsWhatMakingThrewAtEveryTake) {
    JobPool pool(1);
    Job<int> broken([]() -> int { throw Error("no pixels"); });
    broken.startOn(pool);
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT([&] { broken.take(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("no pixels")));
}

TEST(JobPoolTest, SkipsWorkThatNobodyHoldsAnyMore) {
    JobPool pool(1);
    bool abandonedRan = false;
    std::promise<void> laterRan;
    Job<int> later([&] {
        laterRan.set_value();
        return 0;
    });
    {
        const BusyWorker busy(pool);
        Job<int>([&] {
            abandonedRan = true;
            return 0;
        }).startOn(pool);
        later.startOn(pool);
    }
    // The worker reaches `later` only after passing the abandoned job.
    laterRan.get_future().wait();
    EXPECT_FALSE(abandonedRan);
}

} // namespace
} // namespace kestrel
