#pragma once

#include "server/frame/Call.h"

#include <functional>

// Lists that read many players of the realm, such as a country's members or the clubs' ranking, made once for
// the looks of a while rather than at each look.
namespace kestrel::server {

inline constexpr Whole recentListSeconds = 60;

// The list under that name as it was made within the last minute, in the reader's language and with the same
// fingerprint: what it is made from, such as its members' ids. Made afresh by `make` otherwise.
const Json& recentList(Visit& visit, const std::string& name, const Json& fingerprint,
                       const std::function<Json()>& make);

} // namespace kestrel::server
