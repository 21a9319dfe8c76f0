// The actions that order other actions in time.
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace kestrel {
namespace {

// Runs its steps one after another and hands the time a step did not need to the next within the
// same frame. With steps of 0.3 and 0.5 seconds, an advance of 0.4 finishes the first and gives
// the second 0.1.
class Sequence final : public ActionStep {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    void start(Node& node) override { enter(node, 0); }

    std::optional<double> advance(Node& node, double seconds, const bool& stopped) override {
        while (current_ < steps_.size()) {
            const auto left = steps_[current_]->advance(node, seconds, stopped);
            // A callback inside the step may have set stopped during the call, so it is tested
            // afterwards, before another step is started.
            if (!left || stopped)
                return std::nullopt;
            seconds = *left;
            // A step is started when its turn comes, so a tween in it takes its starting values
            // from what the earlier steps left.
            enter(node, current_ + 1);
        }
        return seconds;
    }

private:
    // A step equal to the number of steps marks the end, where there is nothing to start. An empty
    // sequence is there from the outset and gives back its whole time.
    void enter(Node& node, std::size_t step) {
        current_ = step;
        if (current_ < steps_.size())
            steps_[current_]->start(node);
    }

    std::vector<Action> steps_;
    std::size_t current_ = 0;
};

// Runs its branches side by side and finishes with the last of them.
class Parallel final : public ActionStep {
public:
    explicit Parallel(std::vector<Action> branches) : branches_(std::move(branches)) {}

    void start(Node& node) override {
        // Cleared at every start, or a repetition would skip the branches that finished the time
        // before.
        finished_.assign(branches_.size(), false);
        for (const Action& branch : branches_)
            branch->start(node);
    }

    std::optional<double> advance(Node& node, double seconds, const bool& stopped) override {
        double spare = seconds;
        // Testing stopped here keeps the later branches from running once a callback in an earlier
        // one has stopped the action.
        for (std::size_t index = 0; index < branches_.size() && !stopped; ++index) {
            if (finished_[index])
                continue;
            const auto left = branches_[index]->advance(node, seconds, stopped);
            finished_[index] = left.has_value();
            // The spare time is that of the branch that ended last, and an unfinished one counts
            // as 0. Branches of 0.2 and 0.5 seconds advanced by 0.6 leave 0.4 and 0.1, so 0.1 is
            // returned.
            spare = std::min(spare, left.value_or(0));
        }
        return std::ranges::count(finished_, false) == 0 ? std::optional(spare) : std::nullopt;
    }

private:
    std::vector<Action> branches_;
    std::vector<bool> finished_;
};

// Starts its body over whenever it finishes, several times in a frame if the time allows. Without
// a number of times it goes on for good and does not report an end.
class Repeat final : public ActionStep {
public:
    Repeat(Action body, std::optional<int> times) : body_(std::move(body)), times_(times) {}

    void start(Node& node) override {
        done_ = 0;
        body_->start(node);
    }

    std::optional<double> advance(Node& node, double seconds, const bool& stopped) override {
        // Bounds the work after a very long frame, and for a body that takes no time.
        constexpr int mostRoundsPerFrame = 256;
        for (int round = 0; round < mostRoundsPerFrame; ++round) {
            // Tested before the body advances, so a count of 0 or less gives the time back without
            // running it.
            if (times_ && done_ >= *times_)
                return seconds;
            const auto left = body_->advance(node, seconds, stopped);
            if (!left || stopped)
                break;
            const bool tookTime = *left < seconds;
            seconds = *left;
            // Endless repetition is not counted, which keeps the counter from overflowing.
            done_ += times_ ? 1 : 0;
            body_->start(node);
            // An endless body that takes no time, such as a lone call, runs once a frame. A
            // counted one goes on: five calls happen in a single advance.
            if (!times_ && !tookTime)
                break;
        }
        return std::nullopt;
    }

private:
    Action body_;
    std::optional<int> times_;
    int done_ = 0;
};

// Acts in advance and not in start, so the effect comes when its turn to run does, and uses up no
// time.
class Instant final : public ActionStep {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    void start(Node&) override {}

    std::optional<double> advance(Node& node, double seconds, const bool&) override {
        effect_(node);
        return seconds;
    }

private:
    std::function<void(Node&)> effect_;
};

} // namespace

Action act::call(Callback callback) {
    return std::make_unique<Instant>([callback = std::move(callback)](Node&) { callback(); });
}

Action act::show() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(true); });
}

Action act::hide() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(false); });
}

Action act::removeSelf() {
    return std::make_unique<Instant>([](Node& node) { node.removeFromParent(); });
}

// The callback runs in the same advance in which the delay runs out, as the sequence passes
// straight on.
Action act::after(double seconds, Callback callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

Action act::sequence(std::vector<Action> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

Action act::parallel(std::vector<Action> actions) {
    return std::make_unique<Parallel>(std::move(actions));
}

Action act::repeat(Action action, int times) {
    return std::make_unique<Repeat>(std::move(action), times);
}

Action act::forever(Action action) {
    return std::make_unique<Repeat>(std::move(action), std::nullopt);
}

} // namespace kestrel
