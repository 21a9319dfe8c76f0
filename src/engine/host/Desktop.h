#pragma once

#include <string>

// What the desktop offers besides a window. The clipboard needs an open one.
namespace kestrel::desktop {

std::string clipboardText();
bool setClipboardText(const std::string& text);
// Opens an http or https address in the player's browser, and refuses any other.
bool openUrl(const std::string& url);

} // namespace kestrel::desktop
