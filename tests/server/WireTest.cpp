#include "core/NoticeText.h"
#include "engine/base/Strings.h"
#include "engine/io/HttpClient.h"
#include "tests/server/TestRealm.h"

namespace kestrel::server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Wire : public testing::Test {
protected:
    void restart() {
        server.reset();
        server.emplace(clock, ServerOptions{.dataDir = folder.path(), .cheapPasswordHashes = true});
    }
    void SetUp() override { restart(); }

    HttpResult request(const std::string& url, std::optional<std::string> form) {
        HttpResult result;
        http->send({.url = url, .form = std::move(form)},
                   [&result](HttpResult got) { result = std::move(got); });
        http->waitUntilIdle(60);
        http->poll();
        return result;
    }
    HttpResult post(const std::string& form) { return request(server->url() + "/game", form); }
    Value serverInformation() {
        return Value::parse(
            request(server->url() + "/r27/serverconfig.php?func=serverlist&ver=1.2.0", "").body);
    }

    std::string form(const std::string& command, const std::string& parameters) const {
        return fmt::format("cmd={}&ver=1.2.0&func={}&uid={}&uidkey={}&platform=local&param={}&lang={}",
                           command.starts_with("loginAccount") ? "g" : "c", command, uid, key,
                           urlEncode(parameters), language);
    }
    Value envelope(const std::string& command, const std::string& parameters = "{}") {
        return Value::parse(post(form(command, parameters)).body);
    }
    Value payload(const std::string& command, const std::string& parameters = "{}") {
        const Value reply = envelope(command, parameters);
        EXPECT_TRUE(reply.succeeded()) << command << ": " << reply.dump();
        return reply[2];
    }

    // Gives the account's first character.
    Value logIn(const std::string& name, const std::string& password = "s3cret &=+") {
        const Value character = payload("loginAccountZr", list("local", name, password, 1).dump())[3][1];
        uid = character[1].whole();
        key = character[2].text();
        return character;
    }
    void enterAs(const std::string& name) {
        logIn(name);
        payload("setUinfoZr", "[3,2]");
    }

    TemporaryFolder folder;
    VirtualClock clock;
    std::optional<PracticeServer> server;
    std::unique_ptr<HttpClient> http = makeHttpClient();
    Whole uid = 0;
    std::string key;
    std::string language = "en";
};

TEST_F(Wire, ListsItselfWithANoticeAndOffersAPackageOnlyWhenGivenOne) {
    Value information = serverInformation();
    EXPECT_EQ(ServerEntry::from(information["serverlist"][1]).url, server->url() + "/game");
    EXPECT_FALSE(parseNoticeText(information["news"].text()).empty());
    EXPECT_FALSE(information["updateZip"].present());

    const std::string zip("PK\0\xff", 4);
    server->offerPackage("1.2.1", zip);
    information = serverInformation();
    EXPECT_EQ(request(information["updateVersion"].text(), {}).body, "1.2.1");
    EXPECT_EQ(request(information["updateZip"].text(), {}).body, zip);
    EXPECT_EQ(request(server->url() + "/elsewhere", {}).status, 404);
}

TEST_F(Wire, ANewNameRegistersAndGetsThroughTheGameEntry) {
    EXPECT_TRUE(payload("loginAccount", R"(["local","ada","pw"])").succeeded());
    logIn("ada", "pw");
    const Value login = payload("login");
    EXPECT_EQ(login[3]["ujob"].dump(), R"("0")");
    EXPECT_EQ(login[3]["guide"].integer(), 1);
    EXPECT_EQ(login[4].whole(), 7 * secondsPerDay);
    EXPECT_FALSE(payload("pve", "[1]").succeeded());

    EXPECT_NE(payload("setUinfoZr", "[4,1]").integer(), 1);
    EXPECT_EQ(payload("setUinfoZr", "[3,2]").integer(), 1);
    EXPECT_NE(payload("setUinfoZr", "[1,1]").integer(), 1);
    for (const char* command : {"checkTzinf", "getBag", "changeLanguage", "getGuideInfo", "getEquip",
                                "getHorse", "getPartner", "getGiftInfoNew", "Act9Info", "getMail",
                                "friendReqlist", "getForgeInfonew", "getUinfo", "lvrefresh", "logout"})
        EXPECT_TRUE(payload(command).succeeded()) << command;

    EXPECT_EQ(payload("getBag").dump(), "[1,{},{},{}]");
    EXPECT_EQ(payload("getEquip")[2]["skill"].text(), "30101");
    EXPECT_EQ(payload("noSuchCommand").dump(), R"([0,"Not available yet"])");
}

TEST_F(Wire, ProgressSurvivesARestartAndNoSecretIsKeptInTheClear) {
    server->set("ada", "ucoin", 777);
    enterAs("ada");
    payload("addGuidestep");
    EXPECT_EQ(server->commands().front(), (LoggedCommand{"loginAccountZr", R"(["local","ada","***",1])"}));

    restart();
    const Value record = payload("getUinfo")[3];
    EXPECT_THAT((std::array{record["ucoin"].integer(), record["guide"].integer(), record["ujob"].integer()}),
                ElementsAre(777, 2, 3));
    EXPECT_FALSE(payload("loginAccount", R"(["local","ada","another"])").succeeded());
    EXPECT_FALSE(payload("loginAccountZr", R"(["phone","ada","another",1])").succeeded());

    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_THAT(readFile(file), Not(HasSubstr("s3cret")));
        EXPECT_THAT(readFile(file), Not(HasSubstr(key)));
    }
}

