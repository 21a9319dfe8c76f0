#pragma once

#include "model/Records.h"

namespace kestrel {

struct Game;

// What the server-list endpoint answers.
struct ServerInfo {
    // Newest first.
    std::optional<std::vector<ServerEntry>> serverlist;
    std::string news;
    std::string payurl;
    // The offer of a new app; none without an address.
    struct {
        std::string url;
        int force = 0;
    } newVersion;
    // The addresses of the resource package's version record and of the package.
    std::string updateVersion;
    std::string updateZip;
    bool noOpenCDK = false;

    // Nothing for a text that is no JSON object.
    static std::optional<ServerInfo> parse(std::string_view text);
};

// The addresses of the endpoint's three queries.
std::string serverlistQuery(Game& game);
std::string servernewsQuery(Game& game, int sid);
std::string errorLogQuery(Game& game);

// Opens a server's notice. An empty or unreadable one shows nothing.
void showNotice(Game& game, const std::string& news);

} // namespace kestrel
