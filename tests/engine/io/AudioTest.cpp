/*
 * Plays sounds through SDL's disk driver, which writes the output to a file, so that hearing means
 * finding a byte there that is not zero. Each test picks its driver before the first sound, as the
 * device is opened no earlier than that.
 */
#include "engine/io/Audio.h"

#include "engine/base/Clock.h"
#include "engine/io/SearchPath.h"
#include "tests/engine/io/Loopback.h"

namespace kestrel {

namespace {

// A WAV header for 8-bit mono at 8 kHz, then a quarter of a second at a steady level.
std::string hum() {
    using namespace std::string_literals;
    // The suffix makes a string with its length known, since the header contains zero bytes. In
    // 8-bit WAV silence is 0x80, so a level of 0xf0 is clearly audible.
    return "RIFF\x24\x08\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\0\x08\0\0"s +
           std::string(2048, '\xf0');
}

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        writeFile(package.path() / "res/sound/hum.mp3", hum());
        writeFile(package.path() / "res/sound/damaged.mp3", "not a sound");
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    bool heardAnything() const {
        return std::filesystem::exists(output) &&
               readFile(output).find_first_not_of('\0') != std::string::npos;
    }

    // The audio is declared last and so destroyed first, before the folder it reads from is
    // removed.
    TemporaryFolder package;
    Path output = package.path() / "output.raw";
    SearchPath resources{package.path()};
    std::unique_ptr<Audio> audio = makeDeviceAudio(resources);
};

} // namespace

TEST_F(AudioTest, OpensTheDeviceOnlyForASoundAndPlaysOnAfterDamagedOnes) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    audio->playMusic("missing");
    audio->stopEffects();
    EXPECT_FALSE(std::filesystem::exists(output));

    audio->playMusic("damaged");
    audio->playEffect("damaged");
    audio->playEffect("hum");
    const SystemClock real;
    // Sound arrives in its own time, so this polls until the deadline.
    for (const double start = real.steady(); !heardAnything(); std::this_thread::yield())
        ASSERT_LT(real.steady() - start, loopback::patience);
}

TEST_F(AudioTest, AMissingDeviceIsSilent) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    audio->playMusic("hum");
    audio->playEffect("hum");
    audio->stopMusic();
    audio.reset();
    EXPECT_FALSE(heardAnything());
}

} // namespace kestrel
