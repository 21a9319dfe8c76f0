#pragma once

#include "server/frame/Call.h"

namespace kestrel::server {

// Kept under the account's name. Phone logins share the name space: with no platform to ask, a login id
// is a name and its session a password.
struct Account {
    static constexpr auto kind = "account";

    // Empty until the first login.
    std::string passwordHash;
    std::vector<Whole> characters;
};

void describe(Archive& field, Account& account);

// The account of that name, made with one blank character if it is new.
Account& accountNamed(Visit& visit, const std::string& name);
Whole addCharacter(Visit& visit, const std::string& accountName);

// A fresh key to the character. The few before it stay valid.
std::string issueKey(Visit& visit, Whole uid);
bool keyOpens(Visit& visit, Whole uid, const std::string& key);

// Gives the player a name that nobody else has. False when it is taken.
bool claimName(Visit& visit, Player& player, const std::string& name);

} // namespace kestrel::server
