#pragma once

namespace kestrel {

struct Game;

// The membership record and the member list, which the country's views share.
void provideCountryRecord(Game& game);
void provideMemberCache(Game& game);

// One for each view, at the end of its source file.
void addCvcReplay(Game& game);
void addCvcUI(Game& game);
void addCvcMember(Game& game);
void addCvcTurn(Game& game);
void addCvcThrone(Game& game);
void addCvcEmperor(Game& game);
void addCvcSalary(Game& game);
void addCvcMemberView(Game& game);
void addCvcRegicide(Game& game);
void addCvcHuns(Game& game);
void addGetRewards(Game& game);
void addCvcCourse(Game& game);
void addCvcSteal(Game& game);
void addCvcFlock(Game& game);
void addCvcUpon(Game& game);

inline void installCountry(Game& game) {
    provideCountryRecord(game);
    provideMemberCache(game);
    addCvcReplay(game);
    addCvcUI(game);
    addCvcMember(game);
    addCvcTurn(game);
    addCvcThrone(game);
    addCvcEmperor(game);
    addCvcSalary(game);
    addCvcMemberView(game);
    addCvcRegicide(game);
    addCvcHuns(game);
    addGetRewards(game);
    addCvcCourse(game);
    addCvcSteal(game);
    addCvcFlock(game);
    addCvcUpon(game);
}

} // namespace kestrel
