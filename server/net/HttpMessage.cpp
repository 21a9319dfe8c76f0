/*
 * Decodes form text into named fields: decodeForm cuts it at each '&' and then at the first '=',
 * and passes both halves through decodeComponent. Cutting comes before decoding, so an escaped '&'
 * or '=' stays part of its name or value.
 */
#include "server/net/HttpMessage.h"

namespace kestrel::server {
namespace {

constexpr int hexBase = 16;

int hexDigit(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

// A '%' that starts no escape stands for itself.
std::string decodeComponent(std::string_view encoded) {
    std::string decoded;
    decoded.reserve(encoded.size());
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        const char c = encoded[at];
        // Both digits must lie within the text: "%21" has size 3, and 0 + 2 < 3 holds, while "%2"
        // is copied as it is.
        const bool escape = c == '%' && at + 2 < encoded.size();
        const int high = escape ? hexDigit(encoded[at + 1]) : -1;
        const int low = escape ? hexDigit(encoded[at + 2]) : -1;
        if (high >= 0 && low >= 0) {
            decoded += static_cast<char>(high * hexBase + low);
            at += 2;
        } else
            decoded += c == '+' ? ' ' : c;
    }
    return decoded;
}

} // namespace

std::optional<Form> decodeForm(std::string_view text, std::size_t mostFields) {
    std::map<std::string, std::string> fields;
    std::size_t count = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('&'), text.size());
        const std::string_view field = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (field.empty())
            continue;
        // Repeated names count too, but empty pieces do not: "a=1&&a=2" counts two fields and
        // keeps one.
        if (++count > mostFields)
            return std::nullopt;
        const std::size_t equals = std::min(field.find('='), field.size());
        const std::string_view value = equals < field.size() ? field.substr(equals + 1) : std::string_view();
        fields.emplace(decodeComponent(field.substr(0, equals)), decodeComponent(value));
    }
    return Form(std::move(fields));
}

} // namespace kestrel::server
