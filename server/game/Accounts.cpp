/*
 * Keeps accounts, characters, keys and name ownership as separate documents in the visit's store,
 * so that they are kept or undone with the rest of the transaction. An account lists its
 * characters by uid, and a character's key digests lie under that uid.
 */
#include "server/game/Accounts.h"

#include "server/game/Population.h"

#include <algorithm>

namespace kestrel::server {
namespace {

constexpr std::size_t keysKept = 8;

struct Keys {
    static constexpr auto kind = "keys";
    std::vector<std::string> digests;
};

void describe(Archive& field, Keys& keys) {
    field("digests", keys.digests);
}

// A uid of 0 means that nobody holds the name.
struct NameOwner {
    static constexpr auto kind = "name";
    Whole uid = 0;
};

void describe(Archive& field, NameOwner& owner) {
    field("uid", owner.uid);
}

} // namespace

void describe(Archive& field, Account& account) {
    field("passwordHash", account.passwordHash);
    field("characters", account.characters);
}

Account& accountNamed(Visit& visit, const std::string& name) {
    auto& account = visit.store.open<Account>(name);
    if (account.characters.empty())
        addCharacter(visit, name);
    return account;
}

Whole addCharacter(Visit& visit, const std::string& accountName) {
    // Numbers start at 1, so the first uid is firstHumanPlayerId + 1.
    const Whole uid = firstHumanPlayerId + visit.store.nextNumber("player");
    auto& player = visit.store.open<Player>(uid);
    player.uid = uid;
    player.account = accountName;
    player.createdAt = visit.now;
    player.today.day = visit.day();
    visit.store.open<Account>(accountName).characters.push_back(uid);
    return uid;
}

std::string issueKey(Visit& visit, Whole uid) {
    auto& digests = visit.store.open<Keys>(uid).digests;
    // Oldest first: at 8 digests the front one goes, and its key stops working.
    if (digests.size() >= keysKept)
        digests.erase(digests.begin());
    // Only the digest is stored, so the key cannot be handed out a second time.
    std::string key = randomKey();
    digests.push_back(keyDigest(key));
    return key;
}

bool keyOpens(Visit& visit, Whole uid, const std::string& key) {
    return std::ranges::count(visit.store.open<Keys>(uid).digests, keyDigest(key)) > 0;
}

bool claimName(Visit& visit, Player& player, const std::string& name) {
    auto& owner = visit.store.open<NameOwner>(name);
    if (owner.uid != 0 && owner.uid != player.uid)
        return false;
    // Release before taking: for the player's own current name both are one document, and the
    // other order would leave it without an owner.
    visit.store.open<NameOwner>(player.uname).uid = 0;
    owner.uid = player.uid;
    player.uname = name;
    return true;
}

} // namespace kestrel::server
