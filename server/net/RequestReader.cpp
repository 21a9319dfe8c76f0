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

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::optional<std::size_t> parseLength(std::string_view text) {
    std::size_t length = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (text.empty() || fault != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return length;
}

} // namespace

RequestReader::State RequestReader::take(std::string_view bytes) {
    if (state_ != State::partial)
        return state_;
    buffer_.append(bytes);
    return advance();
}

RequestReader::State RequestReader::next() {
    if (state_ == State::whole)
        buffer_.erase(0, bodyStart_ + bodyLength_);
    if (buffer_.capacity() > keptCapacity)
        buffer_.shrink_to_fit();
    state_ = State::partial;
    bodyStart_ = bodyLength_ = 0;
    continueRequested_ = false;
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
    const std::vector<std::string> words = split(std::string(head.substr(0, firstLineEnd)), ' ');
    if (words.size() != 3 || !words[2].starts_with("HTTP/1."))
        return refuse(HttpResponse::badRequest);
    isPost_ = words[0] == "POST";
    if (!isPost_ && words[0] != "GET")
        return refuse(HttpResponse::notImplemented);
    headers_.keepAlive = words[2] == "HTTP/1.1";
    const std::size_t question = std::min(words[1].find('?'), words[1].size());
    request_.path = words[1].substr(0, question);
    const auto query = decodeForm(std::string_view(words[1]).substr(std::min(question + 1, words[1].size())),
                                  limits_.formFields);
    if (!query)
        return refuse(HttpResponse::payloadTooLarge);
    request_.query = *query;

    std::optional<std::size_t> length;
    bool lengthNamed = false;
    for (const std::string& line : split(std::string(head.substr(firstLineEnd)), '\n')) {
        const std::string_view field = trimmed(std::string_view(line).substr(0, line.find('\r')));
        const std::size_t colon = field.find(':');
        if (field.empty() || colon == std::string_view::npos)
            continue;
        const std::string name = lowered(field.substr(0, colon));
        const std::string_view value = trimmed(field.substr(colon + 1));
        if (name == "host")
            headers_.host = value;
        else if (name == "origin")
            headers_.origin = value;
        else if (name == "connection")
            keepConnection(lowered(value));
        else if (name == "content-length") {
            length = lengthNamed ? std::nullopt : parseLength(value);
            lengthNamed = true;
        } else if (name == "expect")
            continueRequested_ = lowered(value) == "100-continue";
        else if (name == "transfer-encoding" ||
                 (name == "content-type" && lowered(value).starts_with("multipart")))
            return refuse(HttpResponse::notImplemented);
    }
    if (!lengthNamed && isPost_)
        return refuse(HttpResponse::lengthRequired);
    if (lengthNamed && !length)
        return refuse(HttpResponse::badRequest);
    if (length.value_or(0) > limits_.bodyBytes)
        return refuse(HttpResponse::payloadTooLarge);
    bodyLength_ = length.value_or(0);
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
    continueRequested_ = false;
    const std::string_view text = isPost_ ? std::string_view(buffer_).substr(bodyStart_, bodyLength_) : "";
    const auto body = decodeForm(text, limits_.formFields);
    if (!body)
        return refuse(HttpResponse::payloadTooLarge);
    request_.body = *body;
    return state_ = State::whole;
}

RequestReader::State RequestReader::refuse(int status) {
    refusal_ = status;
    buffer_.clear();
    buffer_.shrink_to_fit();
    return state_ = State::refused;
}

} // namespace kestrel::server
