/*
 * Builds the addresses of the endpoint's queries and shows the notice it sends. The three public
 * queries share one builder for the common parameters and add their own. showNotice parses the
 * text first and opens the dialog only if something readable came out.
 */
#include "features/login/ServerInfo.h"

#include "contracts/TextDialogs.h"
#include "core/Config.h"
#include "engine/base/Log.h"
#include "engine/io/HttpClient.h"
#include "platform/Platform.h"
#include "ui/DialogManager.h"
#include "ui/Game.h"
#include "ui/NoticeRuns.h"

namespace kestrel {
namespace {

// afterPlatform goes in as it is, so the caller must bring the leading "&" and encode the value,
// as serverlistQuery does.
std::string query(Game& game, std::string_view func, std::string_view afterPlatform = {}) {
    return fmt::format("{}?func={}&platform={}{}&ver={}&installedVersion={}", game.config.getServerUrl(),
                       func, urlEncode(game.contract<Platform>().platformName), afterPlatform,
                       urlEncode(game.config.getCurVersion()), urlEncode(Config::gameVersion));
}

Runs readNotice(const std::string& news) try {
    return noticeRuns(parseNoticeText(news));
} catch (const std::exception& error) {
    // A notice that cannot be parsed is only logged; the empty runs make showNotice skip the
    // dialog, and the login goes on.
    debugLog("The server's notice is unreadable: {}", error.what());
    return {};
}

} // namespace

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
