/*
 * Sends requests to small servers on the same machine and checks how the client reports replies
 * and failures. The server echoes what it receives, except on a few paths that redirect, fail or
 * hang up. Completions run only inside a poll, so the tests first wait until the transfers are
 * done and then poll.
 */
#include "engine/io/HttpClient.h"

#include "engine/base/Error.h"
#include "tests/engine/io/Loopback.h"

namespace kestrel {

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string answer(const loopback::Request& request) {
    if (request.path == "/hang-up")
        return "";
    // The redirect has a body of its own, which shows whether a client stopped here or followed
    // it.
    if (request.path == "/moved")
        return loopback::reply("moved", 302, "Location: /head\r\n");
    if (request.path == "/moved-to-file")
        return loopback::reply("", 302, "Location: file:///etc/passwd\r\n");
    return loopback::reply(request.path == "/head" ? request.head : request.body,
                           request.path == "/broken" ? 500 : 200);
}

class HttpClientTest : public testing::Test {
protected:
    void echo(const std::string& body) {
        client->post(server.url(), body, [this](const HttpResult& result) { heard.push_back(result.body); });
    }

    // A failed assertion leaves only this function. A fetch without a result then throws when it
    // reads the empty outcome.
    void settle() {
        ASSERT_TRUE(client->waitUntilIdle(loopback::patience));
        client->poll();
    }

    HttpResult fetch(HttpRequest request) {
        std::optional<HttpResult> outcome;
        client->send(std::move(request), [&](HttpResult result) { outcome = std::move(result); });
        settle();
        return outcome.value();
    }

    // The server and the counter are declared before the client, so they are still there while it
    // is destroyed.
    loopback::HttpServer server{answer};
    std::atomic<int> wakeUps = 0;
    std::unique_ptr<HttpClient> client = makeHttpClient();
    std::vector<std::string> heard;
};

} // namespace

TEST_F(HttpClientTest, CompletesInOrderOverOneConnectionAndOnlyFromPoll) {
    client->setWakeUp([this] { ++wakeUps; });
    // Covers a large body, an empty one and one with a zero byte inside, whose length must be
    // given.
    std::vector<std::string> sent = {std::string(300'000, 'x'), "", std::string("a\0b", 3)};
    for (int number = 0; number < 200; ++number)
        sent.push_back(std::to_string(number));
    for (const std::string& body : sent)
        echo(body);

    ASSERT_TRUE(client->waitUntilIdle(loopback::patience));
    // All transfers are over, but the client counts as busy until their completions have run.
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(client->busy());
    EXPECT_EQ(wakeUps, std::ssize(sent));
    client->poll();
    EXPECT_TRUE(heard == sent);
    EXPECT_FALSE(client->busy());
    EXPECT_EQ(server.connections, 1);
}

TEST_F(HttpClientTest, AnyStatusIsAReplyAndOnlyAGetIsRedirected) {
    const HttpResult broken = fetch({server.url("/broken"), "why"});
    EXPECT_FALSE(broken.networkFailure());
    EXPECT_EQ(broken.status, 500);
    EXPECT_EQ(broken.body, "why");
    // An empty form still makes a POST, while leaving the form out, as in the last line, makes a
    // GET.
    EXPECT_THAT(fetch({server.url("/head"), ""}).body, HasSubstr("application/x-www-form-urlencoded"));
    EXPECT_EQ(fetch({server.url("/moved"), ""}).body, "moved");
    EXPECT_THAT(fetch({server.url("/moved")}).body, HasSubstr("GET /head"));
}

TEST_F(HttpClientTest, NetworkFailuresAreDistinct) {
    // This listener never listens, so connections are refused. The other one accepts them but
    // sends nothing, so its request has to time out.
    const loopback::Listener refusing;
    const loopback::Listener silent;
    silent.listen();
    const HttpRequest requests[] = {
        {.url = refusing.url()},
        {.url = silent.url(), .totalSeconds = 0.05},
        {.url = server.url(), .form = "eleven long", .largestReply = 10},
        {.url = server.url("/moved-to-file")},
        {.url = "file:///etc/passwd"},
        {.url = ""},
    };
    for (const HttpRequest& request : requests) {
        const HttpResult result = fetch(request);
        EXPECT_TRUE(result.networkFailure()) << request.url;
        EXPECT_EQ(result.body, "");
    }
    EXPECT_EQ(fetch({server.url(), "fine"}).body, "fine");
}

TEST_F(HttpClientTest, APostIsNotRepeatedWhenAReusedConnectionDies) {
    // Leaves an open connection for the next request to reuse. A count of two then proves that the
    // second was sent once.
    fetch({server.url(), "warm"});
    EXPECT_TRUE(fetch({server.url("/hang-up"), "buy"}).networkFailure());
    EXPECT_EQ(server.requests, 2);
}

TEST_F(HttpClientTest, ACompletionMayThrowSendOrDrop) {
    client->post(server.url(), "", [](const HttpResult&) { throw Error("Faulty handler"); });
    echo("after the throw");
    client->post(server.url(), "", [this](const HttpResult&) {
        client->dropPending();
        echo("after the drop");
    });
    echo("dropped");

    // The error passes out of the poll. The completions after it are kept for the next one, where
    // the drop removes "dropped" but not what is sent afterwards.
    EXPECT_THROW(settle(), Error);
    settle();
    EXPECT_THAT(heard, testing::Contains("after the throw"));
    settle();
    EXPECT_THAT(heard, ElementsAre("after the throw", "after the drop"));
}

TEST_F(HttpClientTest, DestructionDoesNotWaitForAServerThatNeverAnswers) {
    const loopback::Listener silent;
    silent.listen();
    client->send({.url = silent.url(), .totalSeconds = 0}, [](const HttpResult&) { ADD_FAILURE(); });
    echo("queued");
    // Reading the request proves that it is under way, with the second one waiting behind it, when
    // the client is destroyed.
    const loopback::Socket peer = silent.accept();
    EXPECT_THAT(peer.read(), HasSubstr("GET"));
    EXPECT_FALSE(client->waitUntilIdle(0));

    client.reset();
    EXPECT_EQ(server.requests, 0);
}

TEST(UrlEncode, EncodesLikeAForm) {
    // A space becomes a plus sign, and the Chinese character is encoded as its three UTF-8 bytes.
    EXPECT_EQ(urlEncode("aZ9-_. &=+%[\"中\"]\n"), "aZ9-_.+%26%3D%2B%25%5B%22%E4%B8%AD%22%5D%0A");
}

} // namespace kestrel
