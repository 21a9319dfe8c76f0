#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kestrel::server {

// The decoded fields of a query string or a form body.
class Form {
public:
    Form() = default;
    explicit Form(std::map<std::string, std::string> fields) : fields_(std::move(fields)) {}

    // Empty when there is no such field.
    std::string operator[](const std::string& name) const {
        const auto found = fields_.find(name);
        return found == fields_.end() ? "" : found->second;
    }

private:
    std::map<std::string, std::string> fields_;
};

// "a=1&b=x+y%21" as fields; of a name given twice the first counts. Nothing when it has more fields than
// that.
std::optional<Form> decodeForm(std::string_view text, std::size_t mostFields);

struct HttpRequest {
    std::string path;
    Form query;
    Form body;
    // The peer's address, without its port.
    std::string peer;
};

struct HttpResponse {
    static constexpr int ok = 200, badRequest = 400, forbidden = 403, notFound = 404, lengthRequired = 411,
                         payloadTooLarge = 413, misdirected = 421, headersTooLarge = 431, serverError = 500,
                         notImplemented = 501;

    std::string body;
    std::string contentType = "application/json";
    int status = ok;
};

} // namespace kestrel::server
