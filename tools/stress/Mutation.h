#pragma once

#include "engine/base/Random.h"
#include "engine/io/HttpClient.h"

namespace kestrel {

// Spoils a reply in a way drawn from `random`, and says how.
std::string mutateReply(HttpResult& reply, Random& random);

// Spoils one whole chat frame, its length in front, and says how.
std::string mutateChatFrame(std::string& frame, Random& random);

} // namespace kestrel
