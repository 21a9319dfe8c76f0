#pragma once

#include <string>

// The places that a list of things to do leads to, each opened as its own entrance opens it.
namespace kestrel {

struct Game;

enum class Shortcut {
    mapList,          // the idle battle page with its map list open
    shop,             // the equipment shop
    club,             // the own club, or the finder for a player without one
    topUp,            // the diamond packs
    coinPurchase,     // gold for diamonds
    mountAdvancement, // the mount's advancement
    medalPrayer,      // the medal prayer
    mining,           // the mining field
};

struct ShortcutWords {
    // Toasted by the medal prayer while the mercenaries are still unknown.
    std::string whileLoading;
};

// Opens the feature's screen or dialog, asking the server first where the view shows its reply. Below the
// feature's level it toasts the level and opens nothing; a refusal is toasted and nothing opens. Leading to
// the map list or the shop takes their guide marks away.
void openShortcut(Game& game, Shortcut target, const ShortcutWords& words = {});

} // namespace kestrel
