/*
 * Turns a connection's bytes into requests by buffering them and trying again as more arrive.
 * advance() waits for the blank line that ends the headers, parses them once, and then waits for
 * as many body bytes as they announced. Any step may refuse the request, which ends the parse and
 * leaves a status for the reply. next() clears the way for the following request, starting with
 * the bytes already buffered.
 */
#include "server/net/RequestReader.h"

#include "engine/base/Strings.h"

#include <charconv>

namespace kestrel::server {
namespace {

constexpr std::string_view headEnd = "\r\n\r\n";
constexpr std::string_view lineEnd = "\r\n";
// Small enough that a refused request leaves little behind.
constexpr std::size_t keptCapacity = 16 << 10;

std::string lowered(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// The whole text must be digits that fit: "12a" stops short of the end, "-1" has no digit to start
// with, and too large a number sets the fault.
std::optional<std::size_t> parseLength(std::string_view text) {
    std::size_t length = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (text.empty() || fault != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return length;
}

} // namespace

RequestReader::State RequestReader::take(std::string_view bytes) {
    // Bytes given while a request is whole or refused are not kept, so next() has to be called
    // before more are taken.
    if (state_ != State::partial)
        return state_;
    buffer_.append(bytes);
    return advance();
}

RequestReader::State RequestReader::next() {
    // Must run before the offsets are reset. With headers of 100 bytes and a body of 20, it drops
    // 120 and keeps what follows.
    if (state_ == State::whole)
        buffer_.erase(0, bodyStart_ + bodyLength_);
    if (buffer_.capacity() > keptCapacity)
        buffer_.shrink_to_fit();
    state_ = State::partial;
    // A bodyStart_ of zero tells advance() that the headers are still to be read.
    bodyStart_ = bodyLength_ = 0;
    continueRequested_ = false;
    lengths_.clear();
    request_ = {};
    headers_ = {};
    return advance();
}

RequestReader::State RequestReader::advance() {
    if (bodyStart_ == 0) {
        const std::size_t end = buffer_.find(headEnd);
        if (end == std::string::npos)
            return buffer_.size() > limits_.headerBytes ? refuse(HttpResponse::headersTooLarge)
                                                        : State::partial;
        // The blank line counts towards the limit: with a limit of 8192, headers whose text ends
        // at 8190 make 8194 and are refused.
        if (end + headEnd.size() > limits_.headerBytes)
            return refuse(HttpResponse::headersTooLarge);
        bodyStart_ = end + headEnd.size();
        if (readHeaders(std::string_view(buffer_).substr(0, end)) == State::refused)
            return state_;
    }
    return readBody();
}

RequestReader::State RequestReader::readHeaders(std::string_view head) {
    const std::size_t firstLineEnd = std::min(head.find(lineEnd), head.size());
    if (readRequestLine(head.substr(0, firstLineEnd)) == State::refused)
        return state_;
    for (const std::string& line : split(head.substr(firstLineEnd), '\n')) {
        const std::string_view field = trim(line);
        const std::size_t colon = field.find(':');
        if (colon != std::string_view::npos &&
            !noteField(lowered(field.substr(0, colon)), trim(field.substr(colon + 1))))
            return refuse(HttpResponse::notImplemented);
    }
    return readLength();
}

RequestReader::State RequestReader::readRequestLine(std::string_view line) {
    const std::vector<std::string> words = split(line, ' ');
    if (words.size() != 3 || !words[2].starts_with("HTTP/1."))
        return refuse(HttpResponse::badRequest);
    isPost_ = words[0] == "POST";
    if (!isPost_ && words[0] != "GET")
        return refuse(HttpResponse::notImplemented);
    // The version sets the default, and a Connection header read later may override it.
    headers_.keepAlive = words[2] == "HTTP/1.1";
    const std::string_view target = words[1];
    const std::size_t question = std::min(target.find('?'), target.size());
    request_.path = target.substr(0, question);
    // Without a '?', question is the size of the target, and the inner min keeps substr from
    // throwing for a start past the end.
    const auto query = decodeForm(target.substr(std::min(question + 1, target.size())), limits_.formFields);
    if (!query)
        return refuse(HttpResponse::payloadTooLarge);
    request_.query = *query;
    return State::partial;
}

// False for a form of body that is not read.
bool RequestReader::noteField(const std::string& name, std::string_view value) {
    // Names arrive in lower case, so these comparisons ignore the peer's spelling. Refusing
    // Transfer-Encoding leaves Content-Length as the one measure of where a body ends.
    if (name == "host")
        headers_.host = value;
    else if (name == "origin")
        headers_.origin = value;
    else if (name == "connection")
        keepConnection(lowered(value));
    else if (name == "content-length")
        lengths_.emplace_back(value);
    else if (name == "expect")
        continueRequested_ = lowered(value) == "100-continue";
    else if (name == "transfer-encoding" ||
             (name == "content-type" && lowered(value).starts_with("multipart")))
        return false;
    return true;
}

RequestReader::State RequestReader::readLength() {
    if (lengths_.empty())
        return isPost_ ? refuse(HttpResponse::lengthRequired) : State::partial;
    // Two lengths are refused even when they agree.
    const auto length = lengths_.size() == 1 ? parseLength(lengths_.front()) : std::nullopt;
    if (!length)
        return refuse(HttpResponse::badRequest);
    // Judged by the announced length, before waiting for the body.
    if (*length > limits_.bodyBytes)
        return refuse(HttpResponse::payloadTooLarge);
    bodyLength_ = *length;
    return State::partial;
}

void RequestReader::keepConnection(const std::string& option) {
    if (option == "close")
        headers_.keepAlive = false;
    else if (option == "keep-alive")
        headers_.keepAlive = true;
}

RequestReader::State RequestReader::readBody() {
    if (buffer_.size() < bodyStart_ + bodyLength_)
        return State::partial;
    // The body is here, so the peer needs no go-ahead.
    continueRequested_ = false;
    // A GET's body is not decoded, but its length still counts, so that next() skips it.
    const std::string_view text = isPost_ ? std::string_view(buffer_).substr(bodyStart_, bodyLength_) : "";
    const auto body = decodeForm(text, limits_.formFields);
    if (!body)
        return refuse(HttpResponse::payloadTooLarge);
    request_.body = *body;
    return state_ = State::whole;
}

// Empties the buffer that the parsing steps hold views into, so they must return at once after
// calling it.
RequestReader::State RequestReader::refuse(int status) {
    refusal_ = status;
    buffer_.clear();
    buffer_.shrink_to_fit();
    return state_ = State::refused;
}

} // namespace kestrel::server
