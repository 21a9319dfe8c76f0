#pragma once

#include "contracts/HelpTopic.h"
#include "engine/base/Lifetime.h"

#include <string>

namespace kestrel {

namespace route {

// A one-shot hint.
struct Guide {
    static constexpr auto name = "Guide";
    // "boss", "partner", "delequipnew", ...
    std::string type;
};

// The introduction to idle play, for a player without a character.
struct NewGuide {
    static constexpr auto name = "NewGuide";
    Callback onClose;
};

// The daily checklist.
struct Helper {
    static constexpr auto name = "Helper";
};

// The strength advisor: the ways to grow stronger that are open now.
struct HelperUp {
    static constexpr auto name = "HelperUp";
};

} // namespace route

class Node;
class View;

// The tutorial, the feature prompts and the help. The first two forget their layers at logout.
class GuideContract {
public:
    static constexpr int MAX_STAGE = 3;

    virtual ~GuideContract() = default;

    // Starts the player's stage from its first step.
    virtual void startTutorial(Node& layer) = 0;
    virtual void createPrompts(Node& layer) = 0;
    // After every player record. Does nothing unless the prompts have been created in this login.
    virtual void showDuePrompt() = 0;

    // Opens a help topic: on the scene, or inside the view that asks.
    virtual void showHelp(HelpTopic topic, const View* parent = nullptr) = 0;
};

} // namespace kestrel
