#pragma once

#include "tools/drive/Driver.h"

namespace kestrel {

// The pictures to take. Each entry starts from a fresh client and server, and leaves one view on the screen.
// An entry is named after its view, and a further state of it "View-state".
class Gallery {
public:
    using Script = std::function<void(Driver&)>;

    struct Entry {
        std::string name;
        Script script;
        // For an entry that starts on the main page, what it does there; empty for one from the launch.
        Script onMainPage;
    };

    // The script starts on the main page, as a seasoned player with a well-filled bag.
    void add(std::string name, Script script);
    // The script starts at the launch.
    void addFromLaunch(std::string name, Script script) {
        entries_.push_back({std::move(name), std::move(script)});
    }

    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// Logs in as the seasoned player.
void loginSeasoned(Driver& player);

} // namespace kestrel
