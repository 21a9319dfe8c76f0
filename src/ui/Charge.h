#pragma once

#include "core/Numbers.h"
#include "engine/base/Lifetime.h"
#include "engine/widgets/RichTextElement.h"

#include <string>

namespace kestrel {

struct Game;
class User;

// An amount of gold (ItemId::gold) or diamonds (ItemId::diamonds).
struct Price {
    int itemid = 0;
    Whole amount = 0;
};

bool canAfford(const User& user, const Price& price);

// Asks under the title with the question, the price and what the player has, and calls `onYes` on yes. With
// too little, offers the top-up for diamonds, or the coin purchase for gold, instead; `onNo` follows a no or
// that offer. Declared commands with a price ask through it (ui/Ask.h).
void askThePrice(Game& game, const std::string& title, const std::string& question, const Price& price,
                 Callback onYes, Callback onNo = {});

// Takes the price from the counters, with the toast that says so.
void spendThePrice(Game& game, const Price& price);

// A yes-or-no alert whose yes opens the top-up.
void offerTopUp(Game& game, const std::string& title, const Runs& message);

} // namespace kestrel
