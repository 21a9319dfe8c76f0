#pragma once

// The dialogs that only the login opens.

#include "features/login/RecentServers.h"

#include <functional>

namespace kestrel {

// One character of an account on the chosen server.
struct AccountCharacter {
    Whole uid = 0;
    std::string key;
    int ujob = 0;
    int sex = 0;
    int ulv = 0;
    std::string uname;
    Whole zhanli = 0;
    int vip = 0;
    // The linked social account.
    std::string binding;

    static AccountCharacter from(const Value& entry);
};

namespace route {

struct LoginServer {
    static constexpr auto name = "LoginServer";
    std::vector<ServerEntry> serverList;
    RecentServers::Slots recent;
    std::function<void(const ServerEntry&)> onChoose;
};

// Offers the first two.
struct ChoseAccounts {
    static constexpr auto name = "ChoseAccounts";
    std::vector<AccountCharacter> characters;
    std::function<void(const AccountCharacter&)> onPick;
};

} // namespace route

inline constexpr auto loginNameKey = "login_name";

} // namespace kestrel
