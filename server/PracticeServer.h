#pragma once

#include "core/Numbers.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "server/chat/ChatLimits.h"
#include "server/net/HttpLimits.h"

#include <functional>
#include <memory>

namespace kestrel::server {

class Call;
class ChatServer;
struct Player;

struct ServerOptions {
    // Empty: nothing is kept.
    Path dataDir;
    // 0: any free port.
    int port = 0;
    std::uint64_t seed = 1;
    bool cheapPasswordHashes = false;
    // The log, and the chat's record of what each player sent, grow for as long as the server runs.
    bool logCommands = true;
    // Whoever signs in to the chat gets a welcome banner and a few earlier lines of small talk, and the
    // computer-run players then chatter now and then.
    bool greetsInChat = false;
    Path package = installedPackage();
    ChatLimits chatLimits;
    HttpLimits httpLimits;
};

struct LoggedCommand {
    std::string name;
    // As JSON, "{}" for none, passwords masked.
    std::string parameters;

    bool operator==(const LoggedCommand&) const = default;
};

// A command's parameter list, given as JSON, with its secrets masked.
std::string maskedParameters(const std::string& name, const std::string& parameterText);

// The server list and the game server on one loopback port and the chat server on another, from construction
// to destruction. It throws when the saved games cannot be used. Every operation is thread-safe. All but
// url() are back doors for tools and tests; none is reachable over the network.
class PracticeServer {
public:
    explicit PracticeServer(const Clock& clock, const ServerOptions& options = {});
    ~PracticeServer();

    // The base under which the server-list paths lie: "http://127.0.0.1:PORT".
    std::string url() const;
    int port() const;
    ChatServer& chat();

    // These act on an account's first character, and make the account if it is new; its first login then
    // sets the password. `set` takes the keys of server/game/Cheats.h and throws on any other.
    void set(const std::string& account, const std::string& key, const std::string& value);
    void set(const std::string& account, const std::string& key, Whole value);
    Player player(const std::string& account);
    void edit(const std::string& account, const std::function<void(Player&)>& change);
    // Runs any of the server's rules as one transaction. It must not call back into this class.
    void act(const std::string& account, const std::function<void(Call&)>& work);
    // Puts a new piece of that template into the bag and gives its id.
    Whole giveEquipment(const std::string& account, int templateId);
    // A command's payload, without a socket or a key, in that language. Not logged.
    Json ask(const std::string& account, const std::string& command, const Json::Array& parameters = {},
             std::string_view language = "en");
    // Gives the account one more character, so that its login offers a choice.
    Whole addCharacter(const std::string& account, int job, int sex);
    // What a store does once an order ("987_1") is paid, naming the product that it sold, 0 for none.
    void confirmPayment(const std::string& orderId, int productId = 0);

    // The commands received, oldest first. The server list's queries are not commands.
    std::vector<LoggedCommand> commands() const;
    // The "func" of each query to the server list.
    std::vector<std::string> queries() const;
    void clearLog();

    void offerPackage(const std::string& version, const std::string& zip);
    // For more servers, another notice, an offer of a new app.
    void editServerInformation(const std::function<void(Json&)>& change);

    // While down, every request fails as a network error.
    void goDown();
    void comeBack();
    // Requests wait, unanswered, until they are released.
    void holdReplies();
    void releaseReplies();
    // The next command of that name is not run: it gets this body, whatever that is.
    void answerNext(const std::string& command, const std::string& body);
    // Runs every command again, whatever answerNext left waiting.
    void answerHonestly();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace kestrel::server
