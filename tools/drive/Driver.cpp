// The driver's client, server and clock.
#include "tools/drive/Driver.h"

#include "core/Config.h"
#include "core/ErrorReporter.h"
#include "core/SetLang.h"
#include "engine/base/Error.h"
#include "model/HintGuides.h"
#include "model/User.h"
#include "server/game/Player.h"
#include "tools/drive/DriverParts.h"
#include "tools/drive/Interception.h"
#include "tools/drive/LockstepSocket.h"
#include "tools/drive/RecordingHttp.h"
#include "ui/MessageManager.h"

#include <ctime>

namespace kestrel {
namespace {

constexpr double longestReplySeconds = 40;
// One client asks a few things at once. The listener's own 64 answering threads would make every lock cost
// the thread checker 64 times more, for they all share each lock's clock.
constexpr std::size_t serversAnsweringThreads = 8;
// Lets a pressed button's dialog open and end its entrance.
constexpr double settleSeconds = 0.25;
constexpr double waitingFrame = 1.0 / 20;
constexpr double longWaitFrame = 1.0 / 5;
constexpr double longWait = 600;
// Hours of game time, as a week on the virtual clock passes, in frames of a second.
constexpr double hoursLongWaitFrame = 1;
constexpr double hoursLongWait = 3600;

// Adds the processor time of its scope on this thread to a sum.
class ThreadTimeAdder {
public:
    explicit ThreadTimeAdder(double& sum) : sum_(sum), began_(threadSeconds()) {}
    ~ThreadTimeAdder() { sum_ += threadSeconds() - began_; }
    ThreadTimeAdder(const ThreadTimeAdder&) = delete;
    ThreadTimeAdder& operator=(const ThreadTimeAdder&) = delete;

private:
    double& sum_;
    double began_;
};

double frameFor(double seconds) {
    if (seconds > hoursLongWait)
        return hoursLongWaitFrame;
    return seconds > longWait ? longWaitFrame : waitingFrame;
}

} // namespace

double threadSeconds() {
    constexpr double nanosecond = 1e-9;
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * nanosecond;
}

DriverInterceptor& driverInterceptor() {
    static DriverInterceptor interceptor = [](Driver&, DriverOptions&) {};
    return interceptor;
}

void markTipsAsSeen(server::PracticeServer& server, const std::string& account) {
    server.edit(account, [](server::Player& character) {
        for (auto& [type, step] : character.hints)
            step = type == "boss" ? GUIDE_BOSS_MAX_STEP : 1;
    });
}

Driver::Driver(DriverOptions options) : options_(std::move(options)), world_(std::make_shared<World>()) {
    driverInterceptor()(*this, options_);
    world_->clock = options_.clock ? options_.clock : std::make_shared<VirtualClock>();
    if (options_.app.serverListUrl.empty()) {
        const Path serverData = options_.dataDir.empty() ? Path() : options_.dataDir / "server";
        world_->server = std::make_unique<server::PracticeServer>(
            clock(), server::ServerOptions{.dataDir = serverData,
                                           .seed = options_.seed,
                                           .cheapPasswordHashes = true,
                                           .logCommands = options_.logsCommands,
                                           .greetsInChat = options_.greetsInChat,
                                           .httpLimits = {.threads = serversAnsweringThreads}});
        options_.app.serverListUrl = world_->server->url();
    }
    launch();
}

Driver::Driver(Driver& first, DriverOptions options) : options_(std::move(options)), world_(first.world_) {
    driverInterceptor()(*this, options_);
    options_.app.serverListUrl = first.options_.app.serverListUrl;
    try {
        launch();
    } catch (...) {
        std::erase(world_->players, this);
        throw;
    }
}

Driver::~Driver() {
    std::erase(world_->players, this);
}

void Driver::launch() {
    if (options_.dataDir.empty()) {
        temporaryData_ = std::make_unique<TemporaryFolder>();
        options_.dataDir = temporaryData_->path();
    }
    std::unique_ptr<HttpClient> http =
        options_.wrapHttp ? options_.wrapHttp(makeHttpClient()) : makeHttpClient();
    if (options_.logsCommands)
        http = std::make_unique<RecordingHttp>(std::move(http), commands_);
    client_ = std::make_unique<Client>(
        clock(),
        EngineOptions{.dataDirectory = options_.dataDir,
                      .seed = options_.seed,
                      .headless = true,
                      .http = std::move(http),
                      .openSocket = world_->server ? lockstepWith(server().chat(), options_.tamperChat)
                                                   : SocketOpener()});

    // Only at the first launch: after that the language is the player's to change.
    if (const std::string language = std::exchange(options_.language, {}); !language.empty())
        engine().store.set(languageKey, language);
    engine().stage.setWindowSize(options_.size);
    client_->launcher.emplace(engine(), options_.app);
    watchApp();
    world_->players.push_back(this);
    settle();
}

void Driver::relaunch(double secondsClosed) {
    std::erase(world_->players, this);
    client_.reset();
    clock().advance(secondsClosed);
    launch();
}

void Driver::watchApp() {
    game().errors.reported.connect(client_->lifetime,
                                   [this](const std::string& report, bool) { errors_.push_back(report); });
    game().messages.toasted.connect(client_->lifetime,
                                    [this](const std::string& text) { toasts_.push_back(text); });
}

Game& Driver::game() {
    return client_->launcher->app().game();
}

App& Driver::app() {
    return client_->launcher->app();
}

Engine& Driver::engine() {
    return client_->engine;
}

SilentAudio& Driver::audio() {
    return dynamic_cast<SilentAudio&>(*engine().audio);
}

VirtualClock& Driver::clock() {
    return *world_->clock;
}

server::PracticeServer& Driver::server() {
    if (!world_->server)
        throw Error("This needs the driver's own practice server");
    return *world_->server;
}

void Driver::tickClient() {
    if (client_->launcher->tick())
        watchApp();
    if (options_.playsAsRelease)
        game().config.isTest = false;
    if (!errors_.empty() && !options_.toleratesErrors)
        throw Error("An error was reported: {}", errors_.front());
    frameEnded();
}

// Replies are awaited before the clock moves, so that the server always sees the time of sending.
void Driver::frame(double seconds) {
    for (Driver* player : world_->players)
        if (player->awaitsReplies_ && !player->engine().http->waitUntilIdle(longestReplySeconds))
            throw Error("The server does not answer");
    clock().advance(seconds);
    for (Driver* player : world_->players)
        player->tickClient();
}

void Driver::wait(double seconds) {
    const double step = frameFor(seconds);
    for (double left = seconds; left > 1e-9; left -= step)
        frame(std::min(step, left));
}

void Driver::settle() {
    constexpr int mostChainedReplies = 30;
    wait(settleSeconds);
    for (int round = 0; round < mostChainedReplies && awaitsReplies_ && engine().http->busy(); ++round)
        frame();
}

void Driver::waitUntil(const std::function<bool()>& condition, std::string_view what, double mostSeconds) {
    const double deadline = clock().steady() + mostSeconds;
    while (!condition()) {
        if (clock().steady() > deadline)
            throw Error("Waited {} seconds in vain for {}. The screen says: {}", mostSeconds, what,
                        screenText());
        frame(waitingFrame);
    }
}

void Driver::waitFor(std::string_view path, double mostSeconds) {
    waitUntil([&] { return isShown(path); }, path, mostSeconds);
    settle();
}

void Driver::set(const std::string& key, const std::string& value) {
    if (world_->server && game().user.uid == 0) {
        pendingSettings_.emplace_back(key, value);
        return;
    }
    const ThreadTimeAdder serving(secondsServingScript_);
    server().set(account_, key, value);
}

Json Driver::ask(const std::string& command, const Json::Array& parameters) {
    const ThreadTimeAdder serving(secondsServingScript_);
    return server().ask(account_, command, parameters, languageType());
}

void Driver::login(const std::string& name) {
    constexpr int finishedTutorial = 4;
    constexpr int pastTheLastPrompt = 7;
    account_ = name;
    if (world_->server && options_.skipsTutorial) {
        server().set(name, "guide", finishedTutorial);
        server().set(name, "guideIndex", pastTheLastPrompt);
    }
    if (world_->server && options_.skipsTutorial && !options_.showsTips)
        markTipsAsSeen(server(), name);
    for (const auto& [key, value] : std::exchange(pendingSettings_, {}))
        server().set(name, key, value);
    walkThroughLogin();
}

std::vector<std::string> Driver::commandNames() const {
    std::vector<std::string> names;
    for (const server::LoggedCommand& command : commands_)
        names.push_back(command.name);
    return names;
}

std::vector<std::string> Driver::sent(std::string_view command) const {
    std::vector<std::string> parameters;
    for (const server::LoggedCommand& each : commands_)
        if (each.name == command)
            parameters.push_back(each.parameters);
    return parameters;
}

} // namespace kestrel
