/*
 * Turns SDL events into touches, wheel turns, typed text and editing keys for the stage. Events
 * arrive one at a time through deliver, while followFocus compares the focused area with the one
 * it last gave SDL and starts, moves or stops text input. Both rely on the transform from
 * setViewport, which must be set before the first event and again after a resize.
 */
#include "engine/host/InputRelay.h"

#include "engine/host/Desktop.h"
#include "engine/host/Viewport.h"
#include "engine/scene/Stage.h"

#include <SDL.h>

namespace kestrel {
namespace {

constexpr std::pair<SDL_Keycode, Key> editingKeys[] = {
    {SDLK_BACKSPACE, Key::backspace}, {SDLK_DELETE, Key::erase},   {SDLK_LEFT, Key::left},
    {SDLK_RIGHT, Key::right},         {SDLK_HOME, Key::home},      {SDLK_END, Key::end},
    {SDLK_RETURN, Key::enter},        {SDLK_KP_ENTER, Key::enter}, {SDLK_TAB, Key::tab}};

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

} // namespace

InputRelay::InputRelay(Stage& stage) : stage_(stage) {
    // SDL may begin with text input on; stopping it here matches the empty typingArea_.
    SDL_StopTextInput();
}

void InputRelay::setViewport(const Viewport& viewport, float pixelsPerUnit) {
    toPoints_ = viewport.toPoints() * Transform::scaling(pixelsPerUnit, pixelsPerUnit);
}

Point InputRelay::toPoints(int x, int y) const {
    // Aims at the middle of the unit: at 2 pixels per unit, x = 10 becomes 21, halfway between
    // pixel edges 20 and 22.
    return toPoints_.apply({x + 0.5, y + 0.5});
}

bool InputRelay::deliver(const SDL_Event& event, const Callback& back) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // The button is tested first, so that a right click cannot change touching_. A release
        // after cancelTouch finds it already false and is dropped, so one touch does not end
        // twice.
        if (event.button.button != SDL_BUTTON_LEFT || std::exchange(touching_, down) == down)
            return false;
        pointer_ = toPoints(event.button.x, event.button.y);
        stage_.touch(down ? TouchPhase::began : TouchPhase::ended, pointer_);
        return true;
    }
    case SDL_MOUSEMOTION:
        pointer_ = toPoints(event.motion.x, event.motion.y);
        if (touching_)
            stage_.touch(TouchPhase::moved, pointer_);
        return touching_;
    case SDL_MOUSEWHEEL:
        stage_.wheel(toPoints(event.wheel.mouseX, event.wheel.mouseY),
                     {event.wheel.preciseX, event.wheel.preciseY});
        return true;
    case SDL_KEYDOWN:
        pressKey(event.key, back);
        return true;
    case SDL_TEXTINPUT:
        // Clears the unfinished text before the finished text goes in, so that the two do not
        // stand side by side.
        if (std::exchange(composing_, false))
            stage_.composeText("");
        stage_.insertText(event.text.text);
        return true;
    case SDL_TEXTEDITING_EXT: {
        const std::unique_ptr<char, void (*)(void*)> text(event.editExt.text, SDL_free);
        compose(text ? text.get() : "");
        return true;
    }
    case SDL_TEXTEDITING:
        compose(event.edit.text);
        return true;
    default:
        return false;
    }
}

void InputRelay::compose(std::string_view text) {
    composing_ = !text.empty();
    stage_.composeText(text);
}

void InputRelay::pressKey(const SDL_KeyboardEvent& event, const Callback& back) {
    // These keys belong to the input method; Backspace must not also erase text already entered.
    if (composing_)
        return;
    // A held key repeats, so without this test one long press would drop the focus and then go
    // back as well.
    if (event.keysym.sym == SDLK_ESCAPE && event.repeat == 0) {
        if (stage_.focus())
            stage_.setFocus(nullptr);
        else if (back)
            back();
    } else if (isPaste(event.keysym) && stage_.focus()) {
        stage_.insertText(desktop::clipboardText());
    }
    for (const auto& [code, key] : editingKeys)
        if (event.keysym.sym == code)
            stage_.pressKey(key);
}

void InputRelay::cancelTouch() {
    if (std::exchange(touching_, false))
        stage_.touch(TouchPhase::cancelled, pointer_);
}

void InputRelay::followFocus() {
    std::optional<Rect> area;
    if (const Node* const focus = stage_.focus())
        area = (toPoints_.inverse() * Transform::translation(stage_.globalOrigin()))
                   .bounds(focus->worldBounds());
    if (area == typingArea_)
        return;
    if (area) {
        const SDL_Rect rect{static_cast<int>(area->origin.x), static_cast<int>(area->origin.y),
                            static_cast<int>(area->size.width), static_cast<int>(area->size.height)};
        if (!typingArea_)
            SDL_StartTextInput();
        SDL_SetTextInputRect(&rect);
    } else {
        SDL_StopTextInput();
        // Otherwise a composition cut short would leave pressKey ignoring the keys that follow.
        composing_ = false;
    }
    typingArea_ = area;
}

} // namespace kestrel
