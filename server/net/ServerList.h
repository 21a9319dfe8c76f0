#pragma once

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "server/net/HttpListener.h"

#include <mutex>
#include <optional>

namespace kestrel::server {

// The endpoint that names the game servers, and the resource package it may offer. Thread-safe.
class ServerList {
public:
    static constexpr auto commandPath = "/game";
    static constexpr int serverIndex = 1;

    // Lists one game server, whose commands go to `baseUrl` + commandPath.
    void announce(const std::string& baseUrl, const std::string& chatAddress, std::string notice);
    void edit(const std::function<void(Json& information)>& change);
    void offerPackage(std::string version, std::string zip);

    // Nothing for a path that is not this endpoint's.
    std::optional<HttpResponse> answer(const HttpRequest& request) const;

private:
    HttpResponse answerQuery(const std::string& function) const;

    mutable std::mutex mutex_;
    std::string baseUrl_;
    Json information_;
    std::string packageVersion_;
    std::string packageZip_;
};

// The notice of the practice realm, in every language that the package has.
std::string practiceNotice(const Path& package);

} // namespace kestrel::server
