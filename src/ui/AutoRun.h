#pragma once

#include "core/Scheduler.h"
#include "ui/View.h"

#include <limits>

namespace kestrel {

// Why an automatic run ended by itself.
enum class RunEnd {
    refused,  // the server refused a step, and the refusal was shown as its command declares
    failed,   // a step was lost on the network, or its reply could not be read
    hidden,   // the view that runs it left the screen
    finished, // the caller's condition said so, or the last step was answered
};

// An automatic run: a declared command asked again on a timer, one step at a time. A tick while a step is
// unanswered waits for it, so that a run never overshoots. It ends on a refusal, an unreadable reply, a lost
// network, the view hidden, the caller's condition or its last step; stop() ends it quietly. A reply that
// comes after the end is handed over all the same, so that what it says is applied.
//
//     run_.start(AutoRun::Steps<command::UpHorse>{
//         .interval = 0.5,
//         .next = [this] { return command::UpHorse{purchase()}; },
//         .onReply = [this](const command::UpHorse::Reply& reply) { show(reply); },
//         .goesOn = [this](const command::UpHorse::Reply&) { return sameStage(); },
//         .onEnd = [this](RunEnd) { paint(); }});
//
// Its handlers are called only while its view lives, and may capture it.
class AutoRun {
public:
    static constexpr int unlimited = std::numeric_limits<int>::max();

    template <DeclaredCommand C>
    struct Steps {
        double interval = 1;
        // The command of the next step, made when the step goes out.
        std::function<C()> next;
        // Every accepted step's reply.
        std::function<void(const ReplyOf<C>&)> onReply;
        // Asked after each reply of a run that still goes on; false ends it as finished.
        std::function<bool(const ReplyOf<C>&)> goesOn = {};
        int mostSteps = unlimited;
        std::function<void(RunEnd)> onEnd = {};
    };

    explicit AutoRun(View& view) : view_(view), timer_(view.scheduler()) {}

    template <DeclaredCommand C>
    void start(Steps<C> steps) {
        auto shared = std::make_shared<const Steps<C>>(std::move(steps));
        begin(shared->interval, shared->mostSteps, shared->onEnd, [this, shared](int run) {
            ask(view_.game, shared->next(), view_.guard([this, shared, run](const ReplyOf<C>& reply) {
                inFlight_ = false;
                if (shared->onReply)
                    shared->onReply(reply);
                if (isCurrent(run) && (isLastStep() || (shared->goesOn && !shared->goesOn(reply))))
                    end(RunEnd::finished);
            }),
                failureOptions(run));
        });
    }

    // Ends the run without calling its onEnd. An unanswered step is still awaited.
    void stop();
    bool running() const { return running_; }
    bool stepInFlight() const { return inFlight_; }

private:
    // `sendStep` asks the command of one step of the run numbered so.
    void begin(double interval, int mostSteps, std::function<void(RunEnd)> onEnd,
               std::function<void(int)> sendStep);
    void tick();
    bool isCurrent(int run) const { return running_ && run == run_; }
    bool isLastStep() const { return stepsLeft_ == 0; }
    AskOptions failureOptions(int run);
    void end(RunEnd reason);

    View& view_;
    TimerSlot timer_;
    bool running_ = false;
    bool inFlight_ = false;
    int run_ = 0;
    int stepsLeft_ = 0;
    std::function<void(RunEnd)> onEnd_;
    std::function<void(int)> sendStep_;
};

} // namespace kestrel
