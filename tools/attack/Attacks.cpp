#include "tools/attack/Attacks.h"

#include "core/Value.h"
#include "engine/io/HttpClient.h"
#include "tests/server/BareSocket.h"
#include "tests/server/Crowd.h"
#include "tests/server/RawHttp.h"

#include <fmt/format.h>

#include <thread>

namespace kestrel::attack {
namespace {

using namespace std::chrono_literals;
using server::BareSocket;

constexpr auto betweenTrickles = 100ms;

void flood(Front& front, const std::string& bytes) {
    while (!front.stop) {
        BareSocket socket(front.port);
        socket.send(bytes);
        socket.drainUntilClosed(server::longestWait);
    }
}

void endlessHeaders(Front& front) {
    const std::string chunk = "X-More: " + std::string(64 << 10, 'a') + "\r\n";
    while (!front.stop) {
        BareSocket socket(front.port);
        socket.send("GET / HTTP/1.1\r\n");
        while (!front.stop && socket.send(chunk))
            ++front.tally;
    }
}

// Lines sent while the connection stayed open.
void garbage(Front& front) {
    BareSocket socket(front.port);
    while (!front.stop && socket.send("GARBAGE\r\n\r\n") && !socket.drainUntilClosed(1ms))
        ++front.tally;
}

void trickleBody(Front& front) {
    const std::string headers =
        fmt::format("POST /game HTTP/1.1\r\nHost: {}\r\nContent-Length: 60000\r\n\r\n", front.host);
    while (!front.stop) {
        BareSocket socket(front.port);
        bool open = socket.send(headers);
        while (!front.stop && open) {
            std::this_thread::sleep_for(betweenTrickles);
            open = socket.send("a");
        }
        front.tally += !open;
    }
}

// Honest, but forty at once: counts the requests that were not answered.
void crowd(Front& front) {
    const std::string request = server::rawGet(front.host, "/r27/serverconfig.php?func=serverlist&ver=1.2.0",
                                               "Connection: close\r\n");
    while (!front.stop) {
        BareSocket socket(front.port);
        front.tally += !socket.send(request) ||
                       !socket.readUntilClosed(server::longestWait).value_or("").starts_with("HTTP/1.1 200");
    }
}

// Each peer a new player on a machine of his own.
void signInRush(Front& front) {
    const std::string form = signInForm(fmt::format("Rusher {}", front.peer), "password");
    while (!front.stop)
        front.tally += command(front.port, front.host, form, "", front.peer).starts_with("[1");
}

void guess(Front& front) {
    for (long attempt = 0; !front.stop; ++attempt)
        front.tally +=
            command(front.port, front.host, signInForm(front.account, fmt::format("guess {}", attempt)))
                .find("Wrong password") != std::string::npos;
}

void registerMany(Front& front) {
    for (long account = 0; !front.stop; ++account)
        front.tally += command(front.port, front.host,
                               signInForm(fmt::format("Sybil {} {}", fmt::ptr(&front), account), "password"))
                           .starts_with("[1");
}

void foreignPage(Front& front) {
    for (long account = 0; !front.stop; ++account)
        front.tally +=
            command(front.port, "evil.example", signInForm(fmt::format("Page {}", account), "password"),
                    "Origin: http://evil.example\r\n")
                .starts_with("[1");
}

// The attacker's own player, signed in, asks the same commands again and again.
void repeat(Front& front, const std::vector<server::CrowdCommand>& commands) {
    const Value character = Value::parse(
        command(front.port, front.host, signInForm(front.account, "password"), "", front.peer))[3][1];
    const std::string key =
        fmt::format("cmd=c&ver=1.2.0&uid={}&uidkey={}", character[1].text(), character[2].text());
    for (std::size_t sent = 0; !front.stop; ++sent) {
        const server::CrowdCommand& asked = commands.at(sent % commands.size());
        const std::string form =
            fmt::format("{}&func={}&param={}", key, asked.name, urlEncode(asked.parameters));
        front.tally += command(front.port, front.host, form, "", front.peer).starts_with("[1");
    }
}

// Each with a name of its own, four letters long.
std::string distinctFields(int count) {
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string form;
    for (int field = 0; field < count; ++field) {
        if (field > 0)
            form += '&';
        for (int rest = field, letter = 0; letter < 4; ++letter, rest /= static_cast<int>(letters.size()))
            form += letters[static_cast<std::size_t>(rest) % letters.size()];
    }
    return form;
}

} // namespace

std::string signInForm(const std::string& account, const std::string& password) {
    return "cmd=g&ver=1.2.0&func=loginAccountZr&param=" +
           urlEncode(fmt::format(R"(["local","{}","{}",1])", account, password));
}

std::string command(int port, const std::string& host, const std::string& form, const std::string& extra,
                    int peer) {
    BareSocket socket(port, 0, peer);
    socket.send(server::rawPost(host, form, extra + "Connection: close\r\n"));
    const std::string reply = socket.readUntilClosed(server::longestWait).value_or("");
    const std::size_t body = reply.find("\r\n\r\n");
    if (!reply.starts_with("HTTP/1.1 200") || body == std::string::npos)
        return "";
    // The envelope's payload.
    const std::string envelope = reply.substr(body + 4);
    return envelope.starts_with("[1,") ? envelope.substr(3, envelope.size() - 4) : envelope;
}

std::vector<Attack> allAttacks() {
    const std::string fields = distinctFields(800'000);
    return {
        {"none", "-", 0, [](Front&) {}},
        {"forms of 800,000 fields x12", "-", 12,
         [fields](Front& front) { flood(front, server::rawPost(front.host, fields)); }},
        {"endless headers x4", "64-KiB chunks sent", 4, endlessHeaders},
        {"garbage on one connection x4", "lines sent before closing", 4, garbage},
        {"trickled bodies x60", "trickles closed", 60, trickleBody},
        {"trickled bodies x300", "trickles closed", 300, trickleBody},
        {"honest crowd x40", "requests lost", 40, crowd},
        {"sign-ins x40", "signed in", 40, signInRush},
        {"wrong passwords x1", "passwords tried", 1, guess},
        {"registrations x1", "accounts made", 1, registerMany},
        {"foreign page x1", "accounts made", 1, foreignPage},
        {"lists of the whole realm x4", "lists answered", 4,
         [](Front& front) { repeat(front, server::listsOfTheRealm()); }},
        {"mails to a computer friend x1", "mails sent", 1,
         [](Front& front) {
             repeat(front,
                    {{"mailToFriend", fmt::format(R"([{}, "hello"])", server::computerFriendOfTheAttacker)}});
         }},
    };
}

} // namespace kestrel::attack
