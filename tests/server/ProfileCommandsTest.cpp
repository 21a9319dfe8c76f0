/*
 * Runs the commands by which a player shapes what others see of him and writes to them: name,
 * title, signature and mail. Each test works on its own realm, changes the player directly or by
 * command, and reads the result from the reply or the stored player. Steps within a test build on
 * one another, because prices, waiting times and friendships depend on what went before.
 */
#include "server/game/Friendships.h"
#include "server/game/Mailbox.h"
#include "tests/server/TestRealm.h"

namespace kestrel::server {
namespace {

constexpr int computerPlayer = 5;

// Replies and the lists in them count from 1, so mails[1] is the first mail.
Value mailOf(TestRealm& realm) {
    return realm.ask("getMail")[2];
}

TEST(ProfileCommands, AFreeRenameThenOneForDiamondsOnceAWeek) {
    TestRealm realm;
    realm.set("ug", 150);
    // None of these refusals may use up the free rename, which the next command still needs.
    for (const std::string name : {"", "Ash&Ember", "Thirteenchars", "Tab\tbed", "Thorne"})
        EXPECT_TRUE(realm.refuses("changeUname", name)) << name;
    EXPECT_TRUE(realm.ask("changeUname", "龙骑士阿什").succeeded());
    EXPECT_EQ(realm.player().ug, 150);
    EXPECT_FALSE(realm.player().rename);

    // Refused for the time alone, as 150 diamonds would pay for it; a week later the same name is
    // accepted for 100.
    EXPECT_TRUE(realm.refuses("changeUname", "Ember"));
    realm.clock.advance(7 * secondsPerDay);
    EXPECT_TRUE(realm.ask("changeUname", "Ember").succeeded());
    EXPECT_EQ(realm.player().uname, "Ember");
    EXPECT_EQ(realm.player().ug, 50);
    realm.clock.advance(7 * secondsPerDay);
    // The week has passed again, but the 50 diamonds left do not cover the price of 100.
    EXPECT_TRUE(realm.refuses("changeUname", "Cinder"));
}

TEST(ProfileCommands, OnlyATitleHeldCanBeWorn) {
    TestRealm realm;
    realm.server.edit(TestRealm::account, [](Player& player) {
        // 99 is held but is no known title: it must neither be listed nor be worn.
        player.titles = {Title::worldBossSlain, 99};
    });
    const Value owned = realm.ask("getAllChenghao")[2];
    ASSERT_EQ(owned.size(), 1);
    EXPECT_EQ(owned[1]["chid"].integer(), Title::worldBossSlain);
    // The last value has the held title in its low 32 bits. Cut down to an int it would pass, so
    // it must be checked at full width.
    for (const Whole unowned : {Whole{Title::veteran}, Whole{99}, Whole{1} << 32 | Title::worldBossSlain})
        EXPECT_TRUE(realm.refuses("setChenghao", unowned)) << unowned;
    EXPECT_EQ(realm.ask("setChenghao", Title::worldBossSlain)[2].integer(), Title::worldBossSlain);
    EXPECT_EQ(realm.player().nowchid, Title::worldBossSlain);
    EXPECT_EQ(realm.ask("setChenghao", 0)[2].integer(), 0);
}

TEST(ProfileCommands, ATitleEarnedIsMailedOnce) {
    TestRealm realm;
    realm.set("ulv", 29);
    realm.ask("getMail");
    // Title::veteran is earned in this step; the next level up must not mail it again.
    realm.set("ulv", 31);
    realm.set("ulv", 32);
    const Value mails = mailOf(realm);
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[1]["mtype"].integer(), static_cast<int>(MailKind::title));
    EXPECT_EQ(mails[1]["count"].integer(), Title::veteran);
    EXPECT_TRUE(realm.player().titles.contains(Title::veteran));
}

TEST(ProfileCommands, TheSignatureIsKeptAndShownOnTheCard) {
    TestRealm realm;
    EXPECT_EQ(realm.ask("getUserSig")[2].text(), "");
    EXPECT_TRUE(realm.refuses("setUserSig", "twenty-one characters"));
    // Twenty characters but 60 bytes in UTF-8, so the limit counts characters; the refused text
    // above has 21.
    EXPECT_TRUE(realm.ask("setUserSig", "先赚金币，再谈荣耀。先赚金币，再谈荣耀。").succeeded());
    EXPECT_EQ(realm.ask("getUserSig")[2].text(), "先赚金币，再谈荣耀。先赚金币，再谈荣耀。");
    EXPECT_EQ(realm.ask("getPvpDetail", realm.player().uid)[2]["sig"].text(),
              "先赚金币，再谈荣耀。先赚金币，再谈荣耀。");
}

TEST(ProfileCommands, TheServerLevelGivesMoreExperienceBelowItAndBetterDropsWellAbove) {
    TestRealm realm;
    EXPECT_EQ(realm.ask("getAverLv")[3].number(), 2);
    // His own level counts among the highest.
    realm.set("ulv", ConfigData::getMaxLv());
    const Value reply = realm.ask("getAverLv");
    // Makes sure that the player stands at least five levels above the server level, where the
    // lower experience and better drops are expected.
    ASSERT_LE(reply[2].integer() + 5, ConfigData::getMaxLv());
    EXPECT_EQ(reply[3].number(), 0.5);
    EXPECT_EQ(reply[4].number(), 1.5);
}

TEST(ProfileCommands, AMailToAComputerPlayerIsAnsweredNowAndThen) {
    TestRealm realm;
    EXPECT_TRUE(realm.refuses("mailToFriend", realm.player().uid, "to myself"));
    EXPECT_TRUE(realm.refuses("mailToFriend", 987'654, "to nobody"));
    EXPECT_TRUE(realm.refuses("mailToFriend", computerPlayer, "to a stranger"));
    realm.server.act(realm.account, [](Call& call) { befriend(call, call.player.uid, computerPlayer); });
    // Sent after the two have become friends, so only the length of 121 can be the reason for the
    // refusal.
    EXPECT_TRUE(realm.refuses("mailToFriend", computerPlayer, std::string(121, 'x')));
    // The first mail is empty, which is allowed.
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(realm.ask("mailToFriend", computerPlayer, i == 0 ? "" : "hello").succeeded());
    realm.clock.advance(3600);
    const Value answers = mailOf(realm);
    ASSERT_GT(answers.size(), 0);
    // Some mails are answered, but not all eight.
    EXPECT_LT(answers.size(), 8);
    EXPECT_EQ(answers[1]["mtype"].integer(), static_cast<int>(MailKind::fromFriend));
    EXPECT_EQ(answers[1]["count"].integer(), computerPlayer);
    EXPECT_FALSE(answers[1]["mtitle"].text().empty());

    // Answered while an English command was served, and read in Chinese: the name is the reader's.
    const Value read = Value(realm.server.ask(TestRealm::account, "getMail", {}, "zh_TW"))[2];
    const Value found = Value(realm.server.ask(TestRealm::account, "selectByUid", {computerPlayer}, "zh_TW"));
    EXPECT_EQ(read[1]["mtitle"].text(), found[2]["uname"].text());
    EXPECT_NE(read[1]["mtitle"].text(), answers[1]["mtitle"].text());
}

} // namespace
} // namespace kestrel::server
