/*
 * Drives TcpClient against a loopback listener and records its events as words in one string. Two
 * kinds of time are involved: the client's delays follow a virtual clock that moves only in
 * pass(), while pollUntil() waits in real time for the sockets. Nothing happens between polls, so
 * a test thread that waits for the client has to keep polling.
 */
#include "engine/io/TcpClient.h"

#include "tests/engine/io/Loopback.h"

#include <future>

namespace kestrel {

namespace {

class TcpClientTest : public testing::Test {
protected:
    void connect(const std::string& host, int port) {
        const auto note = [this](std::string event) {
            return [this, event] {
                // The hook runs last, since it may destroy the client and this closure with it.
                events += event + ' ';
                afterEvent();
            };
        };
        client.emplace(clock, host, port,
                       TcpClient::Events{note("connected"), note("close"), note("closed"), note("failure"),
                                         [this](std::string_view bytes) { received += bytes; }});
        client->connect();
    }

    // The virtual clock stands still meanwhile.
    void pollUntil(const std::function<bool()>& done) {
        const SystemClock real;
        for (const double start = real.steady(); !done(); std::this_thread::yield()) {
            ASSERT_LT(real.steady() - start, loopback::patience) << events;
            client->poll();
        }
    }

    void expectEvents(const std::string& expected) {
        // Waits for enough text and not for the right text, so a wrong event shows in the
        // comparison instead of using up the patience. The exchange clears the record for the next
        // call.
        pollUntil([&] { return events.size() >= expected.size(); });
        EXPECT_EQ(std::exchange(events, ""), expected);
    }

    void pass(double seconds) {
        clock.advance(seconds);
        client->poll();
        // An event in the first poll may have destroyed the client.
        if (client)
            client->poll();
    }

    VirtualClock clock;
    loopback::Listener server;
    std::optional<TcpClient> client;
    std::string events;
    std::string received;
    Callback afterEvent = [] {};
};

} // namespace

TEST_F(TcpClientTest, DeliversTheLastBytesOfALostConnectionAndReconnects) {
    server.listen();
    connect("localhost", server.port());
    // Dropped, not queued: the peer reads "hello" alone.
    client->send("too early");
    expectEvents("connected ");
    {
        // The peer closes at the end of this block, right behind its last bytes, which must still
        // be delivered before the events.
        const loopback::Socket peer = server.accept();
        client->send("hello");
        EXPECT_EQ(peer.read(), "hello");
        peer.write("goodbye");
    }
    expectEvents("close closed ");
    EXPECT_EQ(received, "goodbye");

    // The next attempt is due five seconds after the loss: 4.5 are too few, another 0.5 suffice.
    pass(4.5);
    EXPECT_FALSE(client->connected());
    pass(0.5);
    expectEvents("connected ");

    // A close that was asked for gives no "closed" and no new attempt, even after a minute.
    client->close();
    pass(60);
    expectEvents("close ");
}

TEST_F(TcpClientTest, AnAttemptFailsAfterThreeSecondsAndIsRepeatedFiveLater) {
    // No host, a port above 65,535 that would wrap to the listener's if cut to 16 bits, and a port
    // where nothing listens yet.
    const std::pair<std::string, int> unreachable[] = {
        {"", 80}, {"127.0.0.1", 65'536 + server.port()}, {"127.0.0.1", server.port()}};
    for (const auto& [host, port] : unreachable) {
        connect(host, port);
        // Even a hopeless attempt stays silent until its three seconds are over: nothing at 2.5,
        // both events at 3.
        pass(2.5);
        EXPECT_EQ(events, "");
        pass(0.5);
        expectEvents("close failure ");
    }
    server.listen();
    pass(5);
    expectEvents("connected ");
}

TEST_F(TcpClientTest, FinishesWritesThatTheSocketTookOnlyInPart) {
    server.listen();
    connect("127.0.0.1", server.port());
    expectEvents("connected ");
    // 12 MiB is more than a socket usually takes at once, so "end" has to queue behind the rest.
    const std::string large(12 << 20, 'x');
    client->send(large);
    client->send("end");

    // Reading needs another thread, because this one must poll to push the remaining bytes out.
    auto arrived = std::async(std::launch::async, [&] {
        const loopback::Socket peer = server.accept();
        std::string bytes;
        for (std::string more; !bytes.ends_with("end") && !(more = peer.read()).empty();)
            bytes += more;
        return bytes;
    });
    expectEvents("close closed ");
    EXPECT_TRUE(arrived.get() == large + "end");
}

TEST_F(TcpClientTest, AListenerMayDestroyTheClient) {
    // The first event destroys the client, so the "failure" that would follow must not come.
    afterEvent = [this] { client.reset(); };
    connect("127.0.0.1", server.port());
    pass(3);
    EXPECT_EQ(events, "close ");
}

} // namespace kestrel
