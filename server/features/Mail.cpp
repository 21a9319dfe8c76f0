// The player's mailbox: the list, deleting, and claiming what a mail brings.
#include "server/game/Equipment.h"
#include "server/game/Mailbox.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

Mail takeOwnMail(Call& call, Whole mid) {
    std::optional<Mail> mail = takeMail(call, call.player.uid, mid);
    if (!mail)
        call.refuse("邮件不存在");
    return std::move(*mail);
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
    const Whole amount = items[itemId];
    items.erase(itemId);
    return amount;
}

// [diamonds, gold, stones, 0, the other rewards]; a title mail gives its title.
Json getMailReward(Call& call, Whole mid) {
    Mail mail = takeOwnMail(call, mid);
    if (mail.kind == MailKind::title && call.tables.cfg_chenghao.contains(mail.subject))
        call.player.titles.insert(static_cast<int>(mail.subject));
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

} // namespace

void addMailCommands(Commands& commands) {
    commands.add("getMail", getMail);
    commands.add("delMail", delMail);
    commands.add("getMailReward", getMailReward);
}

} // namespace kestrel::server
