#pragma once

#include "contracts/Contract.h"
#include "core/Command.h"
#include "core/Lang.h"
#include "ui/Ask.h"
#include "ui/Colors.h"
#include "ui/GameParts.h"
#include "ui/Listeners.h"
#include "ui/WidgetDelegate.h"

namespace kestrel {

// Where the padlock of a control below its level sits.
enum class Padlock { centred, onTopEdge };

// The base of everything built from a layout. Whatever a view asks for through these operations may
// capture `this`: it is never called once the view is gone. Closing a dialog does not end it; logout does.
class View {
public:
    explicit View(Game& context);
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // Loads the layout and wires the controls, once.
    virtual void create() = 0;

    Node& root() const { return ui.nativeUI(); }
    // In the running scene and not hidden.
    bool isShown() const { return ui && root().isShown(); }
    // Takes the view off the screen and disarms its callbacks, ahead of its destruction.
    void retire();

protected:
    void loadLayout(std::string_view file);
    // Called by loadLayout(): wires what every layout of a kind of view holds.
    virtual void wireFrame() {}
    // A copy of another layout, such as a list row's.
    NodePtr loadPart(std::string_view file) const;

    void onClick(std::string_view name, Callback handler, std::string_view sound = defaultClickSound);
    void onClick(Node& widget, Callback handler, std::string_view sound = defaultClickSound);
    // A click that is a request(), and of which the tutorial is not told.
    void onClickRequest(std::string_view name, const std::string& command, const Params& params,
                        ReplyHandler onSuccess);

    // A click that asks a declared command, and of which the tutorial is not told.
    template <DeclaredCommand C>
    void onClickAsk(std::string_view name, C command, std::function<void(const ReplyOf<C>&)> onDone) {
        onClickQuietly(
            name, [this, command = std::move(command), onDone = std::move(onDone)] { ask(command, onDone); });
    }
    void onClickQuietly(std::string_view name, Callback handler);

    // The usual command: the loading box at once, `onSuccess` for status 1, else the reply's text as a toast.
    void request(const std::string& command, const Params& params, ReplyHandler onSuccess);
    // A declared command (ui/Ask.h), whose handlers are never called once the view is gone; what the reply
    // grants is applied all the same.
    template <DeclaredCommand C>
    void ask(const C& command, std::function<void(const ReplyOf<C>&)> onDone = {}, AskOptions options = {}) {
        kestrel::ask(game, command, guardIfSet(std::move(onDone)), guarded(std::move(options)));
    }

    // The transport's two forms, whose handler gets every payload.
    void sendCommand(const std::string& command, const Params& params = {}, ReplyHandler handler = {},
                     CommandOptions options = {});
    void sendCommandAlert(const std::string& command, const Params& params = {}, ReplyHandler handler = {},
                          CommandOptions options = {});

    void toast(const std::string& text, Rgb color = UICommon::White) const;
    // Whether the player has reached the level. Below it, toasts the refusal, a key filled with the level.
    bool isUnlocked(int level, std::string_view refusal) const;
    // Below the level, the control looks as isUnlocked() will answer: dimmed, under a padlock with the level,
    // which sits on the top edge of a control that has a caption to keep. It follows the player's level.
    void lockBelowLevel(Node& control, int level, Padlock place = Padlock::centred);
    // A yes-or-no question in plain white text.
    void confirm(const std::string& title, const std::string& question, Callback onYes);

    // A global timer: it runs on while the view is closed. Use a TimerSlot for one that can be cancelled.
    void after(double seconds, Callback callback);
    // Bound to the view's root: it pauses while a dialog is closed.
    void every(double seconds, Callback callback);

    // For callbacks handed to anyone else.
    template <class Function>
    auto guard(Function function) const {
        return lifetime.guard(std::move(function));
    }

    // What the view reaches of the game.
    DialogManager& dialogs() const;
    ScreenManager& screens() const;
    AlertManager& alerts() const;
    MessageManager& messages() const;
    Layouts& layouts() const;
    User& user() const;
    Model& model() const;
    ConfigData& cfg() const;
    Config& config() const;
    Engine& engine() const;
    Stage& stage() const;
    Scheduler& scheduler() const;
    CommandTransport& commands() const;
    Sound& sound() const;
    ErrorReporter& errors() const;
    GameEvents& events() const;
    Contracts& contracts() const { return contracts_; }
    // The service of a feature, by the interface of its contract header; throws while none provides it.
    template <class Interface>
    Interface& contract() const {
        return contracts_.get<Interface>();
    }
    // Unix time in seconds, with milliseconds.
    double getSystemTime() const;

    // For handing the game on to the objects that the view builds.
    Game& game;
    WidgetDelegate ui;
    // For connecting to signals.
    Lifetime lifetime;

private:
    friend class AutoRun;

    Contracts& contracts_;

    CommandOptions guarded(CommandOptions options) const;
    AskOptions guarded(AskOptions options) const;

    // An empty function stays empty, since to the transport that has a meaning.
    template <class Signature>
    std::function<Signature> guardIfSet(std::function<Signature> function) const {
        return function ? std::function<Signature>(lifetime.guard(std::move(function))) : nullptr;
    }
};

// Wraps a handler so that it gets only payloads of status 1; the text of any other is toasted.
ReplyHandler toastingRefusals(Game& game, ReplyHandler onSuccess);

} // namespace kestrel
