/*
 * Logs the command in each outgoing form, with its parameters masked, and then hands the request
 * to the wrapped client. A form is split at "&" before its values are decoded, so an encoded "&"
 * does not cut a value short.
 */
#include "tools/drive/RecordingHttp.h"

#include "engine/base/Strings.h"

#include <charconv>

namespace kestrel {
namespace {

std::string urlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned byte = text[at] == '+' ? ' ' : static_cast<unsigned char>(text[at]);
        // An escape needs two characters after it, as in "%41" for "A"; with fewer, the "%" stays
        // as it is.
        if (byte == '%' && at + 2 < text.size()) {
            std::from_chars(&text[at + 1], &text[at + 1] + 2, byte, 16);
            at += 2;
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

} // namespace

std::string formField(std::string_view form, std::string_view key) {
    for (const std::string& field : split(form, '&'))
        if (field.starts_with(std::string(key) + "="))
            return urlDecode(std::string_view(field).substr(key.size() + 1));
    return {};
}

void RecordingHttp::send(HttpRequest request, Completion completion) {
    // A request without a form or a func field is forwarded unlogged. Logging comes first because
    // the request is moved away below.
    if (const std::string name = formField(request.form.value_or(""), "func"); !name.empty())
        log_.push_back({name, server::maskedParameters(name, formField(*request.form, "param"))});
    ForwardingHttp::send(std::move(request), std::move(completion));
}

} // namespace kestrel
