#pragma once

#include "server/net/HttpLimits.h"

#include <functional>
#include <map>
#include <memory>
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
};

struct HttpResponse {
    static constexpr int ok = 200, badRequest = 400, notFound = 404;

    std::string body;
    std::string contentType = "application/json";
    int status = ok;
};

// Serves HTTP on loopback, on threads of its own, from construction to destruction.
class HttpListener {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    // Port 0 takes any free one. Throws when the port cannot be had.
    HttpListener(int port, Handler handler, const HttpLimits& limits = {});
    ~HttpListener();

    int port() const;
    // While unreachable it hangs up on everyone. It keeps its port, so no other program can take it.
    void setReachable(bool reachable);

private:
    class Server;
    std::unique_ptr<Server> server_;
};

} // namespace kestrel::server
