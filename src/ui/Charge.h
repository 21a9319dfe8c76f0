#pragma once

#include "core/Command.h"
#include "engine/widgets/RichTextElement.h"

namespace kestrel {

struct Game;
class User;

// An amount of gold (ItemId::gold) or diamonds (ItemId::diamonds).
struct Price {
    int itemid = 0;
    Whole amount = 0;
};

bool canAfford(const User& user, const Price& price);

// One purchase that the player confirms first.
struct ChargeOrder {
    std::string title;
    std::string question;
    Price price;
    std::string command;
    Params params;
    // For status 1, after the price has left the counters. A view hands it through its guard().
    ReplyHandler onBought;
};

// Asks with the price and what the player has, sends, and takes the price from the counters when the server
// accepts; a refusal is toasted. With too little, the player is offered the top-up for diamonds, or the coin
// purchase for gold, instead of the question.
void confirmAndCharge(Game& game, ChargeOrder order);

// A yes-or-no alert whose yes opens the top-up.
void offerTopUp(Game& game, const std::string& title, const Runs& message);

} // namespace kestrel
