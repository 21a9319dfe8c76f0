#pragma once

#include "core/Command.h"
#include "engine/base/Geometry.h"

namespace kestrel {

class Node;
struct Game;

inline constexpr std::string_view defaultClickSound = "main";
inline constexpr std::string_view noClickSound;

// The one click of the game: the sound, the handler, then GameEvents::buttonClicked for the tutorial.
void ui_add_click_listener(Game& game, Node& widget, Callback handler,
                           std::string_view sound = defaultClickSound);

// Sends the command first, and calls the handler only for status 1. With a false condition it sends nothing
// and calls the handler with an absent payload.
void ui_add_click_listenerMsg(Game& game, Node& widget, ReplyHandler handler, const std::string& cmd,
                              bool condition = true, const Params& param = {},
                              std::string_view sound = defaultClickSound);

// A swipe anywhere on the screen: 1 to the right, -1 to the left, 0 for any other touch.
void ui_add_click_listener3(Node& node, std::function<void(int direction)> handler);

// A place to tap on a dragged panel; x counts from the panel's left edge, y from the screen's bottom.
struct TapArea {
    Rect area;
    // Swells while it is held.
    std::shared_ptr<Node> widget;
};

// Drags the panel sideways and swallows every touch. The handler gets the index of a tapped area.
void ui_add_click_listenerNew(Node& panel, std::vector<TapArea> areas,
                              std::function<void(int index)> handler);

} // namespace kestrel
