#pragma once

#include "engine/base/Files.h"
#include "engine/base/Pixels.h"
#include "tests/processes/Process.h"

namespace kestrel {

// An X server of its own, on a free display number, with a mouse and a keyboard.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay() { server_.stop(); }

    // For the environment of a program that is to show here.
    const std::string& setting() const { return setting_; }
    // Runs xdotool.
    void input(Process::Words arguments) const;
    Pixels screen() const;

private:
    int width_;
    int height_;
    TemporaryFolder folder_;
    Process server_;
    std::string setting_;
};

} // namespace kestrel
