#pragma once

#include "server/net/HttpLimits.h"
#include "server/net/HttpMessage.h"

#include <functional>
#include <memory>

namespace kestrel::server {

// Serves HTTP on loopback from construction to destruction. One thread gathers the requests of every
// connection, so that a slow peer holds no thread; others answer the requests that have come whole. Only
// requests addressed to "127.0.0.1:PORT", and from no other site, are answered.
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
