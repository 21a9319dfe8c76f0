#pragma once

namespace kestrel {

// Both print a line for each hour or login: its number, then the mean resident memory and the mean heap in
// use during it, in KiB. They throw when the game stops doing what they mean to measure.

// Idles with a chat line every two seconds, going round the main page, the battle page, the own country's
// page and the chat window, while the country week runs on the server.
void soakIdle(int hours);
// Logs in, visits the main screens and logs out.
void soakLogins(int count);
// Prints one line: the views opened and the gallery's entries, then resident memory and heap in use in KiB,
// on the main page before and after one client has opened every view once. The practice server is counted.
void soakViews();

} // namespace kestrel
