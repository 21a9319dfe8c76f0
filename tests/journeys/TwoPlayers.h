#pragma once

#include "tests/journeys/Journey.h"

// Steps that two players on one server and one clock take towards each other, and the checks that nothing
// that passes between them, or that the server pays them, is lost or credited twice.
namespace kestrel::together {

// From a screen or the town, with no dialog open.
void openMailbox(Driver& player);
// The friends' window, from the main page.
void openFriends(Driver& player);
// The asker finds the other by id and asks; the other accepts. Both end on the main page.
void befriend(Driver& asker, Driver& accepter);
// A friend's mail, as the friend's page opens it; the writer ends on the main page.
void mailFriend(Driver& writer, Driver& reader, const std::string& text);
// The reader answers the mail that holds the text from his mailbox, and closes it.
void answerMail(Driver& reader, const std::string& received, const std::string& answer);

// The mails in the server's record of the player's mailbox that say the text.
int mailsSaying(Driver& player, std::string_view text);
// Claims every reward of the mailbox, one tap each: each credits what its mail named, once.
void claimEveryMail(Driver& player);
// No delivery is in the mailbox twice: two mails of one text, moment and attachments.
void expectNoMailTwice(Driver& player);

// Through the club finder, by its id.
void joinClub(Driver& player, Whole cid);
// The club's member list names the other.
void expectClubmates(Driver& player, Driver& other);
void openEscort(Driver& player);
void closeEscort(Driver& player);
// Every finished trip, one tap each: each credits the gold that the escort named for it, once.
void collectTrips(Driver& player);
// The first target of the interception list, which names nobody of the own club.
void interceptFirst(Driver& player, const std::string& clubmate);

// The club's record on the client, once the club page is opened again, is the server's.
void expectClubInStep(Driver& player);

// Before the login, after setUpChampion(): every piece strengthened to that level.
void strengthenGear(Driver& player, int level, const std::string& account = "Ash");
// The challenger picks the defender's row of the arena and fights it. The points that change hands are
// taken from one and given to the other.
void challengeInArena(Driver& challenger, Driver& defender);

} // namespace kestrel::together
