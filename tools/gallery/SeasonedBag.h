#pragma once

#include "tools/drive/Driver.h"

namespace kestrel {

// Before the login: makes the account a warrior in full gear, with a bag of every kind of piece and item.
void packSeasonedBag(Driver& player, const std::string& account);

} // namespace kestrel
