/*
 * Wraps SDL's clipboard and browser calls, turning their results into strings and success flags.
 */
#include "engine/host/Desktop.h"

#include <SDL.h>

namespace kestrel::desktop {

std::string clipboardText() {
    // SDL allocates the text, so SDL_free must release it.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool setClipboardText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

bool openUrl(const std::string& url) {
    // The prefixes are matched in lower case only.
    return (url.starts_with("http://") || url.starts_with("https://")) && SDL_OpenURL(url.c_str()) == 0;
}

} // namespace kestrel::desktop
