/*
 * Runs a practice server in a forked child, joined to its owner by a socket pair and a clock in
 * shared memory. The child first sends its URL; after that, each message from the owner is a chat
 * frame, which the child answers once it has passed it on. Closing the owner's end stops the
 * child.
 */
#include "tools/soak/DistantServer.h"

#include "engine/base/Error.h"
#include "model/CountryRules.h"
#include "model/Model.h"
#include "server/chat/ChatServer.h"
#include "server/game/Countries.h"
#include "tools/drive/Driver.h"

#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kestrel {
namespace {

// A commoner of Chu, one of the eight.
constexpr int veteransCountry = 2;
// Friday at 22:00 UTC: a day from then holds the country week's busiest hours, the generals' challenge and
// the huns' raid among them.
constexpr double soakBegins = VirtualClock::defaultStart + 4 * 86'400 + 10 * 3'600;

std::shared_ptr<VirtualClock> clockSharedWithChildren() {
    // A shared mapping stays the same memory after a fork; in ordinary memory each process would
    // go on with a clock of its own. So it must exist before the fork.
    void* const memory =
        mmap(nullptr, sizeof(VirtualClock), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw Error("Cannot share the clock");
    return {new (memory) VirtualClock(soakBegins), [](VirtualClock* clock) { munmap(clock, sizeof *clock); }};
}

void tell(int link, std::string_view message) {
    // With MSG_NOSIGNAL a closed link is an error to report; without it, SIGPIPE would end the
    // process.
    if (send(link, message.data(), message.size(), MSG_NOSIGNAL) < 0)
        throw Error("The other process is gone");
}

// Empty once the other end has closed.
std::string hear(int link) {
    // The packet socket keeps messages apart but drops what exceeds the buffer, so none may be
    // longer. An empty message would pass for a closed link.
    constexpr std::size_t longestMessage = 4096;
    std::array<char, longestMessage> message{};
    const ssize_t length = recv(link, message.data(), message.size(), 0);
    return {message.data(), static_cast<std::size_t>(std::max<ssize_t>(length, 0))};
}

int serve(const Clock& clock, int link) try {
    server::PracticeServer server(clock, {.cheapPasswordHashes = true, .logCommands = false});
    addVeteran(server);
    tell(link, server.url());
    for (std::string bytes = hear(link); !bytes.empty(); bytes = hear(link)) {
        server.chat().sendToAll(bytes);
        tell(link, "sent");
    }
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "soak: {}\n", failure.what());
    return EXIT_FAILURE;
}

} // namespace

void addVeteran(server::PracticeServer& server) {
    // Past the tutorial and the last feature prompt, whose pointing hand would move on every screen.
    const std::vector<std::pair<std::string, Whole>> values{
        {"guide", 4}, {"guideIndex", 7}, {"ujob", JobId::warrior},
        {"ulv", 32},  {"umid", 24},      {"gear", Quality::orange}};
    for (const auto& [key, value] : values)
        server.set(veteran, key, value);
    markTipsAsSeen(server, veteran);
    server.act(veteran, [](server::Call& call) {
        server::Countries& countries = server::countriesOf(call);
        server::enterCountry(call, countries, countries.byIndex.at(veteransCountry), call.player.uid,
                             CountryPost::commoner);
    });
}

DistantServer::DistantServer() : clock_(clockSharedWithChildren()) {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends.data()) != 0 || (process_ = fork()) < 0)
        throw Error("Cannot start the server's process");
    if (process_ == 0) {
        // If the child kept this copy, it would not notice the owner closing the link, and the
        // destructor would wait forever.
        close(ends[0]);
        // Skips the exit handlers and stream buffers that the child has copied from its parent.
        _exit(serve(*clock_, ends[1]));
    }
    // Only without this copy does hear() come back empty when the child dies before sending its
    // URL.
    close(ends[1]);
    link_ = ends[0];
    url_ = hear(link_);
    if (url_.empty())
        throw Error("The server did not start");
}

DistantServer::~DistantServer() {
    // Must come before the wait, as it is what ends the loop in serve().
    close(link_);
    waitpid(process_, nullptr, 0);
}

void DistantServer::sendToChat(const std::string& bytes) const {
    tell(link_, bytes);
    // Takes the one answer that serve() gives to each message, so that none is left over for the
    // next call.
    hear(link_);
}

} // namespace kestrel
