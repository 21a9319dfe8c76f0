#pragma once

#include "core/Value.h"
#include "engine/base/Lifetime.h"
#include "engine/widgets/RichTextElement.h"

namespace kestrel {

namespace route {

struct MainUI {
    static constexpr auto name = "mainUI";
};

struct MoreDetail {
    static constexpr auto name = "MoreDetail";
};

struct SoundInfo {
    static constexpr auto name = "SoundInfo";
};

struct HelpDialog {
    static constexpr auto name = "HelpDialog";
    Runs runs;
};

struct InfoDialog {
    static constexpr auto name = "InfoDialog";
    std::string title;
    Runs runs;
    Callback onClose;
};

struct InfoDialogDelay {
    static constexpr auto name = "InfoDialogDelay";
    std::string title;
    std::vector<Runs> batches;
    Callback onClose;
    // Seconds between batches; 0 is the default.
    double delay = 0;
    std::string okText;
};

} // namespace route

enum class Layer { fighting, chat, newActivityGuide, newPlayerGuide };

// The game scene: entering and leaving it, its layers and bars, and the player record.
class GameUI {
public:
    virtual ~GameUI() = default;

    virtual void doEnterGame() = 0;
    // From the loading of the main page until the teardown.
    virtual bool inGame() const = 0;
    // Asks whether to go back to the login screen.
    virtual void exitGame() = 0;

    virtual Node& layer(Layer layer) = 0;
    virtual void setMainHeaderVisible(bool visible) = 0;

    virtual void loadUinfo() = 0;
    virtual void onLoadUinfo(const Value& uinfo) = 0;
    // Back in the foreground.
    virtual void onActive() = 0;
};

} // namespace kestrel
