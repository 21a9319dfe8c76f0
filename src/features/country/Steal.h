#pragma once

#include "contracts/chat.h"
#include "core/Value.h"
#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

// The palace theft as "getStealInfo" tells it, read leniently, and the looks of its boxes.
namespace kestrel {

// A box by its StealBoxKind and its contents variant; kind 0 is none.
struct StealBox {
    int kind = 0;
    int variant = 0;

    bool present() const { return kind != 0; }
    // "白银" and the others, translated; the kind's number for one that the game does not know.
    std::string name() const;
    Rgb color() const;
    std::string picture() const;
    // What it holds, translated; "" for no box.
    std::string contents() const;
};

// A thief in the palace, as a guard sees him.
struct ThiefEntry {
    Whole uid = 0;
    std::string uname;
    int ulv = 0;
    int ujob = 0;
    int sex = 0;
    int type = 0; // the kind of box he carries
};

// The player's own theft.
struct ThiefRecord {
    int times = 0;
    StealBox box;
    Whole boxleft = 0;  // of a running search
    Whole homeleft = 0; // of a running escape
    int isdie = 0;      // 0: no run under way
    int isget = 0;      // 1: the box is home, to be claimed now
};

struct StealState {
    bool guarding = false;
    std::vector<ThiefEntry> thieves; // guarding
    ThiefRecord own;                 // thieving
    Whole cid = 0;
    int times = 0; // attacks or thefts left
    Value reply;   // whole, for the dialog that the country page opens with it

    static StealState from(const Value& reply);
};

QueuedAttack attackOf(const Value& entry);
// The bar of a search or of an escape, in whole percent of its length.
int progressOf(Whole secondsLeft, Whole length);

} // namespace kestrel
