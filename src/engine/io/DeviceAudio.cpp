#include "engine/base/Log.h"
#include "engine/io/Audio.h"
#include "engine/io/SearchPath.h"
#include "engine/io/Worker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

namespace kestrel {

namespace {

constexpr int sampleRate = 44'100;
constexpr int stereo = 2;
constexpr int samplesPerBuffer = 2048;
constexpr int forever = -1;
constexpr int anyChannel = -1;
// An open device mixes silence all day; one that closes at once would reopen for every click.
constexpr double lingerSeconds = 5;

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

// The stream stays ours, because the mixer leaks one that it cannot decode.
Mix_Chunk* decodeEffect(const Path& file) {
    const std::unique_ptr<SDL_RWops, Releaser<SDL_RWclose>> stream(SDL_RWFromFile(file.c_str(), "rb"));
    return stream ? Mix_LoadWAV_RW(stream.get(), SDL_FALSE) : nullptr;
}

// The device and what has been decoded for it.
class Mixer {
public:
    ~Mixer() { close(); }

    void playMusic(const Path& file) {
        deviceMissing_ = false;
        if (!open())
            return;
        music_.reset(Mix_LoadMUS(file.c_str()));
        if (music_)
            Mix_PlayMusic(music_.get(), forever);
    }

    void stopMusic() { music_.reset(); }

    void playEffect(const Path& file) {
        if (!open())
            return;
        auto& effect = effects_[file];
        if (!effect)
            effect.reset(decodeEffect(file));
        if (effect)
            Mix_PlayChannel(anyChannel, effect.get(), 0);
    }

    void stopEffects() const {
        if (open_)
            Mix_HaltChannel(anyChannel);
    }

    bool playsMusic() const { return music_ != nullptr; }
    bool playsEffects() const { return open_ && Mix_Playing(anyChannel) > 0; }

    void close() {
        music_.reset();
        effects_.clear();
        if (std::exchange(open_, false))
            Mix_CloseAudio();
    }

    // Even without a device, a driver may keep a thread that looks for new ones ten times a second.
    void rest() {
        close();
        if (!std::exchange(resting_, true))
            SDL_AudioQuit();
    }

private:
    bool open() {
        if (!open_ && !deviceMissing_) {
            if (std::exchange(resting_, false))
                SDL_AudioInit(nullptr);
            open_ = Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, samplesPerBuffer) == 0;
            deviceMissing_ = !open_;
        }
        return open_;
    }

    bool open_ = false;
    bool resting_ = false;
    bool deviceMissing_ = false;
    std::unique_ptr<Mix_Music, Releaser<Mix_FreeMusic>> music_;
    std::map<Path, std::unique_ptr<Mix_Chunk, Releaser<Mix_FreeChunk>>> effects_;
};

// SDL's audio subsystem, which must be started and stopped on the main thread.
class AudioDriver {
public:
    ~AudioDriver() {
        if (running()) {
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool start() {
        if (!started_) {
            started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
            if (!*started_)
                debugLog("There is no sound: {}", SDL_GetError());
        }
        return *started_;
    }

    bool running() const { return started_.value_or(false); }

private:
    std::optional<bool> started_;
};

// Opening the device and decoding take longer than a frame, so the mixer belongs to a worker.
class DeviceAudio final : public Audio {
public:
    explicit DeviceAudio(const SearchPath& resources) : resources_(resources) {}

    void playMusic(std::string_view name) override {
        stopMusic();
        if (const auto file = prepare(name))
            post([this, file] { mixer_.playMusic(*file); });
    }

    void playEffect(std::string_view name) override {
        if (const auto file = prepare(name))
            post([this, file] { mixer_.playEffect(*file); });
    }

    void stopMusic() override {
        post([this] { mixer_.stopMusic(); });
    }

    void stopEffects() override {
        post([this] { mixer_.stopEffects(); });
    }

private:
    std::optional<Path> prepare(std::string_view name) {
        auto file = resources_.find(fmt::format("res/sound/{}.mp3", name));
        return file && driver_.start() ? file : std::nullopt;
    }

    void post(Callback step) {
        if (!driver_.running())
            return;
        worker_.post([this, step = std::move(step)] {
            step();
            // SDL frees its last error message only on threads that it started itself.
            SDL_TLSCleanup();
            closeOnceSilent();
        });
    }

    void closeOnceSilent() {
        worker_.postWhenIdle(lingerSeconds, [this] {
            if (mixer_.playsEffects())
                closeOnceSilent();
            else if (!mixer_.playsMusic())
                mixer_.rest();
        });
    }

    const SearchPath& resources_;
    AudioDriver driver_;
    Mixer mixer_;
    Worker worker_;
};

} // namespace

std::unique_ptr<Audio> makeDeviceAudio(const SearchPath& resources) {
    return std::make_unique<DeviceAudio>(resources);
}

} // namespace kestrel
