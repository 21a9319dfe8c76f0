/*
 * Runs requests on a worker thread and hands their results back on the thread that polls. send()
 * queues the callbacks and posts a job; the job fills the shared transfer, sets its finished flag
 * and wakes the owner; poll() then reports progress and calls completions from the front of the
 * queue. The flag is the handover: before it the result is the worker's, after it poll()'s.
 */
#include "engine/io/HttpClient.h"

#include "engine/io/CurlSession.h"
#include "engine/io/Worker.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <deque>

namespace kestrel {

namespace {

// What the two threads share of one request.
struct Transfer {
    HttpRequest request;
    Callback wakeUp;
    std::atomic<int> percent = -1;
    // The worker's until `finished`.
    HttpResult result;
    std::atomic<bool> finished = false;

    bool withdrawn() const { return request.withdrawal.stop_requested(); }
};

// The callbacks stay on the main thread, so that what they hold is released there.
struct Pending {
    std::shared_ptr<Transfer> transfer;
    HttpClient::Completion completion;
    std::function<void(int)> onProgress;
    int reportedPercent = -1;
};

class BackgroundHttpClient final : public HttpClient {
public:
    ~BackgroundHttpClient() override { dropPending(); }

    void send(HttpRequest request, Completion completion) override {
        // Taken out before the request is shared, so the worker learns only whether progress is
        // watched, and the callback itself stays in the queue.
        auto onProgress = std::exchange(request.onProgress, {});
        const bool watched = onProgress != nullptr;
        const auto transfer = std::make_shared<Transfer>(std::move(request), wakeUp_);
        pending_.push_back({transfer, std::move(completion), std::move(onProgress)});
        worker_.post([this, transfer, watched] { perform(*transfer, watched); });
    }

    void poll() override {
        // Replies to what these completions send wait for the next poll, however fast they come.
        auto due =
            std::ranges::count_if(pending_, [](const Pending& p) { return p.transfer->finished.load(); });
        try {
            reportProgress();
            // With two replies finished at the start, due is 2, and a third that arrives during
            // the first completion is left alone. A completion may also drop all requests, hence
            // the test for an empty queue.
            for (; due > 0 && !pending_.empty() && pending_.front().transfer->finished; --due)
                completeFirst();
        } catch (...) {
            // The wake-ups of the replies still waiting may already be spent, so another poll has
            // to be asked for.
            wakeUp_();
            throw;
        }
    }

    bool busy() const override { return !pending_.empty(); }

    bool waitUntilIdle(double timeoutSeconds) override { return worker_.waitUntilIdle(timeoutSeconds); }

    void dropPending() override {
        // The queue is empty before the first stop request. A job still running keeps its transfer
        // alive through its own shared pointer.
        for (const Pending& dropped : std::exchange(pending_, {}))
            dropped.transfer->request.withdrawal.request_stop();
    }

    void setWakeUp(Callback wakeUp) override {
        wakeUp_ = wakeUp ? std::move(wakeUp) : [] {};
    }

private:
    void perform(Transfer& transfer, bool watched) {
        try {
            // Made by the first job, on the worker. If that throws, this request gets the failure
            // as its result and the next one tries again.
            if (!session_)
                session_.emplace();
            transfer.result = session_->perform(transfer.request, [&](int percent) {
                if (watched && transfer.percent.exchange(percent) != percent)
                    transfer.wakeUp();
            });
            if (transfer.request.digest && !transfer.result.networkFailure())
                transfer.request.digest(transfer.result);
        } catch (const std::exception& failure) {
            transfer.result = {.failure = failure.what()};
        }
        // Set only once the result is complete, since poll() may move it out from here on.
        transfer.finished = true;
        if (!transfer.withdrawn())
            transfer.wakeUp();
    }

    void reportProgress() {
        // By index and by copy: a report may send or drop requests.
        for (std::size_t index = 0; index < pending_.size(); ++index) {
            Pending& pending = pending_[index];
            const int percent = pending.transfer->percent;
            // The number is recorded before the call, so a report that throws is not repeated. An
            // unwatched transfer stays at -1, equal to the initial reportedPercent, so its empty
            // callback is never called.
            if (std::exchange(pending.reportedPercent, percent) != percent && !pending.transfer->withdrawn())
                std::function(pending.onProgress)(percent);
        }
    }

    void completeFirst() {
        const Pending first = std::move(pending_.front());
        // Removed before the call: a completion that throws is not called twice, and one that
        // sends or drops requests finds the queue in order.
        pending_.pop_front();
        if (first.completion && !first.transfer->withdrawn())
            first.completion(std::move(first.transfer->result));
    }

    std::deque<Pending> pending_;
    Callback wakeUp_ = [] {};
    // The worker's.
    std::optional<CurlSession> session_;
    // Declared last and so destroyed first, while the session its jobs use still exists.
    Worker worker_;
};

bool isUnreserved(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
           (letter >= '0' && letter <= '9') ||
           std::string_view("-_.*").find(letter) != std::string_view::npos;
}

} // namespace

std::unique_ptr<HttpClient> makeHttpClient() {
    return std::make_unique<BackgroundHttpClient>();
}

// Works byte by byte, so "a b&ü" in UTF-8 becomes "a+b%26%C3%BC". A real plus sign turns into
// "%2B" and cannot be mistaken for a blank.
std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        if (isUnreserved(letter))
            encoded += letter;
        else if (letter == ' ')
            encoded += '+';
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return encoded;
}

} // namespace kestrel
