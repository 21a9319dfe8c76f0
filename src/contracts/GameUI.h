#pragma once

#include "core/Value.h"
#include "engine/base/Lifetime.h"

#include <string_view>

namespace kestrel {

class MainBtn;
class Node;

enum class Layer { fighting, chat, newActivityGuide, newPlayerGuide };

// What follows the teardown of the game.
struct ExitPlan {
    bool endApp = false;
    // An account's key or list of characters to log in with at once; absent, the login screen returns.
    Value account;
};

// The game scene: entering and leaving it, its layers and bars, the player record and the hint guides.
class GameUI {
public:
    virtual ~GameUI() = default;

    virtual void doEnterGame() = 0;
    // From the loading of the main page until the teardown.
    virtual bool inGame() const = 0;
    // Asks whether to go back to the login screen.
    virtual void exitGame() = 0;
    // Sends "logout", and tears the game down in its reply.
    virtual void doExitGame(const ExitPlan& plan = {}) = 0;

    virtual Node& layer(Layer layer) = 0;
    // Null outside the game.
    virtual MainBtn* mainBtn() = 0;
    virtual void setMainHeaderVisible(bool visible) = 0;
    virtual void refreshMainHeader() = 0;

    virtual void loadUinfo() = 0;
    virtual void onLoadUinfo(const Value& uinfo) = 0;
    // Back in the foreground.
    virtual void onActive() = 0;
    // Sends "checkTzinf" for the suit activation counters.
    virtual void refreshSuitCondition() = 0;
    // Fetches the medal prayer's discount, and calls back only on success.
    virtual void discount(Callback onLoaded) = 0;

    // Arms a hint: puts up its marks, and for "boss" opens its dialog.
    virtual void setGuide(std::string_view type) = 0;
    // Advances a hint that is due and opens its dialog.
    virtual void showGuide(std::string_view type, bool onlyAdvance = false) = 0;
    // Hands the mark to the bar, or to the built screen, that has its control.
    virtual void setGuideIcon(std::string_view mark) = 0;

    // After a player record has been applied.
    Signal<> uinfoLoaded;
};

} // namespace kestrel
