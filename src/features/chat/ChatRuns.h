#pragma once

#include "engine/widgets/RichTextElement.h"
#include "features/chat/ChatProtocol.h"

namespace kestrel {

struct Game;

// A message as styled text.
struct ChatRuns {
    // Who speaks, up to the colon.
    Runs sender;
    // What is said, which a log puts into a speech bubble.
    Runs speech;
    // How long ago, for history.
    Runs age;
};

enum class ChatSurface { log, strip };

ChatRuns chatRuns(const Game& game, const ChatMessage& message, ChatSurface surface);
// Marks a club message in the world log.
RichTextElement clubMark();
RichTextElement statusRun(std::string line);

} // namespace kestrel
