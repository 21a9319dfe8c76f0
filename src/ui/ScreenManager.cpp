/*
 * Keeps one main screen in front. load() obtains a view and hangs it, hidden, under the background
 * node; bringToFront() then hides the former screen, shows the new one, records its name and emits
 * the signal. setBackground() has to come before the first load of a login.
 */
#include "ui/ScreenManager.h"

#include "core/ErrorReporter.h"
#include "engine/base/Error.h"
#include "ui/Game.h"

namespace kestrel {

View* ScreenManager::load(std::string_view name) {
    const NodePtr background = background_.lock();
    if (!background)
        throw Error("The screen \"{}\" can only be shown in the game", name);
    View* screen = obtain(name);
    // Only a root without a parent is attached and hidden, so loading the screen on show again
    // leaves it visible.
    if (screen && !screen->root().parent())
        background->addChild(screen->root().shared_from_this()).setVisible(false);
    return screen;
}

View* ScreenManager::bringToFront(std::string_view name) {
    View* screen = load(name);
    if (!screen) {
        toastNotAvailable();
        return nullptr;
    }
    if (const View* former = find(current_))
        former->root().setVisible(false);
    screen->root().setVisible(true);
    current_ = name;
    switched();
    return screen;
}

void ScreenManager::logOut() {
    // Every screen is notified before any is dropped.
    for (const auto& entry : views_)
        game_.errors.attempt([&entry] { dynamic_cast<ScreenBase&>(*entry.second).onLoginOut(); });
    dropAll();
    background_.reset();
    current_.clear();
}

} // namespace kestrel
