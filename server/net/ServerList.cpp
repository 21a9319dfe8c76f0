#include "server/net/ServerList.h"

namespace kestrel::server {
namespace {

constexpr auto releaseListPath = "/r27/serverconfig.php";
constexpr auto testListPath = "/r27/serverconfig_dev.php";
constexpr auto versionPath = "/package/version";
constexpr auto zipPath = "/package/package.zip";

// The query names no language, so the notice has only one.
constexpr auto notice =
    R"({RTE("Welcome to Kestrelfall!\n\n", 30, rgb(255, 204, 0)),)"
    R"( RTE("Your hero fights on, even while you are away. Come back for the loot, wear the best of it)"
    R"( and challenge the boss of each map to open the next.\n\n", 24, rgb(255, 243, 196)),)"
    R"( RTE("This is a practice realm on your own computer. Any new name and password make an account.",)"
    R"( 22, rgb(199, 184, 170))})";

} // namespace

void ServerList::announce(const std::string& baseUrl, const std::string& chatAddress) {
    const Json entry = Json::Object{{"index", std::to_string(serverIndex)},
                                    {"name", "Kestrel Vale"},
                                    {"url", baseUrl + commandPath},
                                    {"state", 1},
                                    {"chatserver", chatAddress}};
    const std::scoped_lock lock(mutex_);
    baseUrl_ = baseUrl;
    information_ = Json::Object{{"serverlist", Json::Array{entry}}, {"news", notice}, {"payurl", ""}};
}

void ServerList::edit(const std::function<void(Json&)>& change) {
    const std::scoped_lock lock(mutex_);
    change(information_);
}

void ServerList::offerPackage(std::string version, std::string zip) {
    const std::scoped_lock lock(mutex_);
    packageVersion_ = std::move(version);
    packageZip_ = std::move(zip);
    information_.set("updateVersion", baseUrl_ + versionPath);
    information_.set("updateZip", baseUrl_ + zipPath);
}

std::optional<HttpResponse> ServerList::answer(const HttpRequest& request) const {
    const std::scoped_lock lock(mutex_);
    if (request.path == releaseListPath || request.path == testListPath)
        return answerQuery(request.query["func"]);
    if (request.path == versionPath && !packageVersion_.empty())
        return HttpResponse{packageVersion_, "text/plain"};
    if (request.path == zipPath && !packageVersion_.empty())
        return HttpResponse{packageZip_, "application/zip"};
    return std::nullopt;
}

HttpResponse ServerList::answerQuery(const std::string& function) const {
    if (function == "serverlist")
        return {information_.dump()};
    if (function == "servernews") {
        const Json* news = information_.find("news");
        return {Json(Json::Object{{"news", news ? *news : ""}}).dump()};
    }
    if (function == "errorLog")
        return {"{}"};
    return {"Unknown query", "text/plain", HttpResponse::badRequest};
}

} // namespace kestrel::server
