// Runs a practice server program under each attack in turn, in a realm of a crowd of players with its clubs,
// countries and events alive, and prints what an honest player of those pages meanwhile sees and what the
// server's memory does.
#include "core/Value.h"
#include "engine/base/Clock.h"
#include "engine/io/HttpClient.h"
#include "tests/processes/Process.h"
#include "tests/server/Crowd.h"
#include "tests/server/RawHttp.h"
#include "tools/attack/Attacks.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

using namespace kestrel;
using namespace std::chrono_literals;

namespace {

constexpr auto attackLength = 4s;
constexpr auto settling = 1s;
constexpr auto betweenHonestCommands = 20ms;
constexpr int defaultCrowd = 300;

double residentMiB(int processId) {
    std::ifstream status(fmt::format("/proc/{}/status", processId));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

std::string formOf(const std::string& key, const server::CrowdCommand& command) {
    return fmt::format("{}&func={}&param={}", key, command.name, urlEncode(command.parameters));
}

double medianOf(std::vector<double> milliseconds) {
    if (milliseconds.empty())
        return 0;
    std::ranges::nth_element(milliseconds, milliseconds.begin() + milliseconds.size() / 2);
    return milliseconds[milliseconds.size() / 2];
}

// What the honest player saw of each of his commands.
struct Honest {
    std::map<std::string, std::vector<double>> milliseconds;
    int answered = 0;
    int failed = 0;

    double median() const {
        std::vector<double> all;
        for (const auto& [name, times] : milliseconds)
            all.insert(all.end(), times.begin(), times.end());
        return medianOf(all);
    }

    std::pair<std::string, double> slowest() const {
        std::pair<std::string, double> slowest{"-", 0};
        for (const auto& [name, times] : milliseconds)
            if (const double its = medianOf(times); its > slowest.second)
                slowest = {name, its};
        return slowest;
    }
};

// The key part of a command form, once signed in.
std::string honestKey(int port, const std::string& host) {
    const std::string reply =
        attack::command(port, host, attack::signInForm(server::honestAccount, "password"));
    const Value character = Value::parse(reply)[3][1];
    return fmt::format("cmd=c&ver=1.2.0&uid={}&uidkey={}", character[1].text(), character[2].text());
}

// Asks the commands of the client's pages in turn, as the client does, over a connection that it keeps. A
// refusal is an answer too.
void playHonestly(int port, const std::string& key, const std::atomic<bool>& stop, Honest& honest) {
    const auto http = makeHttpClient();
    const std::string url = fmt::format("http://127.0.0.1:{}/game", port);
    const std::vector<server::CrowdCommand> commands = server::honestCommands();
    for (std::size_t sent = 0; !stop; ++sent) {
        const server::CrowdCommand& command = commands.at(sent % commands.size());
        bool answered = false;
        const auto start = std::chrono::steady_clock::now();
        http->post(url, formOf(key, command), [&answered](const HttpResult& result) {
            answered = result.status == 200 && result.body.starts_with("[1,[");
        });
        http->waitUntilIdle(std::chrono::duration<double>(server::longestWait).count());
        http->poll();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        if (answered)
            honest.milliseconds[command.name].push_back(took.count());
        honest.answered += answered;
        honest.failed += !answered;
        std::this_thread::sleep_for(betweenHonestCommands);
    }
}

void run(const std::string& program, const std::filesystem::path& crowd, const attack::Attack& attack) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / fmt::format("attack-{}", getpid());
    std::filesystem::remove_all(data);
    std::filesystem::copy(crowd, data, std::filesystem::copy_options::recursive);
    {
        Process server({program, "--port", "0", "--data-dir", data.string(), "--seed", "1"});
        const std::string url = server.readLine();
        const int port = std::stoi(url.substr(url.rfind(':') + 1));
        const std::string host = fmt::format("127.0.0.1:{}", port);
        attack::command(port, host, attack::signInForm(server::attackerAccount, "password"));
        const std::string key = honestKey(port, host);
        std::this_thread::sleep_for(settling);
        const double before = residentMiB(server.id());

        std::atomic<bool> stop = false;
        std::atomic<long> tally = 0;
        Honest honest;
        std::thread honestPlayer([&] { playHonestly(port, key, stop, honest); });
        std::vector<std::thread> peers;
        for (int peer = 0; peer < attack.peers; ++peer)
            peers.emplace_back([&, peer] {
                attack::Front front{port, host, peer + 2, server::attackerAccount, stop, tally};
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
        const auto [slowest, slowestMedian] = honest.slowest();
        fmt::print("| {} | {:.1f} | {} {:.1f} | {}/{} | {:.0f} | {:.0f} | {:.0f} | {} {} |\n", attack.name,
                   honest.median(), slowest, slowestMedian, honest.answered, honest.answered + honest.failed,
                   before, peak, residentMiB(server.id()), tally.load(), attack.tallied);
        std::fflush(stdout);
        server.stop();
    }
    std::filesystem::remove_all(data);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print(stderr, "usage: attack SERVER-PROGRAM [ATTACK-NAME-PART [CROWD]]\n");
        return 2;
    }
    const int crowdSize = argc > 3 ? std::stoi(argv[3]) : defaultCrowd;
    const std::filesystem::path crowd =
        std::filesystem::temp_directory_path() / fmt::format("attack-crowd-{}", getpid());
    std::filesystem::remove_all(crowd);
    {
        const SystemClock clock;
        server::PracticeServer gathering(clock, {.dataDir = crowd, .seed = 1, .logCommands = false});
        server::gatherCrowd(gathering, crowdSize);
    }
    fmt::print("A realm of {} players beside the computer-run ones.\n\n", crowdSize);
    fmt::print("| attack | honest median ms | slowest command, median ms | honest answered | MiB before | "
               "MiB peak | MiB after | attacker |\n|---|---|---|---|---|---|---|---|\n");
    for (const attack::Attack& attack : attack::allAttacks())
        if (argc < 3 || std::string_view(attack.name).find(argv[2]) != std::string_view::npos)
            run(argv[1], crowd, attack);
    std::filesystem::remove_all(crowd);
    return 0;
}
