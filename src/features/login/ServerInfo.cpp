#include "features/login/ServerInfo.h"

#include "contracts/TextDialogs.h"
#include "core/Config.h"
#include "engine/base/Log.h"
#include "engine/io/HttpClient.h"
#include "platform/Platform.h"
#include "ui/DialogManager.h"
#include "ui/NoticeRuns.h"

namespace kestrel {
namespace {

std::string query(Game& game, std::string_view func, std::string_view afterPlatform = {}) {
    return fmt::format("{}?func={}&platform={}{}&ver={}&installedVersion={}", game.config.getServerUrl(),
                       func, urlEncode(game.contract<Platform>().platformName), afterPlatform,
                       urlEncode(game.config.getCurVersion()), urlEncode(Config::gameVersion));
}

bool isSet(const Value& flag) {
    return flag.dump() == "true" || flag.text() == "true" || flag.number() != 0;
}

ServerInfo readServerInfo(const Value& record) {
    ServerInfo info;
    if (record["serverlist"].isTable())
        info.serverlist = record["serverlist"].listOf(ServerEntry::from);
    info.news = record["news"].text();
    info.payurl = record["payurl"].text();
    info.newVersion = {record["newVersion"]["url"].text(), record["newVersion"]["force"].integer()};
    info.updateVersion = record["updateVersion"].text();
    info.updateZip = record["updateZip"].text();
    info.noOpenCDK = isSet(record["noOpenCDK"]);
    return info;
}

Runs readNotice(const std::string& news) try {
    return noticeRuns(parseNoticeText(news));
} catch (const std::exception& error) {
    debugLog("The server's notice is unreadable: {}", error.what());
    return {};
}

} // namespace

std::optional<ServerInfo> ServerInfo::parse(std::string_view text) try {
    Json record = Json::parse(text);
    if (!record.isObject())
        return std::nullopt;
    return readServerInfo(Value(std::move(record)));
} catch (const std::exception&) {
    return std::nullopt;
}

std::string serverlistQuery(Game& game) {
    return query(game, "serverlist", "&channel=" + urlEncode(game.contract<Platform>().getChannel()));
}

std::string servernewsQuery(Game& game, int sid) {
    return fmt::format("{}&sid={}", query(game, "servernews"), sid);
}

std::string errorLogQuery(Game& game) {
    return query(game, "errorLog");
}

void showNotice(Game& game, const std::string& news) {
    if (news.empty())
        return;
    if (Runs runs = readNotice(news); !runs.empty())
        game.dialogs.showDialog(route::InfoDialog{.title = _TEXT("公告"), .runs = std::move(runs)});
}

} // namespace kestrel
