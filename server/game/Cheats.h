#pragma once

#include "server/frame/Call.h"

namespace kestrel::server {

// Sets one value of a character, for tools and tests. Throws on an unknown key or an unfit value.
//
//   ulv, uexp, vip, umid   what depends on them follows (experience, skills, VIP points, the idle map)
//   ujob                   creates the hero if there is none yet
//   uname
//   item:ID                the count of a bag item
//   equip                  adds a piece of that template to the bag
//   gear                   dresses the hero in pieces of that quality (0 to 4) for its level
//   any other number or text of Player or of its daily counters, by name: ucoin, ug, guide, bag, pvb, ...
void applyCheat(Call& call, const std::string& key, const std::string& value);

} // namespace kestrel::server