TEST_F(Wire, AMalformedOrForgedRequestIsAnErrorAndChangesNothing) {
    enterAs("bob");
    const std::string bobsKey = key;
    enterAs("ada");
    const Json before = Archive::save(server->player("ada"));

    const auto withKey = [this](const char* kind, const std::string& shown) {
        return fmt::format("cmd={}&func=addGuidestep&uid={}&uidkey={}&param=%7B%7D", kind, uid, shown);
    };
    for (const std::string& body :
         {std::string(), std::string("\xff%%%&&=="), withKey("c", ""), withKey("c", bobsKey),
          withKey("g", key), withKey("x", key), form("pve", "{}"), form("pve", "[1"), form("pve", "7"),
          form("pve", R"(["one"])"), form("pve", "[1.5]"), form("pve", "[1e300]"),
          form("pve", "[4294967297]"), form("pve", "[[1]]"), form("pve", std::string(20'000, '[')),
          form("setAutoSell", R"(["1,x",1,1])")})
        EXPECT_EQ(Value::parse(post(body).body).status(), 0) << body.substr(0, 200);
    EXPECT_EQ(Archive::save(server->player("ada")), before);
}

TEST_F(Wire, TakesALongErrorReportFromSomeoneWhoIsNotLoggedIn) {
    EXPECT_EQ(payload("logreport", list(std::string(50'000, 'x')).dump()).status(), 1);
}

TEST_F(Wire, AnswersInTheLanguageOfTheRequest) {
    enterAs("ada");
    const auto enemyName = [](const Value& fight) { return fight[2]["log"][2][2][1]["name"].text(); };
    const auto idleFight = [&] {
        clock.advance(60);
        return payload("pve", "[1]");
    };
    const auto withoutKey = [&] {
        const std::string shownKey = std::exchange(key, "");
        const Value refused = envelope("pve", "[1]");
        key = shownKey;
        return refused.message();
    };
    const std::pair<const char*, std::function<std::string()>> texts[] = {
        {"a refusal", [&] { return payload("pvb", "[9]").message(); }},
        {"a monster", [&] { return enemyName(idleFight()); }},
        {"a boss", [&] { return enemyName(payload("pvb", "[1]")); }},
        {"a lost session", withoutKey},
    };
    for (const char* asked : {"en", "zh_TW"}) {
        language = asked;
        for (const auto& [what, text] : texts)
            EXPECT_EQ(containsChinese(text()), language == "zh_TW") << what << " in " << language;
    }
    EXPECT_THAT(payload("pvb", "[9]").message(), HasSubstr("挑戰"));
}

TEST_F(Wire, TheNoticeNamesNoLanguageSoItHoldsBoth) {
    std::string english;
    std::string chinese;
    for (const NoticeRun& run : parseNoticeText(serverInformation()["news"].text()))
        (containsChinese(run.text) ? chinese : english) += run.text;
    EXPECT_THAT(english, HasSubstr("Welcome to Kestrelfall!"));
    EXPECT_THAT(chinese, HasSubstr("歡迎來到Kestrelfall！"));
    EXPECT_THAT(chinese, HasSubstr("帳號"));
}

TEST_F(Wire, ASocialAccountLeadsBackToItsOwnerOnlyWithItsToken) {
    enterAs("ada");
    const Whole ada = uid;
    EXPECT_TRUE(payload("bindFacebook", R"(["1234","abcd"])").succeeded());
    EXPECT_EQ(logIn("ada")[4].text(), "1234");

    enterAs("bob");
    EXPECT_FALSE(payload("bindFacebook", R"(["1234","guess"])")[3].present());
    const Value offered = payload("bindFacebook", R"(["1234","abcd"])")[3][1];
    uid = offered[1].whole();
    key = offered[2].text();
    EXPECT_EQ(payload("login")[3]["uid"].whole(), ada);

    payload("unbindFacebook");
    logIn("bob");
    EXPECT_TRUE(payload("bindFacebook", R"(["1234","other"])").succeeded());
}

TEST_F(Wire, APaidOrderIsCreditedOnce) {
    enterAs("ada");
    const Whole before = server->player("ada").ug;
    const std::string order = payload("getTradeCodeNew", R"(["appstore",0,9.99,0])")[2].text() + "_1";
    server->confirmPayment(order);
    server->confirmPayment(order);
    EXPECT_EQ(server->player("ada").ug, before + 650);
    EXPECT_EQ(server->player("ada").vip, 2);
    EXPECT_THROW(server->confirmPayment("99_1"), Error);
}

TEST_F(Wire, StagesAnOutageADelayAndABrokenReply) {
    enterAs("ada");
    server->goDown();
    EXPECT_TRUE(post(form("getUinfo", "{}")).networkFailure());
    server->comeBack();

    server->answerNext("addGuidestep", "<html>");
    EXPECT_EQ(post(form("addGuidestep", "{}")).body, "<html>");
    EXPECT_EQ(server->player("ada").guide, 1);

    server->holdReplies();
    http->post(server->url() + "/game", form("addGuidestep", "{}"), [](const HttpResult&) {});
    EXPECT_FALSE(http->waitUntilIdle(0.05));
    server->releaseReplies();
    EXPECT_EQ(payload("getUinfo")[3]["guide"].integer(), 2);
}

TEST_F(Wire, WillNotShareItsPort) {
    EXPECT_THROW(PracticeServer(clock, {.port = server->port()}), Error);
}

} // namespace
} // namespace kestrel::server
