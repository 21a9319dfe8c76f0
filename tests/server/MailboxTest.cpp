#include "server/game/Mailbox.h"
#include "tests/server/TestRealm.h"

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

TEST(Mailbox, KeepsMailAcrossARestartForAWeek) {
    const TemporaryFolder folder;
    VirtualClock clock;
    std::optional<PracticeServer> server;
    const auto restart = [&] {
        server.reset();
        server.emplace(clock, ServerOptions{.dataDir = folder.path(), .cheapPasswordHashes = true});
    };
    restart();
    server->set(TestRealm::account, "ujob", JobId::warrior);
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

} // namespace
} // namespace kestrel::server
