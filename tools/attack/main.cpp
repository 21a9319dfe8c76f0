// Runs a practice server program under each attack in turn, and prints what an honest player meanwhile sees
// and what the server's memory does.
#include "core/Value.h"
#include "engine/io/HttpClient.h"
#include "tests/processes/Process.h"
#include "tests/server/RawHttp.h"
#include "tools/attack/Attacks.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace kestrel;
using namespace std::chrono_literals;

namespace {

constexpr auto attackLength = 4s;
constexpr auto settling = 1s;
constexpr auto betweenHonestCommands = 20ms;

double residentMiB(int processId) {
    std::ifstream status(fmt::format("/proc/{}/status", processId));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

struct Honest {
    std::vector<double> milliseconds;
    int failed = 0;

    double median() {
        if (milliseconds.empty())
            return 0;
        std::ranges::nth_element(milliseconds, milliseconds.begin() + milliseconds.size() / 2);
        return milliseconds[milliseconds.size() / 2];
    }
};

// The command that asks for the player's record, once signed in.
std::string honestCommand(int port, const std::string& host) {
    const std::string reply = attack::command(port, host, attack::signInForm("Honest", "password"));
    const Value character = Value::parse(reply)[3][1];
    return fmt::format("cmd=c&ver=1.2.0&func=getUinfo&uid={}&uidkey={}&param={{}}", character[1].text(),
                       character[2].text());
}

// Asks for its player's record now and then, as the client does, over a connection that it keeps.
void playHonestly(int port, const std::string& form, const std::atomic<bool>& stop, Honest& honest) {
    const auto http = makeHttpClient();
    const std::string url = fmt::format("http://127.0.0.1:{}/game", port);
    while (!stop) {
        bool answered = false;
        const auto start = std::chrono::steady_clock::now();
        http->post(url, form, [&answered](const HttpResult& result) {
            answered = result.status == 200 && result.body.starts_with("[1,[1");
        });
        http->waitUntilIdle(std::chrono::duration<double>(server::longestWait).count());
        http->poll();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        if (answered)
            honest.milliseconds.push_back(took.count());
        honest.failed += !answered;
        std::this_thread::sleep_for(betweenHonestCommands);
    }
}

void run(const std::string& program, const attack::Attack& attack) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / fmt::format("attack-{}", getpid());
    std::filesystem::remove_all(data);
    {
        Process server({program, "--port", "0", "--data-dir", data.string(), "--seed", "1"});
        const std::string url = server.readLine();
        const int port = std::stoi(url.substr(url.rfind(':') + 1));
        const std::string host = fmt::format("127.0.0.1:{}", port);
        attack::command(port, host, attack::signInForm("Rushed", "password"));
        const std::string honestForm = honestCommand(port, host);
        std::this_thread::sleep_for(settling);
        const double before = residentMiB(server.id());

        std::atomic<bool> stop = false;
        std::atomic<long> tally = 0;
        Honest honest;
        std::thread honestPlayer([&] { playHonestly(port, honestForm, stop, honest); });
        std::vector<std::thread> peers;
        for (int peer = 0; peer < attack.peers; ++peer)
            peers.emplace_back([&, peer] {
                attack::Front front{port, host, peer + 2, "Rushed", stop, tally};
                try {
                    attack.peer(front);
                } catch (const std::exception&) {
                }
            });
        double peak = before;
        for (auto end = std::chrono::steady_clock::now() + attackLength;
             std::chrono::steady_clock::now() < end;) {
            std::this_thread::sleep_for(100ms);
            peak = std::max(peak, residentMiB(server.id()));
        }
        stop = true;
        for (std::thread& peer : peers)
            peer.join();
        honestPlayer.join();
        std::this_thread::sleep_for(settling);
        fmt::print("| {} | {:.1f} | {}/{} | {:.0f} | {:.0f} | {:.0f} | {} {} |\n", attack.name,
                   honest.median(), honest.milliseconds.size(), honest.milliseconds.size() + honest.failed,
                   before, peak, residentMiB(server.id()), tally.load(), attack.tallied);
        std::fflush(stdout);
        server.stop();
    }
    std::filesystem::remove_all(data);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print(stderr, "usage: attack SERVER-PROGRAM [ATTACK-NAME-PART]\n");
        return 2;
    }
    fmt::print(
        "| attack | honest median ms | honest answered | MiB before | MiB peak | MiB after | attacker |\n|---|---|---|---|---|---|---|\n");
    for (const attack::Attack& attack : attack::allAttacks())
        if (argc < 3 || std::string_view(attack.name).find(argv[2]) != std::string_view::npos)
            run(argv[1], attack);
    return 0;
}
