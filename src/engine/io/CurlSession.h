#pragma once

#include "engine/io/HttpClient.h"

namespace kestrel {

// Blocking HTTP transfers that share their connections.
class CurlSession {
public:
    CurlSession();
    ~CurlSession();
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;

    // Returns at once when the request is withdrawn, from whichever thread.
    HttpResult perform(const HttpRequest& request, const std::function<void(int percent)>& onProgress);

private:
    void* connections_;
};

} // namespace kestrel
