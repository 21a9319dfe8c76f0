/*
 * Drives the command transport without a network or a real clock and checks what its host, its
 * callers and the error reporter get to see. The fixture is itself the host and writes each
 * notice, box, payload, report and failure into one list, so that their order is tested too. A
 * test sends a command, moves the timers by hand if time matters, and then completes the request
 * with a made-up result.
 */
#include "core/Command.h"

#include "core/Config.h"
#include "core/ErrorReporter.h"
#include "core/Lang.h"
#include "core/Scheduler.h"
#include "engine/base/Error.h"
#include "engine/io/HttpClient.h"
#include "engine/io/KeyValueStore.h"
#include "tests/engine/scene/StageFixture.h"

namespace kestrel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

// Nothing is answered by itself: the form and the completion of the latest request are kept until
// the test calls complete. A second send replaces both, so an earlier request then stays
// unanswered.
struct ScriptedHttp final : HttpClient {
    void send(HttpRequest request, Completion completion) override {
        form = request.form.value_or("");
        complete = std::move(completion);
    }
    void poll() override {}
    bool busy() const override { return false; }
    bool waitUntilIdle(double) override { return true; }
    void dropPending() override {}
    void setWakeUp(Callback) override {}

    std::string form;
    Completion complete;
};

// The members are built in the order they are declared and destroyed in reverse. The transport
// takes references to the client, scheduler, config and reporter, so it has to come after them.
class Transport : public StageFixture, public CommandHost {
protected:
    Transport() {
        Lang::load("en", Json::Object{});
        reporter.reported.connect(lifetime, [this](const std::string& report, bool) {
            events.emplace_back("report");
            lastReport = report;
        });
    }

    // The blank in the key shows up as a plus sign in the form, and the key is distinctive enough
    // to be looked for in reports.
    Sender sender() const override { return {"http://game", 10001, "s3cret key", "local"}; }
    Callback openLoadingBox() override {
        events.emplace_back("box");
        return [this] { events.emplace_back("box closed"); };
    }
    void showNotice(const std::string& title, const std::string&) override { events.push_back(title); }
    void showUpdateDemand(const std::string&, std::optional<std::string> page) override {
        events.push_back("update " + page.value_or("or end"));
    }

    // The failure handler is set here, so one given in the options is overwritten.
    void send(CommandOptions options = {}) {
        options.onFailure = [this] { events.emplace_back("failure"); };
        commands.sendCommand(
            "getBag", {}, [this](const Value& payload) { events.push_back(payload.dump()); }, options);
    }

    std::vector<std::string> events;
    std::string lastReport;
    ScriptedHttp http;
    KeyValueStore store;
    Config config{store, "http://list"};
    ErrorReporter reporter{config};
    Timers timers{stage};
    Scheduler scheduler{timers};
    CommandTransport commands{http, scheduler, config, reporter, *this};
    Lifetime lifetime;
};

TEST_F(Transport, WritesBothForms) {
    send();
    EXPECT_EQ(http.form,
              "cmd=c&ver=1.2.0&func=getBag&uid=10001&uidkey=s3cret+key&platform=local&param=%7B%7D&lang=en");
    // This form carries neither uid nor uidkey. The ampersand in the argument has to become %26,
    // or it would end the param field.
    commands.sendCommandG("hello", {3, "a&b"}, {});
    EXPECT_EQ(http.form, "cmd=g&ver=1.2.0&func=hello&platform=local&param=%5B3%2C%22a%26b%22%5D&lang=en");
}

TEST_F(Transport, TakesOneRoadForEachKindOfReply) {
    // The body decides before the status does: a 500 with a leading "1" succeeds, even though the
    // 1 is a string. Codes 2 and 3 both demand an update, but just the latter brings a page.
    // Whatever the notice, a reply that is no success ends in one failure.
    const std::pair<HttpResult, std::vector<std::string>> cases[] = {
        {{.status = 500, .body = R"(["1", [1, "ok"]])"}, {R"([1,"ok"])"}},
        {{.body = R"([0, "why"])"}, {"服务器错误", "failure"}},
        {{.body = R"([2, "old"])"}, {"update or end", "failure"}},
        {{.body = R"([3, "old", "http://new"])"}, {"update http://new", "failure"}},
        {{.body = R"([5, "text"])"}, {"failure"}},
        {{.body = "{}"}, {"failure"}},
        {{.body = ""}, {"empty", "failure"}},
        {{.body = "<html>"}, {"report", "failure"}},
        {{.failure = "refused"}, {"网络错误", "failure"}},
    };
    for (const auto& [result, expected] : cases) {
        send({.onServerResponseError = [this](const std::string&) { events.emplace_back("empty"); }});
        http.complete(result);
        // Taking the events out leaves the list empty for the next case.
        EXPECT_THAT(std::exchange(events, {}), ElementsAreArray(expected)) << result.body;
    }
}

TEST_F(Transport, OpensTheLoadingBoxOnlyForASlowReply) {
    send();
    // The box is due after two seconds. A reply at 1.9 must also cancel the wait, or the five
    // seconds that follow would open a box nobody closes.
    timers.advance(1.9);
    http.complete({.body = "[1, 7]"});
    timers.advance(5);
    send({.noShowLoading = true});
    timers.advance(5);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("7"));

    send();
    timers.advance(2);
    // The box is closed before the payload is handed over, so a handler that opens something of
    // its own finds it gone.
    http.complete({.body = "[1, 7]"});
    EXPECT_THAT(events, ElementsAre("box", "box closed", "7"));
}

TEST_F(Transport, ReportsAFailingHandlerOnceAndWithoutTheKey) {
    const auto fail = [](const Value&) { throw Error("lost s3cret key"); };
    // The same failure happens twice but is reported once, and the key in the error text is
    // replaced by asterisks.
    for (int time = 0; time < 2; ++time) {
        commands.sendCommand("getBag", {}, fail);
        http.complete({.body = "[1, 7]"});
    }
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("report"));
    EXPECT_THAT(lastReport, HasSubstr("1.2.0 Command send getBag error lost ***"));

    std::string given;
    // A caller with its own onError gets the text instead of the reporter, so no report is logged.
    commands.sendCommand("getEquip", {}, fail,
                         {.onError = [&](CommandError, const std::string& text) { given = text; }});
    http.complete({.body = "[1, 7]"});
    EXPECT_THAT(given, HasSubstr("Command send getEquip error"));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Transport, SchedulerCountsDownAndTheGlobalCancelEndsEverything) {
    // Three ticks count 2, 1, 0 and the end handler follows the last one. The two extra seconds
    // show that nothing ticks on.
    scheduler.scheduleGlobalWithTime([this](int left) { events.push_back(std::to_string(left)); }, 1, 3,
                                     [this] { events.emplace_back("done"); });
    for (int second = 0; second < 5; ++second)
        timers.advance(1);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("2", "1", "0", "done"));

    // The unanswered command has a loading box pending. The global cancel has to end that wait as
    // well, or "box" would appear within the five seconds.
    send();
    scheduler.scheduleUpdateGlobal([] { FAIL(); });
    scheduler.unscheduleAllGlobal();
    timers.advance(5);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(timers.count(), 0);
}

} // namespace
} // namespace kestrel
