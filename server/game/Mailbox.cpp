#include "server/game/Mailbox.h"

#include "model/PlayerRecords.h"
#include "server/game/Population.h"

#include <algorithm>

namespace kestrel::server {
namespace {

struct Mailbox {
    static constexpr auto kind = "mailbox";
    std::vector<Mail> mails; // newest first
};

void describe(Archive& field, Mailbox& mailbox) {
    field("mails", mailbox.mails);
}

std::vector<Mail>& mailsOf(Visit& visit, Whole uid) {
    auto& mails = visit.store.open<Mailbox>(uid).mails;
    std::erase_if(mails, [&](const Mail& mail) { return visit.now - mail.ts > mailKeptSeconds; });
    return mails;
}

// What the three wallet fields do not hold: the first in `itemid` and `count`, the rest as "id|count,...".
struct OtherItems {
    int itemid = 0;
    Whole count = 0;
    std::string rest;
};

OtherItems otherItems(const Mail& mail) {
    std::map<int, Whole> others = mail.items;
    for (const int inWallet : {ItemId::gold, ItemId::diamonds, ItemId::strengtheningStone})
        others.erase(inWallet);
    if (!mail.pieces.empty())
        others[ItemId::equipment] += std::ssize(mail.pieces);
    OtherItems written;
    for (const auto& [itemid, count] : others) {
        if (written.itemid == 0) {
            written = {itemid, count, ""};
            continue;
        }
        written.rest += fmt::format("{}{}|{}", written.rest.empty() ? "" : ",", itemid, count);
    }
    return written;
}

Whole countOf(const Mail& mail, const OtherItems& others) {
    switch (mail.kind) {
    case MailKind::reward:
        return others.count;
    case MailKind::teamBattle:
    case MailKind::title:
        return mail.subject;
    case MailKind::fromFriend:
        return mail.sender;
    default:
        return 0;
    }
}

Whole attached(const Mail& mail, int itemId) {
    const auto found = mail.items.find(itemId);
    return found == mail.items.end() ? 0 : found->second;
}

} // namespace

void describe(Archive& field, MailText& text) {
    field("key", text.key);
    field("arguments", text.arguments);
    field("asWritten", text.asWritten);
}

void describe(Archive& field, Mail& mail) {
    field("mid", mail.mid);
    field("ts", mail.ts);
    field("kind", mail.kind);
    field("text", mail.text);
    field("sender", mail.sender);
    field("senderName", mail.senderName);
    field("subject", mail.subject);
    field("items", mail.items);
    field("pieces", mail.pieces);
}

Whole deliver(Visit& visit, Whole uid, Letter letter) {
    Mail mail;
    static_cast<Letter&>(mail) = std::move(letter);
    mail.mid = visit.store.nextNumber("mail");
    mail.ts = visit.now;
    auto& mails = mailsOf(visit, uid);
    mails.insert(mails.begin(), std::move(mail));
    return mails.front().mid;
}

const std::vector<Mail>& mailOf(Visit& visit, Whole uid) {
    return mailsOf(visit, uid);
}

std::optional<Mail> takeMail(Visit& visit, Whole uid, Whole mid) {
    auto& mails = mailsOf(visit, uid);
    const auto found = std::ranges::find(mails, mid, &Mail::mid);
    if (found == mails.end())
        return std::nullopt;
    Mail taken = std::move(*found);
    mails.erase(found);
    return taken;
}

std::string writtenText(const Visit& visit, const MailText& text) {
    if (text.asWritten)
        return text.key;
    const std::vector<Lang::Argument> arguments(text.arguments.begin(), text.arguments.end());
    return Lang::fill(visit.content.translate(text.key), arguments);
}

// A computer player's answer may be written while another player is served, in his language.
std::string senderNameOf(Visit& visit, const Mail& mail) {
    if (mail.kind != MailKind::fromFriend || !isComputerPlayer(mail.sender))
        return mail.senderName;
    return shownName(visit.tables, visit.store.open<Player>(mail.sender));
}

Json mailRecord(Visit& visit, const Mail& mail) {
    const OtherItems others = otherItems(mail);
    return Record{{"mid", mail.mid},
                  {"mtype", static_cast<int>(mail.kind)},
                  {"mtitle", senderNameOf(visit, mail)},
                  {"mcontent", writtenText(visit, mail.text)},
                  {"ts", mail.ts},
                  {"ucoin", attached(mail, ItemId::gold)},
                  {"ug", attached(mail, ItemId::diamonds)},
                  {"us", attached(mail, ItemId::strengtheningStone)},
                  {"itemid", others.itemid},
                  {"count", countOf(mail, others)},
                  {"items", others.rest}};
}

} // namespace kestrel::server
