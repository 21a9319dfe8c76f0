#pragma once

#include "engine/base/Random.h"
#include "engine/io/HttpClient.h"

namespace kestrel {

// Spoils a reply in a way drawn from `random`, and says how.
std::string mutateReply(HttpResult& reply, Random& random);

// Spoils one whole chat frame, its length in front, and says how.
std::string mutateChatFrame(std::string& frame, Random& random);

// Swaps ids inside the records of a reply, or of a chat frame's message, for ids that no table has, and says
// how; "" and unchanged when it holds none.
std::string swapIdsInReply(HttpResult& reply, Random& random);
std::string swapIdsInChatFrame(std::string& frame, Random& random);

} // namespace kestrel
