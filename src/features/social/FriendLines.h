#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/RichTextElement.h"
#include "features/social/Friends.h"

#include <deque>

namespace kestrel {

class ScrollView;

// A player's id as the search field has it typed: a whole text that reads as a number other than 0.
std::optional<Whole> typedId(std::string_view text);

// One line of a private conversation: the sender's sex and name, the text, and its age if it waited.
Runs friendLineRuns(const Game& game, const FriendChatLine& line);

// The conversation view: at most Friends::mostLines lines, one below the other, following the newest while
// the player reads the end.
class FriendConversation {
public:
    void clear(ScrollView& view);
    void append(ScrollView& view, const Runs& runs);

private:
    std::deque<NodePtr> lines_;
};

} // namespace kestrel
