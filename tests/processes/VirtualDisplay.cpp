#include "tests/processes/VirtualDisplay.h"

#include "engine/base/Error.h"

namespace kestrel {

// Keys do not repeat ("-r"), as they would when a busy machine delays their release.
VirtualDisplay::VirtualDisplay(int width, int height)
    : width_(width), height_(height),
      server_({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", width, height), "-fbdir",
               folder_.path(), "-nolisten", "tcp", "-noreset", "-nocursor", "-r"}),
      setting_("DISPLAY=:" + server_.readLine()) {}

void VirtualDisplay::input(Process::Words arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    if (!Process(arguments, {setting_}).wait())
        throw Error("{} failed", fmt::join(arguments, " "));
}

// The server keeps its screen in a file, whose last bytes are the pixels.
Pixels VirtualDisplay::screen() const {
    const std::string file = readFile(folder_.path() / "Xvfb_screen0");
    Pixels pixels = Pixels::filled(width_, height_);
    const std::size_t bytes = pixels.data.size() * sizeof pixels.data[0];
    file.copy(reinterpret_cast<char*>(pixels.data.data()), bytes, file.size() - bytes);
    for (std::uint32_t& pixel : pixels.data)
        pixel |= 0xFF000000;
    return pixels;
}

} // namespace kestrel
