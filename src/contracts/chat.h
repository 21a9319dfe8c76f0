#pragma once

namespace kestrel {

class Node;

// The chat window and its connection. It closes at every switch of screen and disconnects at logout.
class ChatContract {
public:
    virtual ~ChatContract() = default;

    // Once a login, after the main page is built: builds the hidden window and connects.
    virtual void create(Node& layer) = 0;
    // Opens the window when it is closed, and closes it when it is open.
    virtual void switchWindow() = 0;

    // The next switch appends the text of Hero::chatLink to the input, and clears this.
    bool isChatFirst = false;
};

} // namespace kestrel
