#pragma once

#include "tools/gallery/Gallery.h"
#include "tools/stress/Network.h"

namespace kestrel {

// The monkey against the honest server, over a slow network. No error may be reported, and the client's
// inventory must stay the server's.
void playMonkey(std::uint64_t seed, int steps);
// The same, from the view where the gallery's entry leaves the client. Errors that the entry's script
// brought about on purpose are not counted.
void playMonkeyFrom(const Gallery::Entry& entry, std::uint64_t seed, int steps);

// The gallery's entry leads to a view, from which the monkey plays on while replies are mutated. Errors may
// be reported, but afterwards the main page must be within reach and the idle loop must run.
// With an `ambush`, the first reply to that command is mutated, however early it comes. Where only ids are
// swapped, no error may follow the first mutated reply, but for a fight that ends with an alert by design.
void playHostile(const Gallery::Entry& entry, std::uint64_t seed, int steps, const std::string& ambush,
                 Spoiling spoiling);

// A journey test plays until the first reply to `ambush` has been mutated. The monkey takes over from there,
// the same is required as above, and the process ends. Without an ambush, this only notes what is answered.
void playJourney(const std::string& name, std::uint64_t seed, int steps, const std::string& ambush,
                 Spoiling spoiling);

} // namespace kestrel
