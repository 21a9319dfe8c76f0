/*
 * Gives views their access to the game and ties their callbacks to their lifetime. Handlers for
 * clicks, commands, questions and timers are wrapped by guard() or guardIfSet(), and retire()
 * renews the lifetime, so that those handed out before are no longer called. loadLayout() has to
 * come before anything that uses root() or looks up a control, because both throw without a
 * layout. The getters just forward to the members of Game.
 */
#include "ui/View.h"

#include "core/Scheduler.h"
#include "core/Sound.h"
#include "engine/layout/Layouts.h"
#include "model/User.h"
#include "ui/AlertManager.h"
#include "ui/Game.h"
#include "ui/MessageManager.h"

namespace kestrel {
// The success handler may be empty; a refusal is toasted either way. The game is captured by
// reference, so it must outlive the returned handler.
ReplyHandler toastingRefusals(Game& game, ReplyHandler onSuccess) {
    return [&game, onSuccess = std::move(onSuccess)](const Value& reply) {
        if (!reply.succeeded())
            game.messages.show(reply.message());
        else if (onSuccess)
            onSuccess(reply);
    };
}

View::View(Game& context) : game(context), contracts_(context.contracts) {}

DialogManager& View::dialogs() const {
    return game.dialogs;
}

ScreenManager& View::screens() const {
    return game.screens;
}

AlertManager& View::alerts() const {
    return game.alerts;
}

MessageManager& View::messages() const {
    return game.messages;
}

Layouts& View::layouts() const {
    return game.layouts;
}

User& View::user() const {
    return game.user;
}

Model& View::model() const {
    return game.model;
}

ConfigData& View::cfg() const {
    return game.cfg;
}

Config& View::config() const {
    return game.config;
}

Engine& View::engine() const {
    return game.engine;
}

Stage& View::stage() const {
    return game.stage;
}

Scheduler& View::scheduler() const {
    return game.scheduler;
}

CommandTransport& View::commands() const {
    return game.commands;
}

Sound& View::sound() const {
    return game.sound;
}

ErrorReporter& View::errors() const {
    return game.errors;
}

GameEvents& View::events() const {
    return game.events;
}

double View::getSystemTime() const {
    return game.getSystemTime();
}

// The view may have been retired before, as ViewCache::dropAll() does, so retire() has to bear a
// second call.
View::~View() {
    retire();
}

void View::retire() {
    // Comes first, and also without a layout, so that no guarded callback can run while the nodes
    // are taken apart.
    lifetime.renew();
    if (!ui)
        return;
    // `ui` shares ownership of the root, so the node is still alive for the next call after it has
    // left its parent.
    root().removeFromParent();
    root().releaseHandlers();
}

void View::loadLayout(std::string_view file) {
    // The delegate takes its own share of the loaded root, so the temporary pointer may go.
    // wireFrame() follows because it looks up controls through `ui`.
    ui = *loadPart(file);
    wireFrame();
}

NodePtr View::loadPart(std::string_view file) const {
    return game.layouts.load(file);
}

void View::onClick(std::string_view name, Callback handler, std::string_view sound) {
    onClick(ui[name], std::move(handler), sound);
}

void View::onClick(Node& widget, Callback handler, std::string_view sound) {
    ui_add_click_listener(game, widget, guard(std::move(handler)), sound);
}

void View::onClickQuietly(std::string_view name, Callback handler) {
    // Only the handler is guarded. The sound reaches the game through its own reference, not
    // through `this`, so that part needs no living view.
    ui[name].onClick([&game = game, handler = guard(std::move(handler))]() mutable {
        game.sound.playEffect(defaultClickSound);
        handler();
    });
}

void View::onClickRequest(std::string_view name, const std::string& command, const Params& params,
                          ReplyHandler onSuccess) {
    ui_add_click_listenerMsg(game, ui[name], guard(std::move(onSuccess)), command, true, params);
}

void View::request(const std::string& command, const Params& params, ReplyHandler onSuccess) {
    // The wrapper is never empty, even when onSuccess is, so a refusal still reaches the player as
    // a toast.
    sendCommandAlert(command, params, toastingRefusals(game, std::move(onSuccess)));
}

AskOptions View::guarded(AskOptions options) const {
    options.onFailure = guardIfSet(std::move(options.onFailure));
    options.onRefused = guardIfSet(std::move(options.onRefused));
    options.onLost = guardIfSet(std::move(options.onLost));
    return options;
}

CommandOptions View::guarded(CommandOptions options) const {
    options.onFailure = guardIfSet(std::move(options.onFailure));
    options.onError = guardIfSet(std::move(options.onError));
    options.onServerResponseError = guardIfSet(std::move(options.onServerResponseError));
    return options;
}

void View::sendCommand(const std::string& command, const Params& params, ReplyHandler handler,
                       CommandOptions options) {
    game.commands.sendCommand(command, params, guardIfSet(std::move(handler)), guarded(std::move(options)));
}

void View::sendCommandAlert(const std::string& command, const Params& params, ReplyHandler handler,
                            CommandOptions options) {
    game.commands.sendCommandAlert(command, params, guardIfSet(std::move(handler)),
                                   guarded(std::move(options)));
}

void View::toast(const std::string& text, Rgb color) const {
    game.messages.show(text, color);
}

bool View::isUnlocked(int level, std::string_view refusal) const {
    // For level 30, a player of level 29 gets the toast and false, and one of level 30 passes
    // silently.
    if (game.user.ulv < level)
        toast(_TEXT(refusal, level));
    return game.user.ulv >= level;
}

void View::confirm(const std::string& title, const std::string& question, Callback onYes) {
    // Only a yes has a handler; a no is not reported to the view.
    game.alerts.yesno(title, plainMessage(question), guard(std::move(onYes)));
}

void View::after(double seconds, Callback callback) {
    game.scheduler.performWithDelayGlobal(guard(std::move(callback)), seconds);
}

void View::every(double seconds, Callback callback) {
    // Needs a loaded layout, since root() throws without one; after() does not.
    Scheduler::scheduleNode(root(), guard(std::move(callback)), seconds);
}

} // namespace kestrel
