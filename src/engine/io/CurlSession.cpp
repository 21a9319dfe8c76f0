/*
 * Performs blocking HTTP requests with libcurl. Each call sets up an Exchange with an easy handle
 * of its own, attaches it to the session's multi handle, drives it to its end and detaches it; the
 * multi handle stays, and with it the connections kept for reuse. A failed transfer comes back as
 * text in the result, while a request that cannot be prepared throws. Calls must not overlap,
 * because each takes the first finished message as its own.
 */
#include "engine/io/CurlSession.h"

#include "engine/base/Error.h"

#include <curl/curl.h>

#include <cmath>
#include <cstdlib>

namespace kestrel {

namespace {

constexpr const char* protocols = "http,https";
constexpr long mostRedirections = 5;
constexpr long stallSeconds = 30;
// Shorter than servers keep an idle connection, so that none is closed under a request.
constexpr long longestIdleSeconds = 3;
constexpr int longestPollMilliseconds = 1000;

long milliseconds(double seconds) {
    return std::lround(seconds * 1000);
}

// The lower-case variable wins, even when it is empty. Local hosts are put before the chosen ones,
// but a lone asterisk is returned as it is, since curl takes it as "every host" only when nothing
// else is in the list.
std::string hostsWithoutProxy() {
    const char* chosen = std::getenv("no_proxy");
    if (!chosen)
        chosen = std::getenv("NO_PROXY");
    if (chosen && std::string_view(chosen) == "*")
        return chosen;
    return fmt::format("localhost,127.0.0.1,::1,{}", chosen ? chosen : "");
}

// One request, from its options to its result.
class Exchange {
public:
    Exchange(CURLM* connections, const HttpRequest& request, const std::function<void(int)>& onProgress)
        : connections_(connections), request_(request), onProgress_(onProgress) {
        setAddress();
        setLimits();
        set(CURLOPT_WRITEFUNCTION, &Exchange::receive);
        set(CURLOPT_WRITEDATA, this);
        // A form goes to the one address it was meant for, so only a request without a form
        // follows redirections.
        if (request.form)
            setForm(*request.form);
        else
            set(CURLOPT_FOLLOWLOCATION, 1L);
        // Comes last, because a set that throws in a constructor skips the destructor, and that is
        // what detaches the handle.
        curl_multi_add_handle(connections_, handle_.get());
    }

    ~Exchange() { curl_multi_remove_handle(connections_, handle_.get()); }

    HttpResult run() {
        if (const CURLcode outcome = transfer(); outcome != CURLE_OK)
            return {.failure = curl_easy_strerror(outcome)};
        long status = 0;
        curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
        return {static_cast<int>(status), std::move(body_)};
    }

private:
    template <class Setting>
    void set(CURLoption option, Setting setting) {
        if (const CURLcode outcome = curl_easy_setopt(handle_.get(), option, setting); outcome != CURLE_OK)
            throw Error("Cannot prepare a request: {}", curl_easy_strerror(outcome));
    }

    void setAddress() {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, protocols);
        // A redirection never drops the encryption.
        set(CURLOPT_REDIR_PROTOCOLS_STR,
            curl_strnequal(request_.url.c_str(), "https:", 6) ? "https" : protocols);
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        set(CURLOPT_USERAGENT, "Kestrelfall");
    }

    void setLimits() {
        set(CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request_.connectSeconds));
        set(CURLOPT_TIMEOUT_MS, milliseconds(request_.totalSeconds));
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, stallSeconds);
        set(CURLOPT_MAXREDIRS, mostRedirections);
        set(CURLOPT_MAXAGE_CONN, longestIdleSeconds);
        set(CURLOPT_NOSIGNAL, 1L);
        // Do not wait for a name lookup that is no longer wanted.
        set(CURLOPT_QUICK_EXIT, 1L);
    }

    // curl keeps the pointer and makes no copy, so the form must live until the transfer ends. The
    // explicit size lets it contain zero bytes.
    void setForm(const std::string& form) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form.size()));
        set(CURLOPT_POSTFIELDS, form.data());
        set(CURLOPT_PREREQFUNCTION, &Exchange::refuseSecondSending);
        set(CURLOPT_PREREQDATA, this);
    }

    CURLcode transfer() {
        // curl remembers a wake-up that comes before the poll and lets the next poll return at
        // once. A withdrawal between the loop's test and the poll is therefore noticed without
        // waiting out the second.
        const std::stop_callback interrupt(request_.withdrawal.get_token(),
                                           [this] { curl_multi_wakeup(connections_); });
        while (!request_.withdrawal.stop_requested()) {
            int count = 0;
            if (curl_multi_perform(connections_, &count) != CURLM_OK)
                return CURLE_FAILED_INIT;
            if (const CURLMsg* done = curl_multi_info_read(connections_, &count))
                return done->data.result;
            curl_multi_poll(connections_, nullptr, 0, longestPollMilliseconds, nullptr);
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* exchange) {
        auto& self = *static_cast<Exchange*>(exchange);
        // Checked before the bytes are stored, so the body stays within the limit: with 1000
        // allowed and 900 held, 200 more end the transfer as failed.
        if (self.body_.size() + count > self.request_.largestReply)
            return CURL_WRITEFUNC_ERROR;
        self.body_.append(bytes, count);

        curl_off_t total = 0;
        curl_easy_getinfo(self.handle_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // The total is -1 when the server names no length, and a body can outgrow it when the
        // length is of compressed data; neither reports progress. With 50 of 200 bytes received,
        // the callback gets 25.
        if (total >= std::ssize(self.body_) && total > 0)
            self.onProgress_(static_cast<int>(std::ssize(self.body_) * 100 / total));
        return count;
    }

    // curl repeats a request whose reused connection died unanswered, but the server may have acted on it.
    static int refuseSecondSending(void* exchange, char*, char*, int, int) {
        const bool again = std::exchange(static_cast<Exchange*>(exchange)->sent_, true);
        return again ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
    }

    CURLM* connections_;
    const HttpRequest& request_;
    const std::function<void(int)>& onProgress_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), &curl_easy_cleanup};
    std::string body_;
    bool sent_ = false;
};

} // namespace

CurlSession::CurlSession() {
    // A static is initialised once, even when threads race to it, so later sessions share the
    // first outcome, a failure included.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    connections_ = started == CURLE_OK ? curl_multi_init() : nullptr;
    if (!connections_)
        throw Error("Cannot start the HTTP client");
}

CurlSession::~CurlSession() {
    curl_multi_cleanup(connections_);
}

HttpResult CurlSession::perform(const HttpRequest& request, const std::function<void(int)>& onProgress) {
    return Exchange(connections_, request, onProgress).run();
}

} // namespace kestrel
