#pragma once

#include "engine/base/Random.h"
#include "engine/io/HttpClient.h"

namespace kestrel {

// Spoils a reply in a way drawn from `random`, and says how.
std::string mutateReply(HttpResult& reply, Random& random);

} // namespace kestrel
