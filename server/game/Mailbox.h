#pragma once

#include "server/frame/Call.h"

// Mail that any feature may deliver to a player, kept until it is claimed or deleted, or a week has passed,
// or a full mailbox makes room for a newer one.
namespace kestrel::server {

inline constexpr Whole mailKeptSeconds = 7 * secondsPerDay;
inline constexpr Whole mostMailsKept = 100;

// One of the server's texts, written in the reader's language when the mail is read; or a player's words.
struct MailText {
    std::string key;
    std::vector<std::string> arguments;
    bool asWritten = false;
};

struct Letter {
    MailKind kind = MailKind::reward;
    MailText text;
    // A player, or 0 for the game itself. The name is shown for a friend's message.
    Whole sender = 0;
    std::string senderName;
    // The team battle's number, or the title's id, for the kinds that report one.
    Whole subject = 0;
    // Gold, diamonds and stones are items too.
    std::map<int, Whole> items;
    std::vector<EquipRecord> pieces;

    bool hasAttachments() const { return !items.empty() || !pieces.empty(); }
    // What claiming it gives: its attachments, or a title.
    bool bringsSomething() const { return hasAttachments() || kind == MailKind::title; }
};

struct Mail : Letter {
    Whole mid = 0;
    Whole ts = 0; // when it was sent
};

void describe(Archive& field, MailText& text);
void describe(Archive& field, Mail& mail);

// Gives the new mail's id. A full mailbox drops its oldest mail that brings nothing; a mailbox full of mail
// that brings something drops the new one, if that brings nothing (and gives 0), or else its oldest.
Whole deliver(Visit& visit, Whole uid, Letter letter);
// Newest first. What is older than a week is thrown away.
std::vector<Mail> mailOf(Visit& visit, Whole uid);
// Removes the mail and gives it; nothing for an id that is none of the player's.
std::optional<Mail> takeMail(Visit& visit, Whole uid, Whole mid);

std::string writtenText(const Visit& visit, const MailText& text);
// A mail as the mailbox lists it, a computer player's name in the reader's language.
Json mailRecord(Visit& visit, const Mail& mail);

} // namespace kestrel::server
