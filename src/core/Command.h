#pragma once

#include "core/Value.h"
#include "engine/base/Lifetime.h"

namespace kestrel {

class Config;
class ErrorReporter;
class HttpClient;
class Scheduler;
struct HttpResult;

using Params = Json::Array;
using ReplyHandler = std::function<void(const Value& payload)>;

enum class CommandError { onNetError, onDataError };

// When a declared command's loading box opens: at once, so that the player cannot press twice; after two
// seconds; or never.
enum class Loading { atOnce, afterTwoSeconds, never };

struct CommandOptions {
    // No loading box after two seconds.
    bool noShowLoading = false;
    // Called whenever the callback will not be, for whichever reason. The standard alert still shows.
    Callback onFailure;
    // Takes the place of the network-error alert, and of the report of an error in the reply's handling.
    std::function<void(CommandError, const std::string& text)> onError;
    // The reply decoded to nothing.
    std::function<void(const std::string& text)> onServerResponseError;
};

// What the transport needs of the layers above it.
class CommandHost {
public:
    struct Sender {
        std::string serverUrl;
        Whole uid = 0;
        std::string uidkey;
        std::string platformName;
    };

    virtual ~CommandHost() = default;

    virtual Sender sender() const = 0;
    // Returns what closes this box, and no other alert that has taken its place.
    virtual Callback openLoadingBox() = 0;
    virtual void showNotice(const std::string& title, const std::string& text) = 0;
    // The server refuses this version: with an update page it is offered, without one the app ends.
    virtual void showUpdateDemand(const std::string& text, std::optional<std::string> updatePage) = 0;
};

// The one channel to the game server. Replies are handled in the order of sending; nothing is retried.
class CommandTransport {
public:
    CommandTransport(HttpClient& http, Scheduler& scheduler, const Config& config, ErrorReporter& errors,
                     CommandHost& host);

    // The loading box opens when the reply takes more than two seconds.
    void sendCommand(const std::string& func, const Params& params = {}, ReplyHandler callback = {},
                     CommandOptions options = {});
    // The loading box opens at once, and so keeps the player from pressing twice.
    void sendCommandAlert(const std::string& func, const Params& params = {}, ReplyHandler callback = {},
                          CommandOptions options = {});
    // Before the game login: without the player's id and key.
    void sendCommandG(const std::string& func, const Params& params, ReplyHandler callback,
                      CommandOptions options = {});
    // A raw POST, for the server-list endpoint.
    void doSend(const std::string& url, const std::string& data,
                std::function<void(const std::string& text)> onData, CommandOptions options = {});

private:
    struct Command;
    // Whether the form carries the player's id and key.
    enum class Signature { none, player };

    void sendToGame(Command command, const Params& params, Signature signature);
    std::string form(const CommandHost::Sender& sender, const std::string& func, const Params& params,
                     Signature signature) const;
    void start(const std::shared_ptr<Command>& command, const std::string& url, const std::string& data);
    void complete(Command& command, const HttpResult& result);
    void openEnvelope(Command& command, const std::string& text);

    HttpClient& http_;
    Scheduler& scheduler_;
    const Config& config_;
    ErrorReporter& errors_;
    CommandHost& host_;
    Lifetime lifetime_;
};

} // namespace kestrel
