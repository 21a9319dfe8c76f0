#include "server/game/Mailbox.h"

#include "model/PlayerRecords.h"
#include "server/game/Population.h"

#include <algorithm>
#include <array>

namespace kestrel::server {
namespace {

// What a mailbox keeps besides its mails, each of which is a document of its own, so that a new mail costs
// the same however full the mailbox is.
struct Mailbox {
    static constexpr auto kind = "mailbox";
    Whole count = 0;
    // Where saved games of before kept every mail, newest first. Moved out at the first visit.
    std::vector<Mail> mails;
};

void describe(Archive& field, Mailbox& mailbox) {
    field("count", mailbox.count);
    field("mails", mailbox.mails);
}

struct StoredMail : Mail {
    static constexpr auto kind = "mail";
};

void describe(Archive& field, StoredMail& mail) {
    describe(field, static_cast<Mail&>(mail));
}

// A player's mails lie under "uid/0/" while they bring nothing and under "uid/1/" while they do, each shelf
// in the order sent, so that the first key of a shelf is the mail that gives way first.
enum class Shelf { bringsNothing = 0, bringsSomething = 1 };
constexpr std::array shelves{Shelf::bringsNothing, Shelf::bringsSomething};

std::string mailboxKey(Whole uid) {
    return fmt::format("{}/", uid);
}

std::string shelfKey(Whole uid, Shelf shelf) {
    return fmt::format("{}{}/", mailboxKey(uid), static_cast<int>(shelf));
}

std::string mailKey(Whole uid, Shelf shelf, Whole mid) {
    return fmt::format("{}{:019}", shelfKey(uid, shelf), mid);
}

Shelf shelfOf(const Mail& mail) {
    return mail.bringsSomething() ? Shelf::bringsSomething : Shelf::bringsNothing;
}

bool hasExpired(const Visit& visit, const Mail& mail) {
    return visit.now - mail.ts > mailKeptSeconds;
}

void putAway(Visit& visit, Whole uid, Mailbox& mailbox, Mail mail) {
    const std::string key = mailKey(uid, shelfOf(mail), mail.mid);
    static_cast<Mail&>(visit.store.open<StoredMail>(key)) = std::move(mail);
    ++mailbox.count;
}

void throwAway(Visit& visit, Mailbox& mailbox, const std::string& key) {
    visit.store.erase<StoredMail>(key);
    --mailbox.count;
}

Mailbox& mailboxOf(Visit& visit, Whole uid) {
    Mailbox& mailbox = visit.store.open<Mailbox>(uid);
    for (Mail& mail : std::exchange(mailbox.mails, {}))
        if (!hasExpired(visit, mail))
            putAway(visit, uid, mailbox, std::move(mail));
    return mailbox;
}

std::optional<std::string> oldestOn(Visit& visit, Whole uid, Shelf shelf) {
    const std::vector<std::string> keys = visit.store.keys<StoredMail>(shelfKey(uid, shelf), 1);
    return keys.empty() ? std::nullopt : std::optional(keys.front());
}

void throwAwayExpired(Visit& visit, Whole uid, Mailbox& mailbox) {
    for (const Shelf shelf : shelves)
        while (const auto oldest = oldestOn(visit, uid, shelf)) {
            if (!hasExpired(visit, visit.store.open<StoredMail>(*oldest)))
                break;
            throwAway(visit, mailbox, *oldest);
        }
}

// The mail that gives way to the newcomer; none when the newcomer is the one to go.
std::optional<std::string> givesWay(Visit& visit, Whole uid, const Mail& newcomer) {
    if (const auto oldest = oldestOn(visit, uid, Shelf::bringsNothing))
        return oldest;
    if (!newcomer.bringsSomething())
        return std::nullopt;
    return oldestOn(visit, uid, Shelf::bringsSomething);
}

// False when the newcomer is the one to go.
bool makeRoom(Visit& visit, Whole uid, Mailbox& mailbox, const Mail& newcomer) {
    if (mailbox.count >= mostMailsKept)
        throwAwayExpired(visit, uid, mailbox);
    while (mailbox.count >= mostMailsKept) {
        const auto leaving = givesWay(visit, uid, newcomer);
        if (!leaving)
            return false;
        throwAway(visit, mailbox, *leaving);
    }
    return true;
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
    mail.ts = visit.now;
    Mailbox& mailbox = mailboxOf(visit, uid);
    if (!makeRoom(visit, uid, mailbox, mail))
        return 0;
    mail.mid = visit.store.nextNumber("mail");
    putAway(visit, uid, mailbox, mail);
    return mail.mid;
}

std::vector<Mail> mailOf(Visit& visit, Whole uid) {
    Mailbox& mailbox = mailboxOf(visit, uid);
    std::vector<Mail> mails;
    for (const std::string& key : visit.store.keys<StoredMail>(mailboxKey(uid))) {
        const Mail& mail = visit.store.open<StoredMail>(key);
        if (hasExpired(visit, mail))
            throwAway(visit, mailbox, key);
        else
            mails.push_back(mail);
    }
    std::ranges::sort(mails, std::greater{}, &Mail::mid);
    return mails;
}

std::optional<Mail> takeMail(Visit& visit, Whole uid, Whole mid) {
    Mailbox& mailbox = mailboxOf(visit, uid);
    for (const Shelf shelf : shelves) {
        const std::string key = mailKey(uid, shelf, mid);
        Mail mail = visit.store.open<StoredMail>(key);
        // A document never stored opens as its defaults.
        if (mail.mid == 0)
            continue;
        throwAway(visit, mailbox, key);
        return hasExpired(visit, mail) ? std::nullopt : std::optional(std::move(mail));
    }
    return std::nullopt;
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
