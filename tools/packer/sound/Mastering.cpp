/*
 * Turns stereo samples into an MP3 with sox and lame, which run as child processes and exchange
 * files in a temporary folder. A loop is laid out twice before the effects and cut back to its
 * second turn after them; any other sound gets room for its echo and a fade instead. A program
 * that fails to start or to finish cleanly ends the work with an error.
 */
#include "tools/packer/sound/Mastering.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "tools/packer/sound/Synthesiser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kestrel::packer {
namespace {

using Arguments = std::vector<std::string>;

// Leaves room for the reverberation, since sox clips at full scale between its effects.
constexpr float levelBeforeEffects = 0.25F;
constexpr double longestEcho = 1.2;

void runProgram(Arguments arguments) {
    // The pointers lead into the strings of arguments, which must stay unchanged until the program
    // has started. The null pointer marks the end of the list.
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, pointers.front(), nullptr, nullptr, pointers.data(), environ) != 0)
        throw Error("cannot start {}", arguments.front());
    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0)
        throw Error("{} failed", arguments.front());
}

// Two turns of the loop, so that the second begins with the first one's tails and echo.
std::vector<float> playedTwice(const std::vector<float>& samples, std::size_t loopLength) {
    // With a loop of 4 and 6 samples, the last two are added to positions 4 and 5, on top of the
    // second turn's beginning.
    std::vector<float> twice(2 * loopLength);
    for (const std::size_t start : {std::size_t{0}, loopLength})
        for (std::size_t index = 0; index < samples.size() && start + index < twice.size(); ++index)
            twice[start + index] += samples[index];
    return twice;
}

void normalise(std::vector<float>& samples) {
    float loudest = 0;
    for (const float sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    // Also catches an empty sound, and prevents a division by zero below.
    if (loudest == 0)
        throw Error("the sound is silent");
    for (float& sample : samples)
        sample *= levelBeforeEffects / loudest;
}

Arguments effectsFor(const Mastering& mastering, std::size_t loopFrames) {
    // A reverb of 50 gives 0.6 seconds. The padding precedes the reverb so that the echo can ring
    // out, and norm comes last because the other effects change the level.
    const std::string echo = std::to_string(longestEcho * mastering.reverb / 100);
    Arguments effects;
    if (loopFrames == 0)
        effects = {"pad", "0", echo};
    if (mastering.reverb > 0)
        effects.insert(effects.end(), {"reverb", std::to_string(mastering.reverb)});
    if (loopFrames == 0)
        effects.insert(effects.end(), {"fade", "t", "0", "-0", echo});
    else
        effects.insert(effects.end(), {"trim", fmt::format("{}s", loopFrames)});
    effects.insert(effects.end(), {"norm", std::to_string(mastering.peak)});
    return effects;
}

} // namespace

std::string masterToMp3(std::vector<float> samples, const Mastering& mastering) {
    // Zero frames mean no loop. The two channels are interleaved, hence twice the frames below.
    // Overlapping tails can raise the peak, so normalise has to follow.
    const auto loopFrames = static_cast<std::size_t>(mastering.loopSeconds * sampleRate);
    if (loopFrames > 0)
        samples = playedTwice(samples, 2 * loopFrames);
    normalise(samples);

    const TemporaryFolder folder;
    const Path raw = folder.path() / "mix.f32";
    const Path wave = folder.path() / "master.wav";
    const Path mp3 = folder.path() / "sound.mp3";
    writeFile(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});

    // Raw samples have no header, so the rate and channels are given here.
    Arguments sox{"sox", "-R", "-V1", "-r", std::to_string(sampleRate), "-c", "2", raw, "-b", "16", wave};
    std::ranges::copy(effectsFor(mastering, loopFrames), std::back_inserter(sox));
    runProgram(std::move(sox));
    runProgram({"lame", "--quiet", "--noreplaygain", "-V", "4", wave, mp3});
    return readFile(mp3);
}

} // namespace kestrel::packer
