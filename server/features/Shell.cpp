// The player record, error reports, store orders and the main page's notices.
#include "server/game/Hero.h"
#include "server/game/Orders.h"

namespace kestrel::server {
namespace {

constexpr std::size_t reportsKept = 50;
constexpr std::size_t longestReport = 16 << 10;

struct ErrorReports {
    static constexpr auto kind = "errorReports";
    std::vector<std::string> newest;
};

void describe(Archive& field, ErrorReports& reports) {
    field("newest", reports.newest);
}

Json getUinfo(Call& call) {
    if (call.player.ujob != JobId::any)
        mailMonthCardRewards(call);
    return done("", playerRecord(call));
}

// Errors also happen before the login. Kind 1 asks the client to show nothing.
Json logreport(Visit& visit, const std::string& report) {
    auto& reports = visit.store.open<ErrorReports>().newest;
    if (reports.size() >= reportsKept)
        reports.erase(reports.begin());
    reports.push_back(report.substr(0, longestReport));
    return list(1, "");
}

// Every request names its language, and a new level takes effect at once.
Json acknowledge(Call&) {
    return done();
}

Json getTradeCodeNew(Call& call, const std::string& /*platform*/, int, double price) {
    return done(placeOrder(call, price));
}

Json getMcardInfo(Call& call) {
    mailMonthCardRewards(call);
    return done(monthCardDaysLeft(call, 1), monthCardDaysLeft(call, 2));
}

} // namespace

void addShellCommands(Commands& commands) {
    commands.add("getUinfo", getUinfo).beforeCreation = true;
    commands.add("logreport", logreport);
    commands.add("changeLanguage", acknowledge);
    commands.add("lvrefresh", acknowledge);
    commands.add("getTradeCodeNew", getTradeCodeNew);
    commands.add("getMcardInfo", getMcardInfo);
}

} // namespace kestrel::server
