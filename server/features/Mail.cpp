// The player's mailbox: the list, deleting, claiming what a mail brings, and the short mail between friends,
// which computer players answer now and then.
#include "model/PlayerRecords.h"
#include "server/game/Equipment.h"
#include "server/game/Friendships.h"
#include "server/game/Mailbox.h"
#include "server/game/Population.h"
#include "server/game/Wallet.h"

#include <array>

namespace kestrel::server {
namespace {

// Serves the mailbox and the letters between friends. Deleting and claiming both begin with
// takeOwnMail, which gets the mail from takeMail or refuses, and relies on refuse not returning
// before the optional is read. A letter to a computer player may schedule a deferred action
// through doLater; answerMail later runs it and delivers a stock reply. The action's name and its
// "from" field join the two halves, so they must change together.
Mail takeOwnMail(Call& call, Whole mid) {
    std::optional<Mail> mail = takeMail(call, call.player.uid, mid);
    if (!mail)
        call.refuse("邮件不存在");
    return std::move(*mail);
}

// Chinese characters mostly take three bytes in UTF-8, so this is about 40 of them.
constexpr std::size_t longestFriendMail = 120; // bytes
constexpr auto answerAction = "computerMailAnswer";
// From one minute to half an hour: 60 to 1800.
constexpr Whole quickestAnswer = 60, slowestAnswer = 30 * 60;
constexpr double answerChance = 0.5;

// What computer players write back.
constexpr std::array answers{"收到你的信了，谢谢！", "好啊，有空一起玩。", "最近在推图，晚点再聊。"};

// The answer goes in as a plain key, whereas mailToFriend marks a player's own words with
// asWritten.
Letter fromComputerPlayer(Visit& visit, const Player& writer, const char* key) {
    return {.kind = MailKind::fromFriend,
            .text = {.key = key},
            .sender = writer.uid,
            .senderName = shownName(visit.tables, writer)};
}

Json getMail(Call& call) {
    return done(
        listOf(mailOf(call, call.player.uid), [&](const Mail& mail) { return mailRecord(call, mail); }));
}

Json delMail(Call& call, Whole mid) {
    if (takeOwnMail(call, mid).hasAttachments())
        call.refuse("请先领取邮件的奖励");
    return done();
}

Whole taken(std::map<int, Whole>& items, int itemId) {
    // A missing item is created with amount 0 and erased again, so the caller gets 0 and the map
    // holds no trace of it.
    const Whole amount = items[itemId];
    items.erase(itemId);
    return amount;
}

// [diamonds, gold, stones, 0, the other rewards]; a title mail gives its title.
Json getMailReward(Call& call, Whole mid) {
    Mail mail = takeOwnMail(call, mid);
    if (mail.kind == MailKind::title && call.tables.cfg_chenghao.contains(mail.subject))
        call.player.titles.insert(static_cast<int>(mail.subject));
    // Everything is granted here, while the map is still whole. The calls to taken below only sort
    // the reply: 50 diamonds and 2 gem bags give [50, 0, 0, 0, [the bags]].
    for (const auto& [itemId, count] : mail.items)
        grant(call, itemId, count);
    const Whole diamonds = taken(mail.items, ItemId::diamonds);
    const Whole gold = taken(mail.items, ItemId::gold);
    const Whole stones = taken(mail.items, ItemId::strengtheningStone);
    Json::Array others;
    for (const auto& [itemId, count] : mail.items)
        others.push_back(rewardEntry(itemId, count));
    for (EquipRecord& piece : mail.pieces)
        others.push_back(rewardEntry(putInBag(call, std::move(piece))));
    return done(diamonds, gold, stones, 0, others);
}

// The text as the player wrote it; an empty one may be sent.
Json mailToFriend(Call& call, Whole uid, std::string text) {
    if (text.size() > longestFriendMail)
        call.refuse("您输入的字太长了");
    if (uid == call.player.uid)
        call.refuse("不能给自己发邮件");
    // A stored player whose uid is 0 does not exist. The sign is tested first, so the store is not
    // opened for ids of 0 or below.
    if (uid <= 0 || call.store.open<Player>(uid).uid == 0)
        call.refuse("该玩家不存在");
    if (!areFriends(call, call.player.uid, uid))
        call.refuse("对方不是你的好友");
    const Whole mid = deliver(call, uid,
                              {.kind = MailKind::fromFriend,
                               .text = {.key = std::move(text), .asWritten = true},
                               .sender = call.player.uid,
                               .senderName = call.player.uname});
    // deliver answers 0 when the letter found no room.
    if (mid == 0)
        call.refuse("对方的邮箱已满");
    // One answer waits at most, however many mails he has had.
    const auto fromHim = [uid](const Json& detail) { return detail.at("from").whole() == uid; };
    // The chance is rolled last, only when the receiver is a computer player with no answer to
    // this player pending.
    if (isComputerPlayer(uid) && !isWaiting(call, answerAction, call.player.uid, fromHim) &&
        call.random.chance(answerChance))
        doLater(call, call.random.between(quickestAnswer, slowestAnswer), answerAction, call.player.uid,
                Record{{"from", uid}});
    return done();
}

void answerMail(Visit& visit, Whole uid, const Json& detail) {
    const Player& writer = visit.store.open<Player>(detail.at("from").whole());
    // The friendship is checked again because it may have ended during the wait; the answer is
    // then dropped silently.
    if (writer.uid != 0 && areFriends(visit, writer.uid, uid))
        deliver(visit, uid, fromComputerPlayer(visit, writer, visit.random.pick(answers)));
}

} // namespace

void addMailActions(DeferredActions& actions) {
    actions.add(answerAction, answerMail);
}

void addMailCommands(Commands& commands) {
    commands.add("getMail", getMail);
    commands.add("delMail", delMail);
    commands.add("getMailReward", getMailReward);
    commands.add("mailToFriend", mailToFriend);
}

} // namespace kestrel::server
