#pragma once

#include "server/frame/Call.h"

namespace kestrel::server {

// What a list of players shows of one.
struct Portrait {
    Whole uid = 0;
    std::string uname;
    int ujob = 0;
    int sex = 0;
    int ulv = 0;
    Whole zhanli = 0;
};

void describe(Archive& field, Portrait& portrait);

Portrait portraitOf(const ConfigData& tables, const Player& player);
// The computer-run players, strongest first. Their ids are below those of real ones.
std::vector<Portrait> rivals(const ConfigData& tables);

} // namespace kestrel::server
