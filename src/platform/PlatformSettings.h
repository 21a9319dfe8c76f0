#pragma once

#include <memory>
#include <string>

namespace kestrel {

class NativeBridge;

struct PlatformSettings {
    // Null on the desktop.
    std::shared_ptr<NativeBridge> bridge;
    // Unlocks the test server list on the login screen. An empty one never matches.
    std::string testPassword;
    // Stand in for the social login where the platform has none. Without them, linking is not available.
    std::string placeholderSocialId;
    std::string placeholderSocialToken;
};

} // namespace kestrel
