#pragma once

#include "server/net/HttpLimits.h"
#include "server/net/HttpMessage.h"

#include <string>
#include <string_view>
#include <vector>

namespace kestrel::server {

// What a request's headers say about it, besides its path and forms.
struct RequestHeaders {
    std::string host;
    // Empty when it names none.
    std::string origin;
    bool keepAlive = true;
};

// Gathers one request after another from a connection's bytes, and refuses any beyond the limits before it
// has kept more than they allow.
class RequestReader {
public:
    enum class State { partial, whole, refused };

    explicit RequestReader(const HttpLimits& limits) : limits_(limits) {}

    // The bytes that came. Those past a whole request stay for the next.
    State take(std::string_view bytes);
    // Moves on to the next request, which may already be whole.
    State next();

    State state() const { return state_; }
    // Of the request so far.
    std::size_t received() const { return buffer_.size(); }
    // Once the headers have asked the peer to wait for a go-ahead before its body, and only once.
    bool takeContinueRequest() { return std::exchange(continueRequested_, false); }

    // When whole.
    const HttpRequest& request() const { return request_; }
    const RequestHeaders& headers() const { return headers_; }
    // When refused: the status of the reply.
    int refusal() const { return refusal_; }

private:
    State advance();
    State readHeaders(std::string_view head);
    State readRequestLine(std::string_view line);
    bool noteField(const std::string& name, std::string_view value);
    State readLength();
    void keepConnection(const std::string& option);
    State readBody();
    State refuse(int status);

    const HttpLimits limits_;
    std::string buffer_;
    State state_ = State::partial;
    // Once the headers are read: where the body begins, and its length.
    std::size_t bodyStart_ = 0;
    std::size_t bodyLength_ = 0;
    bool continueRequested_ = false;
    // The values of every Content-Length.
    std::vector<std::string> lengths_;
    bool isPost_ = false;
    HttpRequest request_;
    RequestHeaders headers_;
    int refusal_ = 0;
};

} // namespace kestrel::server
