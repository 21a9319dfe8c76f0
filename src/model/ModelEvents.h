#pragma once

#include "core/Numbers.h"
#include "engine/base/Geometry.h"
#include "engine/base/Lifetime.h"
#include "model/Props.h"

#include <string>

namespace kestrel {

class Value;
struct WearOrder;

// How the model tells the rest of the game what happened. Each is sent once the change is complete.
struct ModelEvents {
    // What the model cannot do itself. Each of these needs one listener.
    Signal<const std::string&, Rgb> toast;
    Signal<const Value&> uinfoReceived;     // to be applied, with the level hooks
    Signal<> levelReached;                  // the player record is to be reloaded
    Signal<const WearOrder&> wearRequested; // to be sent; the reply goes to Wardrobe::apply

    Signal<> walletChanged;
    // Items or pieces. Comes many times in a row: note it, and redraw once.
    Signal<> bagChanged;
    Signal<> bagNumChanged;
    // A medal has entered or left the medal bag or a slot.
    Signal<> medalsChanged;
    // With the quality of which the server sold every piece that may go in bulk.
    Signal<int> soldInBulk;
    Signal<> marksChanged;
    // A better piece is worth pointing out from other screens. Carries the wearer.
    Signal<int> betterPieceFound;
    // The server accepted a wear or a take-off.
    Signal<const WearOrder&> wearDone;
    // A fighter's summed equipment attributes, before and after.
    Signal<const PropTable&, const PropTable&> equipPropsChanged;

    void say(const std::string& text) const { toast(text, Rgb{}); }
    // Toasts the text of a refusal.
    bool accepted(const Value& reply) const;
    void announcePowerChange(Whole difference) const;
};

} // namespace kestrel
