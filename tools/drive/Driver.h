#pragma once

#include "app/App.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/scene/Node.h"
#include "server/PracticeServer.h"
#include "tools/drive/LockstepSocket.h"
#include "ui/Game.h"

namespace kestrel {

class HttpClient;
class SilentAudio;

struct DriverOptions {
    // Without an address in here, the driver runs a practice server of its own.
    AppOptions app;
    // A fresh, temporary one when empty.
    Path dataDir;
    // "" is a first start, which asks for the language.
    std::string language = "en";
    Size size{640, 960};
    std::uint64_t seed = 1;
    // login() marks the tutorial, the feature prompts and the one-shot tips as done first.
    bool skipsTutorial = true;
    // Leaves the tips to be seen, even though the tutorial is skipped.
    bool showsTips = false;
    // Otherwise every step throws once an error has been reported.
    bool toleratesErrors = false;
    // The desktop client is in test mode, which lays the crash screen over every error. This leaves it.
    bool playsAsRelease = false;
    // The log of commands grows for as long as the driver runs.
    bool logsCommands = true;
    // Its own server greets whoever signs in to the chat, as the one of ./play does.
    bool greetsInChat = false;
    // One that it shares with a server elsewhere; otherwise it has its own.
    std::shared_ptr<VirtualClock> clock;
    // Puts something between the App and the network.
    std::function<std::unique_ptr<HttpClient>(std::unique_ptr<HttpClient>)> wrapHttp;
    // Makes a tamper for each connection to the driver's chat server.
    std::function<ChatTamper()> tamperChat;
};

void markTipsAsSeen(server::PracticeServer& server, const std::string& account);

// Plays the real App without a display, on a virtual clock, through real hit testing and real sockets.
// A step that cannot be done throws, saying why.
//
// A path names a widget that is shown: "btn_ok", "pnl_left/btn_ok", or "row#2/btn_ok" for the second match.
// Of several matches, one that can be touched wins.
class Driver {
public:
    explicit Driver(DriverOptions options = {});
    // A second player on the first one's server and clock. Time passes for both, whichever of them waits.
    Driver(Driver& first, DriverOptions options);
    ~Driver();

    App& app();
    Game& game();
    Engine& engine();
    SilentAudio& audio();
    VirtualClock& clock();
    server::PracticeServer& server();
    // The name given to login().
    const std::string& account() const { return account_; }
    // For a player whom a phone's account logs in rather than login().
    void setAccount(std::string name) { account_ = std::move(name); }

    // Steps. Each lets replies arrive and entrances end before it returns.

    // Through the real screens to the main page, creating a warrior if need be.
    void login(const std::string& name = "Ash");
    // On the practice character; before login(), on the one about to log in.
    void set(const std::string& key, const std::string& value);
    void set(const std::string& key, Whole value) { set(key, std::to_string(value)); }
    // A command's payload for the practice character, in the client's language, without a socket.
    Json ask(const std::string& command, const Json::Array& parameters = {});
    // The processor time that set() and ask() spent in the server on this thread: the script's work, which
    // no frame of the client does.
    double secondsServingScript() const { return secondsServingScript_; }
    // Scrolls the widget into view first, as a player would. Fails when it is hidden, disabled or covered.
    void tap(std::string_view path);
    void tap(Node& widget);
    void tapAt(Point point);
    void drag(Point from, Point to);
    // Into the input that has the focus.
    void type(std::string_view text);
    // Taps an input and replaces its text.
    void fillIn(std::string_view path, std::string_view text);
    void back();
    void background();
    void foreground();
    // Closes the client and starts it again on the same data, after that many seconds.
    void relaunch(double secondsClosed = 0);

    // One event of a finger, and no frame after it.
    void touch(TouchPhase phase, Point point);
    void frame(double seconds = 1.0 / 60);
    void wait(double seconds);
    // A moment, and then for as long as one reply leads to another command.
    void settle();
    void waitUntil(const std::function<bool()>& condition, std::string_view what, double mostSeconds = 60);
    void waitFor(std::string_view path, double mostSeconds = 60);
    // While false, frames go on without waiting for replies: for a server that holds them back.
    void setAwaitsReplies(bool awaits) { awaitsReplies_ = awaits; }
    // Where a window would draw.
    Signal<> frameEnded;

    // What the player sees.

    Node& widget(std::string_view path);
    bool isShown(std::string_view path);
    bool canTap(std::string_view path);
    // Of the widget and all that is shown inside it.
    std::string text(std::string_view path);
    std::string screenText();
    bool sees(std::string_view text);
    // Every toast so far, and whether one contained the text.
    std::vector<std::string>& toasts() { return toasts_; }
    bool toasted(std::string_view text);
    // The error reports so far.
    std::vector<std::string>& errors() { return errors_; }
    void shot(const Path& file);
    // The shown widgets: name, kind, text and rectangle.
    Json dump();

    // What the client has sent.

    const std::vector<server::LoggedCommand>& commands() const { return commands_; }
    std::vector<std::string> commandNames() const;
    // The parameters, as JSON, of each sending of that command.
    std::vector<std::string> sent(std::string_view command) const;
    void forgetCommands() { commands_.clear(); }

private:
    struct World;
    struct Client;

    void launch();
    void walkThroughLogin();
    void watchApp();
    void tickClient();
    Node* match(std::string_view path);

    DriverOptions options_;
    std::shared_ptr<World> world_;
    std::string account_;
    std::vector<std::pair<std::string, std::string>> pendingSettings_;
    std::vector<server::LoggedCommand> commands_;
    std::vector<std::string> toasts_;
    std::vector<std::string> errors_;
    std::unique_ptr<TemporaryFolder> temporaryData_;
    std::unique_ptr<Client> client_;
    bool awaitsReplies_ = true;
    double secondsServingScript_ = 0;
};

// The processor time of the calling thread.
double threadSeconds();

} // namespace kestrel
