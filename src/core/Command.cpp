/*
 * Sends commands to the game server as form posts and hands the replies to the handlers given with
 * them. The public senders fill in a Command; game commands pass through sendToGame, which adds
 * the player and the address from the host, while doSend goes straight to start. From there the
 * HTTP callback and the loading timer share the Command. complete ends it in a fixed order: timer
 * and box first, then the reply, then onFailure if openEnvelope has not marked it delivered.
 */
#include "core/Command.h"

#include "core/Config.h"
#include "core/ErrorReporter.h"
#include "core/Lang.h"
#include "core/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/HttpClient.h"

namespace kestrel {
namespace {

constexpr double loadingBoxDelay = 2;

// The numbers are the reply's own codes, cast straight from it. A number outside this list matches
// no case in openEnvelope, so the command stays undelivered and onFailure runs.
enum class ReplyCode { serverError = 0, success = 1, tooOld = 2, tooOldWithPage = 3 };

} // namespace

// The senders fill the first four fields by position, so their order must stay.
struct CommandTransport::Command {
    std::string cmd;
    ReplyHandler callback;
    CommandOptions options;
    Callback closeLoadingBox;
    // Set for a raw query, whose reply has no envelope.
    std::function<void(const std::string&)> onData;
    TimerHandle loadingTimer = 0;
    bool sentByPlayer = false;
    bool delivered = false;
};

CommandTransport::CommandTransport(HttpClient& http, Scheduler& scheduler, const Config& config,
                                   ErrorReporter& errors, CommandHost& host)
    : http_(http), scheduler_(scheduler), config_(config), errors_(errors), host_(host) {}

void CommandTransport::sendCommand(const std::string& func, const Params& params, ReplyHandler callback,
                                   CommandOptions options) {
    sendToGame({func, std::move(callback), std::move(options)}, params, Signature::player);
}

void CommandTransport::sendCommandAlert(const std::string& func, const Params& params, ReplyHandler callback,
                                        CommandOptions options) {
    sendToGame({func, std::move(callback), std::move(options), host_.openLoadingBox()}, params,
               Signature::player);
}

void CommandTransport::sendCommandG(const std::string& func, const Params& params, ReplyHandler callback,
                                    CommandOptions options) {
    sendToGame({func, std::move(callback), std::move(options)}, params, Signature::none);
}

void CommandTransport::doSend(const std::string& url, const std::string& data,
                              std::function<void(const std::string&)> onData, CommandOptions options) {
    // sentByPlayer stays false here, so a logout does not drop the reply.
    start(std::make_shared<Command>(Command{.options = std::move(options), .onData = std::move(onData)}), url,
          data);
}

void CommandTransport::sendToGame(Command command, const Params& params, Signature signature) {
    // One snapshot gives the address, the id and the key, so that the three belong together.
    const CommandHost::Sender sender = host_.sender();
    command.sentByPlayer = sender.uid != 0;
    // The form reads the command's name, so it must be built before the command is moved from.
    const std::string data = form(sender, command.cmd, params, signature);
    start(std::make_shared<Command>(std::move(command)), sender.serverUrl, data);
}

std::string CommandTransport::form(const CommandHost::Sender& sender, const std::string& func,
                                   const Params& params, Signature signature) const {
    // The key is registered before it enters a form, so that later reports can mask it.
    errors_.addSecret(sender.uidkey);
    const bool signedIn = signature == Signature::player;
    // The fragment brings its own ampersand, so the form needs no change when it is empty.
    const std::string player =
        signedIn ? fmt::format("&uid={}&uidkey={}", sender.uid, urlEncode(sender.uidkey)) : "";
    // Text values are escaped, so that an ampersand inside one cannot start a new field. Without
    // parameters, param is an empty object, not an empty array.
    return fmt::format("cmd={}&ver={}&func={}{}&platform={}&param={}&lang={}", signedIn ? "c" : "g",
                       urlEncode(config_.getCurVersion()), urlEncode(func), player,
                       urlEncode(sender.platformName), urlEncode(params.empty() ? "{}" : Json(params).dump()),
                       urlEncode(languageType()));
}

void CommandTransport::start(const std::shared_ptr<Command>& command, const std::string& url,
                             const std::string& data) {
    // The callback holds the command and so keeps it alive until the reply, even when no timer is
    // set.
    http_.post(url, data,
               lifetime_.guard([this, command](const HttpResult& result) { complete(*command, result); }));
    if (!command->options.noShowLoading)
        command->loadingTimer = scheduler_.performWithDelayGlobal(
            [this, command] { command->closeLoadingBox = host_.openLoadingBox(); }, loadingBoxDelay);
}

void CommandTransport::complete(Command& command, const HttpResult& result) {
    // The timer goes first: if it fired after this point, it would open a box that no reply is
    // left to close.
    scheduler_.unscheduleGlobal(command.loadingTimer);
    if (command.closeLoadingBox)
        command.closeLoadingBox();
    // A tap made while the logout was under way is answered after it, when there is no player to apply it to.
    if (command.sentByPlayer && host_.sender().uid == 0)
        return;

    const CommandOptions& options = command.options;
    if (result.networkFailure() && options.onError) {
        // Run as an attempt, so that an exception from the handler is reported and onFailure still
        // gets its turn.
        errors_.attempt([&] { options.onError(CommandError::onNetError, {}); });
    } else if (result.networkFailure()) {
        host_.showNotice(_TEXT("网络错误"), _TEXT("网络错误，请在流畅的网络环境进行游戏"));
    } else {
        // The block covers the callback as well as the decoding, so an exception from either ends
        // as onDataError or as a report.
        try {
            openEnvelope(command, result.body);
        } catch (const std::exception& error) {
            const std::string text = fmt::format("Command send {} error {}", command.cmd, error.what());
            options.onError ? options.onError(CommandError::onDataError, text) : errors_.reportError(text);
        }
    }
    if (!command.delivered && options.onFailure)
        options.onFailure();
}

void CommandTransport::openEnvelope(Command& command, const std::string& text) {
    if (command.onData) {
        command.delivered = true;
        return command.onData(text);
    }
    const Value reply = trim(text).empty() ? Value() : Value::parse(text);
    if (!reply.present()) {
        safe_print("HTTP Response " + text);
        if (command.options.onServerResponseError)
            command.options.onServerResponseError("HTTP Response " + text);
    }
    // Position 1 holds the code, 2 the payload or message, 3 the update page. Without a numeric
    // code the command stays undelivered, so onFailure runs.
    if (!reply[1].isNumeric())
        return;

    switch (static_cast<ReplyCode>(reply[1].integer())) {
    case ReplyCode::serverError:
        // The alert does not count as delivery, so onFailure follows it.
        return host_.showNotice(_TEXT("服务器错误"), _TEXT("服务器错误:") + reply[2].text());
    case ReplyCode::success:
        // Set before the callback runs, so that a callback that throws is not also treated as
        // undelivered.
        command.delivered = true;
        if (command.callback)
            command.callback(reply[2]);
        return;
    case ReplyCode::tooOld:
        return host_.showUpdateDemand(reply[2].text(), std::nullopt);
    case ReplyCode::tooOldWithPage:
        return host_.showUpdateDemand(reply[2].text(), reply[3].text());
    }
}

} // namespace kestrel
