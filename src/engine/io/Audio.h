#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel {

class SearchPath;

// The name "bg1" means the resource "res/sound/bg1.mp3". A missing file or device is silent.
class Audio {
public:
    virtual ~Audio() = default;

    // Loops until it is stopped or replaced.
    virtual void playMusic(std::string_view name) = 0;
    virtual void stopMusic() = 0;
    virtual void playEffect(std::string_view name) = 0;
    virtual void stopEffects() = 0;
};

// Holds the sound device only while there is something to hear.
std::unique_ptr<Audio> makeDeviceAudio(const SearchPath& resources);

// Plays nothing, and remembers what it was asked for.
class SilentAudio final : public Audio {
public:
    void playMusic(std::string_view name) override { music = name; }
    void stopMusic() override { music.clear(); }
    void playEffect(std::string_view name) override { effects.emplace_back(name); }
    void stopEffects() override { effects.clear(); }

    std::string music;
    // Since the last stopEffects.
    std::vector<std::string> effects;
};

} // namespace kestrel
