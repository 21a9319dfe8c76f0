#include "tests/server/WirePlayer.h"

#include <fmt/format.h>

namespace kestrel::server {
namespace {

constexpr double longestWaitSeconds = 20;
constexpr auto wirePassword = "pw";

} // namespace

WirePlayer::WirePlayer(const PracticeServer& server, const std::string& account) : server_(server) {
    const Value character = post("g", "loginAccountZr", {"local", account, wirePassword, 1})[2][3][1];
    uid_ = character[1].whole();
    key_ = character[2].text();
}

WirePlayer::WirePlayer(const WirePlayer& signedIn)
    : server_(signedIn.server_), uid_(signedIn.uid_), key_(signedIn.key_) {}

Value WirePlayer::ask(const std::string& command, const Json::Array& parameters) {
    return post("c", command, parameters)[2];
}

Value WirePlayer::post(const std::string& kind, const std::string& command, const Json::Array& parameters) {
    const std::string form = fmt::format("cmd={}&ver=1.2.0&func={}&uid={}&uidkey={}&param={}", kind, command,
                                         uid_, key_, urlEncode(Json(parameters).dump()));
    Value reply;
    http_->post(server_.url() + "/game", form,
                [&reply](const HttpResult& result) { reply = Value::parse(result.body); });
    http_->waitUntilIdle(longestWaitSeconds);
    http_->poll();
    return reply;
}

} // namespace kestrel::server
