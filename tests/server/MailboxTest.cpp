#include "server/game/Mailbox.h"
#include "tests/server/TestRealm.h"

#include <sqlite3.h>

namespace kestrel::server {
namespace {

Whole send(PracticeServer& server, Letter letter) {
    Whole mid = 0;
    server.act(TestRealm::account, [&](Call& call) { mid = deliver(call, call.player.uid, letter); });
    return mid;
}

Value mailOf(PracticeServer& server, std::string_view language = "en") {
    return Value(server.ask(TestRealm::account, "getMail", {}, language))[2];
}

// Newest first.
std::vector<Whole> midsOf(const Value& mails) {
    std::vector<Whole> mids;
    for (int position = 1; position <= mails.size(); ++position)
        mids.push_back(mails[position]["mid"].whole());
    return mids;
}

TEST(Mailbox, ListsTheNewestFirstWithWhatEachKindReports) {
    TestRealm realm;
    send(realm.server, {.kind = MailKind::reward,
                        .text = {"需要人物等级达到{1}级", {"30"}},
                        .items = {{ItemId::gold, 500},
                                  {ItemId::diamonds, 20},
                                  {ItemId::strengtheningStone, 3},
                                  {ItemId::skillBook, 2},
                                  {ItemId::blessingOil, 1}}});
    send(realm.server, {.kind = MailKind::title, .subject = Title::worldBossSlain});
    realm.clock.advance(60);
    const Whole newest = send(realm.server, {.kind = MailKind::fromFriend,
                                             .text = {"{1} stays {1}", {"x"}, true},
                                             .sender = 10'002,
                                             .senderName = "Bram"});

    const Value mails = mailOf(realm.server);
    ASSERT_EQ(mails.size(), 3);
    const Value friendly = mails[1];
    EXPECT_EQ(friendly["mid"].whole(), newest);
    EXPECT_EQ(friendly["mtype"].integer(), static_cast<int>(MailKind::fromFriend));
    EXPECT_EQ(friendly["mtitle"].text(), "Bram");
    EXPECT_EQ(friendly["mcontent"].text(), "{1} stays {1}");
    EXPECT_EQ(friendly["count"].whole(), 10'002);
    EXPECT_EQ(friendly["ts"].whole(), static_cast<Whole>(realm.clock.wall()));

    EXPECT_EQ(mails[2]["count"].integer(), Title::worldBossSlain);

    const Value reward = mails[3];
    EXPECT_EQ(reward["mtype"].integer(), static_cast<int>(MailKind::reward));
    EXPECT_EQ(reward["mcontent"].text(), "Requires Lv.30.");
    EXPECT_EQ(Value(realm.server.ask(realm.account, "getMail", {}, "zh_TW"))[2][3]["mcontent"].text(),
              "需要人物等級達到30級");
    EXPECT_EQ(reward["ucoin"].whole(), 500);
    EXPECT_EQ(reward["ug"].whole(), 20);
    EXPECT_EQ(reward["us"].whole(), 3);
    EXPECT_EQ(reward["itemid"].integer(), ItemId::skillBook);
    EXPECT_EQ(reward["count"].whole(), 2);
    EXPECT_EQ(reward["items"].text(), fmt::format("{}|1", ItemId::blessingOil));
}

TEST(Mailbox, ClaimingCreditsEverythingOnceAndOnlyBareMailIsDeleted) {
    TestRealm realm;
    const Whole piece = realm.give(tables().cfg_equip.begin()->eid);
    EquipRecord attached;
    realm.server.edit(realm.account, [&](Player& player) {
        attached = player.equips.at(piece);
        player.equips.erase(piece);
    });
    const Whole rich =
        send(realm.server, {.items = {{ItemId::gold, 500}, {ItemId::diamonds, 20}, {ItemId::skillBook, 2}},
                            .pieces = {attached}});
    const Whole title = send(realm.server, {.kind = MailKind::title, .subject = Title::worldBossSlain});
    const Whole bare = send(realm.server, {.kind = MailKind::teamBattle, .subject = 4});
    const Player before = realm.player();

    EXPECT_TRUE(realm.refuses("delMail", rich));
    const Value claim = realm.ask("getMailReward", rich);
    EXPECT_EQ(claim[2].whole(), 20);
    EXPECT_EQ(claim[3].whole(), 500);
    EXPECT_EQ(claim[4].whole(), 0);
    ASSERT_EQ(claim[6].size(), 2);
    EXPECT_EQ(RewardEntry::from(claim[6][1]).itemid, ItemId::skillBook);
    EXPECT_EQ(RewardEntry::from(claim[6][2]).equip->eid, piece);
    const Player after = realm.player();
    EXPECT_EQ(after.ucoin, before.ucoin + 500);
    EXPECT_EQ(after.ug, before.ug + 20);
    EXPECT_EQ(owned(after, ItemId::skillBook), 2);
    EXPECT_TRUE(after.equips.contains(piece));
    EXPECT_TRUE(realm.refuses("getMailReward", rich));

    EXPECT_TRUE(realm.ask("getMailReward", title).succeeded());
    EXPECT_TRUE(realm.player().titles.contains(Title::worldBossSlain));
    EXPECT_TRUE(realm.ask("delMail", bare).succeeded());
    EXPECT_TRUE(realm.refuses("delMail", bare));
    EXPECT_EQ(mailOf(realm.server).size(), 0);
}

// A server whose saved games outlive it.
class SavedMailbox : public testing::Test {
protected:
    SavedMailbox() {
        restart();
        server->set(TestRealm::account, "ujob", JobId::warrior);
    }

    void restart() {
        server.reset();
        server.emplace(clock, ServerOptions{.dataDir = folder.path(), .cheapPasswordHashes = true});
    }

    // As an earlier program wrote it, while the server is down.
    void writeDocument(const std::string& kind, const std::string& key, const std::string& json) {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((folder.path() / "practice.sqlite").c_str(), &database), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, "REPLACE INTO documents VALUES (?, ?, ?)", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, kind.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, key.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 3, json.c_str(), -1, SQLITE_STATIC);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
        sqlite3_close(database);
    }

    const TemporaryFolder folder;
    VirtualClock clock;
    std::optional<PracticeServer> server;
};

TEST_F(SavedMailbox, KeepsMailAcrossARestartForAWeek) {
    const Whole older = send(*server, {.items = {{ItemId::gold, 100}}});
    clock.advance(secondsPerDay);
    const Whole newer = send(*server, {.kind = MailKind::teamBattle, .subject = 77});

    restart();
    ASSERT_EQ(mailOf(*server).size(), 2);
    EXPECT_EQ(mailOf(*server)[1]["mid"].whole(), newer);
    EXPECT_EQ(mailOf(*server)[2]["mid"].whole(), older);

    clock.advance(mailKeptSeconds - secondsPerDay);
    EXPECT_EQ(mailOf(*server).size(), 2);
    clock.advance(1);
    ASSERT_EQ(mailOf(*server).size(), 1);
    EXPECT_EQ(mailOf(*server)[1]["count"].whole(), 77);
}

TEST(Mailbox, AFullMailboxMakesRoomWithItsOldestMailThatBringsNothing) {
    const Letter notice{.text = {.key = "notice", .asWritten = true}};
    const Letter reward{.items = {{ItemId::gold, 10}}};
    struct Case {
        std::string name;
        Letter oldest;
        Whole ageOfOldest;
        // The other mails of the full mailbox.
        Letter others;
        Letter newcomer;
        // The place of the one that gives way, 0 for the oldest; none when the newcomer does.
        std::optional<std::size_t> leaving;
    };
    const std::vector<Case> cases{
        {"a notice gives way before an older reward", reward, 0, notice, notice, 1},
        {"a notice does not push out a reward", reward, 0, reward, notice, std::nullopt},
        {"a reward pushes out the oldest reward", reward, 0, reward, reward, 0},
        {"mail over a week old goes first", reward, mailKeptSeconds + 1, reward, notice, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TestRealm realm;
        std::vector<Whole> kept{send(realm.server, each.oldest)};
        realm.clock.advance(each.ageOfOldest);
        while (std::ssize(kept) < mostMailsKept)
            kept.push_back(send(realm.server, each.others));

        const Whole newcomer = send(realm.server, each.newcomer);
        EXPECT_EQ(newcomer != 0, each.leaving.has_value());
        if (each.leaving) {
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(*each.leaving));
            kept.push_back(newcomer);
        }
        std::ranges::reverse(kept);
        EXPECT_EQ(midsOf(mailOf(realm.server)), kept);
    }
}

TEST_F(SavedMailbox, ReadsThoseOfEarlierSavedGamesWhichKeptAllMailInOneDocument) {
    const Whole uid = server->player(TestRealm::account).uid;
    Mail newer{{.text = {.key = "newer", .asWritten = true}, .items = {{ItemId::gold, 30}}}};
    newer.mid = 8;
    newer.ts = static_cast<Whole>(clock.wall());
    Mail older{{.kind = MailKind::teamBattle, .subject = 4}};
    older.mid = 7;
    older.ts = newer.ts - 60;
    const std::string mailbox =
        Json(Json::Object{{"mails", Json::Array{Archive::save(newer), Archive::save(older)}}}).dump();
    server.reset();
    writeDocument("mailbox", std::to_string(uid), mailbox);
    writeDocument("counter", "mail", R"({"last":8})");

    restart();
    EXPECT_EQ(midsOf(mailOf(*server)), (std::vector<Whole>{8, 7}));
    EXPECT_EQ(mailOf(*server)[1]["mcontent"].text(), "newer");
    EXPECT_EQ(Value(server->ask(TestRealm::account, "getMailReward", {8}))[3].whole(), 30);
    const Whole newest = send(*server, {.kind = MailKind::title, .subject = Title::worldBossSlain});
    EXPECT_EQ(midsOf(mailOf(*server)), (std::vector<Whole>{newest, 7}));
}

} // namespace
} // namespace kestrel::server
