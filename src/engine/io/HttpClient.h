#pragma once

#include "engine/base/Lifetime.h"

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace kestrel {

struct HttpResult {
    int status = 0;
    std::string body;
    // Why no reply came; empty when one did, whatever its status.
    std::string failure;

    bool networkFailure() const { return !failure.empty(); }
};

struct HttpRequest {
    std::string url;
    // With a form this is a POST, which is never sent twice; without, a GET that follows redirections.
    std::optional<std::string> form;

    // Time-outs run on real time. A total of 0 is no limit.
    double connectSeconds = 10;
    double totalSeconds = 30;
    std::size_t largestReply = std::size_t{16} << 20;

    // Whole percents, from poll().
    std::function<void(int percent)> onProgress;
    // Slow work on a reply, done in the background before the completion. It must own all that it uses.
    std::function<void(HttpResult&)> digest;
    // Keep a copy to withdraw the request; its callbacks are then never called.
    std::stop_source withdrawal;
};

// Performs requests in the background, one at a time. All of its operations belong to the main thread.
class HttpClient {
public:
    using Completion = std::function<void(HttpResult)>;

    // Never waits for the network.
    virtual ~HttpClient() = default;

    virtual void send(HttpRequest request, Completion completion) = 0;
    void post(std::string url, std::string form, Completion completion) {
        send({.url = std::move(url), .form = std::move(form)}, std::move(completion));
    }

    // Calls the completions that are due, in the order of sending. When one throws, the next poll goes on.
    virtual void poll() = 0;
    // Whether any completion is still to be called.
    virtual bool busy() const = 0;
    // Blocks until all completions are due. False when the time, in real seconds, ran out first.
    virtual bool waitUntilIdle(double timeoutSeconds) = 0;
    // Withdraws every request.
    virtual void dropPending() = 0;
    // Called, from any thread, when poll() has something to do. Holds for requests sent from now on.
    virtual void setWakeUp(Callback wakeUp) = 0;
};

// Speaks http and https only, and verifies certificates.
std::unique_ptr<HttpClient> makeHttpClient();

// As in an HTML form: a blank becomes "+".
std::string urlEncode(std::string_view text);

} // namespace kestrel
