#pragma once

#include "engine/base/Random.h"
#include "tools/drive/Driver.h"

namespace kestrel {

struct HttpResult;

// What a hostile network does to replies.
enum class Spoiling {
    anything,
    // Only ids inside records are swapped for ids that no table has, and never is a connection dropped.
    ids,
};

// Ends whatever the driver was doing. No std::exception, so that nothing takes it for a failed step.
struct Ambushed {};

// What lies between a driver and its server: it delays replies and mutates them. It outlives the driver.
class Network {
public:
    explicit Network(std::uint64_t seed) : random_(seed) {}

    // The driver plays through this network, as a release client, and goes on after a reported error.
    DriverOptions connect(DriverOptions options);

    // Some replies come many frames late, though still in order.
    bool lags = false;
    // The first reply to each command is mutated, and some of the later ones.
    bool hostile = false;
    // The next reply to this command is mutated.
    std::string ambush;
    // The frame after that reply throws Ambushed.
    bool interrupts = false;
    Spoiling spoiling = Spoiling::anything;
    // Called before each reply or chat frame that is mutated.
    Callback mutating;

    bool holdsReplies() const { return heldReplies_ > 0; }

private:
    class Line;
    class ChatLine;

    void pass(const std::string& command, HttpResult& reply);
    void passChatFrame(std::string& frame);
    void noteMutating() const;

    Random random_;
    std::set<std::string> mutated_;
    bool ambushSprung_ = false;
    // Beside some of the replies it mutates, the network hangs up the chat's connection.
    bool chatDropDue_ = false;
    int heldReplies_ = 0;
};

} // namespace kestrel
