#pragma once

#include "core/Numbers.h"

#include <string>
#include <variant>
#include <vector>

// What the court's dialogs hand each other.
namespace kestrel {

// A king or an emperor; the order of `ts` is the order of reign.
struct Reign {
    std::string name;
    Whole ts = 0;
};

struct SalaryInfo {
    bool taken = false;
    int kingLevel = 0;
    std::string kingName;
    Whole salary = 0;
    Whole treasury = 0;
    std::string mark;
};

struct EmperorWorship {
    std::string emperorName;
    int emperorLevel = 0;
    Whole worships = 0;
    bool taken = false;
};

struct CountryMemberEntry {
    Whole uid = 0;
    std::string uname;
    int ulv = 0;
    Whole zhanli = 0;
    int state = 0;     // CountryPost
    Whole pvetime = 0; // seconds since the member was last active
};

namespace route {

// The kings of the player's country, with the salary, the challenge of the king and the members.
struct CvcThrone {
    static constexpr auto name = "CvcThrone";
    std::string countryName;
};

// The emperors, with the worship and the throne contest.
struct CvcEmperor {
    static constexpr auto name = "CvcEmperor";
    std::vector<Reign> emperors;
};

// The salary of the day, or the worship of the emperor.
struct CvcSalary {
    static constexpr auto name = "CvcSalary";
    std::variant<SalaryInfo, EmperorWorship> info;
};

// The members, eight to a page, in the order last chosen.
struct CvcMemberView {
    static constexpr auto name = "CvcMemberView";
};

} // namespace route
} // namespace kestrel
