#pragma once

#include <string>

struct SDL_RWops;

namespace kestrel {

// Opens a font file for the font library, which makes thousands of tiny seeks and reads. Through stdio each
// is a system call, and mapping the file would make megabytes of it resident; this keeps a few blocks.
// Null when the file cannot be opened.
SDL_RWops* openFontStream(const std::string& path);

} // namespace kestrel
