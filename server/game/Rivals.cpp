/*
 * Builds the sixteen computer-run rivals from a fixed list of names, and portraits of players from
 * their records. No rival is stored: his place in the list, with the tables, settles his id, job,
 * sex, level and power.
 */
#include "server/game/Rivals.h"

#include "server/game/Hero.h"

namespace kestrel::server {
namespace {

constexpr int strongestLevel = 46;

// Men and women in turn.
constexpr std::array names{"Thorne",  "Seraphine", "Kael",   "Wren",  "Osric", "Maeve",  "Torvald", "Ysolde",
                           "Fenwick", "Nessa",     "Gareth", "Sable", "Ulric", "Tamsin", "Percy",   "Pip"};

} // namespace

void describe(Archive& field, Portrait& portrait) {
    field("uid", portrait.uid);
    field("uname", portrait.uname);
    field("ujob", portrait.ujob);
    field("sex", portrait.sex);
    field("ulv", portrait.ulv);
    field("zhanli", portrait.zhanli);
}

Portrait portraitOf(const ConfigData& tables, const Player& player) {
    return {player.uid, player.uname, player.ujob, player.sex, player.ulv, heroPower(tables, player)};
}

std::vector<Portrait> rivals(const ConfigData& tables) {
    std::vector<Portrait> portraits;
    for (const char* name : names) {
        const int place = static_cast<int>(portraits.size());
        // Whole-number division: places 0, 1, 2 and 3 get levels 46, 46, 45 and 44, and the last,
        // 15, gets 35.
        const int level = strongestLevel - place * 3 / 4;
        // Power runs from 97 percent of the level's cfg_boss value at the first place down to 37
        // percent at the last.
        portraits.push_back({.uid = place + 1,
                             .uname = name,
                             .ujob = JobId::all.at(place % JobId::all.size()),
                             .sex = place % 2 == 0 ? Sex::male : Sex::female,
                             .ulv = level,
                             .zhanli = tables.cfg_boss.at(level).zhanli * (97 - 4 * place) / 100});
    }
    return portraits;
}

} // namespace kestrel::server
