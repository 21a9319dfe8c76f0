/*
 * Answers the queries for the server list and the notice, and hands out a resource package once
 * one is offered. announce() builds the JSON that answerQuery() later dumps, while edit() and
 * offerPackage() change it in place. announce() comes first, because it stores the base address
 * for the package links and replaces the JSON whole, dropping earlier changes. One mutex guards it
 * all.
 */
#include "server/net/ServerList.h"

#include "server/frame/Content.h"
#include "server/frame/Runs.h"

#include <array>

namespace kestrel::server {
namespace {

constexpr auto releaseListPath = "/r27/serverconfig.php";
constexpr auto testListPath = "/r27/serverconfig_dev.php";
constexpr auto versionPath = "/package/version";
constexpr auto zipPath = "/package/package.zip";

struct NoticeParagraph {
    const char* key;
    int size;
    Rgb colour;
};

constexpr std::array noticeParagraphs{
    NoticeParagraph{"欢迎来到Kestrelfall！", 30, {255, 204, 0}},
    NoticeParagraph{
        "你的英雄会自己战斗，你不在时也一样。回来收取战利品，穿上其中最好的，再挑战每张地图的BOSS，开启下一张地图。",
        24,
        {255, 243, 196}},
    NoticeParagraph{
        "这是你自己电脑上的练习服务器。任何新的名字和密码都会创建一个账号。", 22, {199, 184, 170}},
};

// The query names no language, so each paragraph comes in every one.
constexpr std::array noticeLanguages{"en", "zh_TW"};

} // namespace

// Three paragraphs in two languages make six runs. Each run ends its line, and the last language
// of a paragraph adds a blank line, except after the final paragraph.
std::string practiceNotice(const Path& package) {
    std::vector<Run> runs;
    for (const NoticeParagraph& paragraph : noticeParagraphs) {
        for (const char* language : noticeLanguages) {
            const std::string_view text = Content::of(package, language).translate(paragraph.key);
            runs.push_back({std::string(text) + "\n", paragraph.size, paragraph.colour});
        }
        // Compares addresses, so the loop must go by reference; a copy would never match.
        if (&paragraph != &noticeParagraphs.back())
            runs.back().text += "\n";
    }
    return writeRuns(runs);
}

void ServerList::announce(const std::string& baseUrl, const std::string& chatAddress, std::string notice) {
    const Json entry = Json::Object{{"index", std::to_string(serverIndex)},
                                    {"name", "Kestrel Vale"},
                                    {"url", baseUrl + commandPath},
                                    {"state", 1},
                                    {"chatserver", chatAddress}};
    const std::scoped_lock lock(mutex_);
    baseUrl_ = baseUrl;
    information_ =
        Json::Object{{"serverlist", Json::Array{entry}}, {"news", std::move(notice)}, {"payurl", ""}};
}

// The change runs with the mutex held, so it must not call back into this object.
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
    // An empty version means that no package is offered, and both package paths then fall through
    // to nothing.
    if (request.path == versionPath && !packageVersion_.empty())
        return HttpResponse{packageVersion_, "text/plain"};
    if (request.path == zipPath && !packageVersion_.empty())
        return HttpResponse{packageZip_, "application/zip"};
    return std::nullopt;
}

// Called with the mutex held, as it reads the shared JSON and takes no lock itself.
HttpResponse ServerList::answerQuery(const std::string& function) const {
    if (function == "serverlist")
        return {information_.dump()};
    if (function == "servernews") {
        const Json* news = information_.find("news");
        // An edit may have removed the news, in which case the reply carries an empty string.
        return {Json(Json::Object{{"news", news ? *news : ""}}).dump()};
    }
    if (function == "errorLog")
        return {"{}"};
    return {"Unknown query", "text/plain", HttpResponse::badRequest};
}

} // namespace kestrel::server
