/*
 * Plays sound only as the stored switches allow. The store is read on each query, so a change
 * counts from the next sound on; music also waits for readSwitches().
 */
#include "core/Sound.h"

#include "core/Numbers.h"
#include "engine/io/Audio.h"
#include "engine/io/KeyValueStore.h"

namespace kestrel {
namespace {

constexpr auto musicKey = "music";
constexpr auto effectKey = "effect";
constexpr auto gameMusic = "bg2";

} // namespace

void Sound::readSwitches() {
    for (const char* key : {musicKey, effectKey})
        if (store_.get(key).empty())
            store_.set(key, "1");
    switchesRead_ = true;
    stopAllGameMusic();
    // An absent number does not equal 0, so only a text that spells zero stops the effects here.
    if (parseNumber(store_.get(effectKey)) == 0)
        stopAllGameEffect();
}

bool Sound::musicOn() const {
    return toNumber(store_.get(musicKey)) == 1;
}

bool Sound::effectsOn() const {
    return toNumber(store_.get(effectKey)) == 1;
}

void Sound::switchMusic(bool on) {
    store_.set(musicKey, on ? "1" : "0");
    // The switch is stored first because playGameMusic() reads it back.
    on ? playGameMusic(gameMusic) : stopAllGameMusic();
}

void Sound::switchEffects(bool on) {
    store_.set(effectKey, on ? "1" : "0");
    if (!on)
        stopAllGameEffect();
}

void Sound::playGameMusic(std::string_view name) {
    if (switchesRead_ && musicOn())
        audio_.playMusic(name);
}

void Sound::stopAllGameMusic() {
    audio_.stopMusic();
}

void Sound::playEffect(std::string_view name) {
    if (!name.empty() && effectsOn())
        audio_.playEffect(name);
}

void Sound::stopAllGameEffect() {
    audio_.stopEffects();
}

} // namespace kestrel
