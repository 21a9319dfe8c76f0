#pragma once

#include <string_view>

namespace kestrel {

class Audio;
class KeyValueStore;

// Music and effects behind the player's two switches. A name such as "bg2" is "res/sound/bg2.mp3".
class Sound {
public:
    Sound(Audio& audio, KeyValueStore& store) : audio_(audio), store_(store) {}

    // At every entry into the game: a switch never stored is stored as on, and the login music stops.
    void readSwitches();
    bool musicOn() const;
    bool effectsOn() const;
    // Stores the switch and starts or stops what it governs.
    void switchMusic(bool on);
    void switchEffects(bool on);

    // Silent until the switches have been read once.
    void playGameMusic(std::string_view name);
    void stopAllGameMusic();
    // "" plays nothing.
    void playEffect(std::string_view name);
    void stopAllGameEffect();

private:
    Audio& audio_;
    KeyValueStore& store_;
    bool switchesRead_ = false;
};

} // namespace kestrel
