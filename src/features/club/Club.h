#pragma once

namespace kestrel {

struct Game;

// The membership and the entry routine, which the club's views and other features share.
void provideClubMembership(Game& game);

// One for each view, at the end of its source file.
void addClubFinder(Game& game);
void addClubPage(Game& game);
void addClubSet(Game& game);

inline void installClub(Game& game) {
    provideClubMembership(game);
    addClubFinder(game);
    addClubPage(game);
    addClubSet(game);
}

} // namespace kestrel
