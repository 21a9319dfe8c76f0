#pragma once

#include "features/social/Friends.h"

namespace kestrel {

class WidgetDelegate;

// The rows of the friends dialog's requests and search: the player's head, name, power, country and club.
void paintFriendPlayer(const WidgetDelegate& row, const FriendRecord& record);

// A search result, with its button to ask him as a friend.
void paintFoundPlayer(const WidgetDelegate& row, const FriendRecord& record);

// A request, with its buttons to accept or reject it and how long he has waited.
void paintFriendRequest(const WidgetDelegate& row, const FriendRecord& record, double now);

// A row whose buttons have been answered: they give way to the answer.
void showAnswered(const WidgetDelegate& row, const char* buttons, const std::string& answer);

} // namespace kestrel
