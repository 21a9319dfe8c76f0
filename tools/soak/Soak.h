#pragma once

namespace kestrel {

// Both print a line for each hour or login: its number, then the mean resident memory and the mean heap in
// use during it, in KiB. They throw when the game stops doing what they mean to measure.

// Idles with a chat line every two seconds, going round the main page, the battle page and the chat window.
void soakIdle(int hours);
// Logs in, visits the main screens and logs out.
void soakLogins(int count);

} // namespace kestrel
