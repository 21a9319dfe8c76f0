/*
 * Renders one note at a time and adds it to a shared stereo buffer. A note is first built as a
 * mono wave, from decaying sine partials and filtered noise, then shaped by the envelope, panned
 * and mixed in at its start time. Since notes are only added, they may overlap and come in any
 * order. Instruments should come from Instrument::from, which keeps the attack and release above
 * zero for the envelope's divisions.
 */
#include "tools/packer/sound/Synthesiser.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"

#include <numbers>

namespace kestrel::packer {
namespace {

constexpr double fullTurn = 2 * std::numbers::pi;
// Partials above this are silent. It lies below half the sample rate, 22050 Hz, beyond which a
// sine would fold back as a false lower tone.
constexpr double highestFrequency = 16000;
constexpr double vibratoRate = 5.2;
constexpr double vibratoOnset = 0.5;
// The bend shrinks to about a third in this time, and to about 5% in three times as long.
constexpr double bendTime = 0.04;
// Pitch and decay are worked out once for this many samples.
constexpr std::size_t blockLength = 16;

double secondsAt(std::size_t sample) {
    return static_cast<double>(sample) / sampleRate;
}

double frequencyAt(double time, const Note& note, const Instrument& instrument) {
    const double vibrato = std::min(1.0, time / vibratoOnset) * std::sin(fullTurn * vibratoRate * time);
    const double pitch =
        note.pitch + instrument.vibrato * vibrato + instrument.bend * std::exp(-time / bendTime);
    // Twelve semitones double the frequency: pitch 81 gives 880 Hz. At time 0 the vibrato is still
    // nil and the bend is whole, so pitch 69 with a bend of -12 starts at 220 Hz.
    return 440 * std::exp2((pitch - 69) / 12);
}

double decayAt(double time, double ratio, const Instrument& instrument) {
    // The fundamental, with ratio 1, ignores damping. With a damping of 0.5, a partial of ratio 3
    // gets 1 + 0.5 * 2 = 2 and decays twice as fast.
    const double haste = 1 + instrument.damping * (ratio - 1);
    return instrument.decay > 0 ? std::exp(-time * haste / instrument.decay) : 1;
}

double envelopeAt(double time, const Note& note, const Instrument& instrument) {
    const double rise = std::min(1.0, time / instrument.attack);
    const double fall = std::clamp(1 - (time - note.length) / instrument.release, 0.0, 1.0);
    // Squaring makes the release drop quickly and end softly: halfway through it, a quarter of the
    // level is left.
    return rise * fall * fall;
}

void addPartial(Instrument::Partial partial, const Note& note, const Instrument& instrument,
                std::vector<float>& wave) {
    // The phase is accumulated, not computed from the time, because the frequency changes between
    // blocks and the wave would jump there.
    double phase = 0;
    for (std::size_t block = 0; block < wave.size(); block += blockLength) {
        const double frequency = partial.ratio * frequencyAt(secondsAt(block), note, instrument);
        const double level = frequency > highestFrequency
                                 ? 0
                                 : partial.level * decayAt(secondsAt(block), partial.ratio, instrument);
        // Keeps the phase small, so that the cast to float below does not lose precision in long
        // notes.
        phase = std::fmod(phase, fullTurn);
        for (std::size_t sample = block; sample < std::min(block + blockLength, wave.size()); ++sample) {
            wave[sample] += static_cast<float>(level) * std::sin(static_cast<float>(phase));
            phase += fullTurn * frequency / sampleRate;
        }
    }
}

// White noise through a broad band-pass filter at the note's frequency.
void addNoise(const Note& note, const Instrument& instrument, std::vector<float>& wave) {
    // Seeded by the start time, so a note gets the same noise each time it is rendered.
    Random random(static_cast<std::uint64_t>(note.start * sampleRate));
    // Taken at the note's end, when the bend has mostly died away, and fixed for the whole note.
    // The cap matters: the feedback below would grow without limit from about 1.24 on.
    const double tuning = std::min(1.0, fullTurn * frequencyAt(note.length, note, instrument) / sampleRate);
    double low = 0;
    double band = 0;
    for (std::size_t sample = 0; sample < wave.size(); ++sample) {
        low += tuning * band;
        band += tuning * (random.real(-1, 1) - low - band);
        wave[sample] +=
            static_cast<float>(band * instrument.noise * decayAt(secondsAt(sample), 1, instrument));
    }
}

} // namespace

Instrument Instrument::from(Options options) {
    // Keeps envelopeAt from dividing by zero, and softens the click of a sudden start or stop.
    constexpr double shortest = 0.001;
    Instrument instrument{.attack = std::max(shortest, options.number("attack", 0.004)),
                          .decay = options.number("decay", 0),
                          .damping = options.number("damping", 0),
                          .release = std::max(shortest, options.number("release", 0.1)),
                          .vibrato = options.number("vibrato", 0),
                          .bend = options.number("bend", 0),
                          .noise = options.number("noise", 0)};
    for (const std::string& word : splitWords(options.text("partials"))) {
        const Words parts = split(word, ':');
        // "2:0.5" is a partial at twice the note's frequency and half the level; a plain "3" has
        // level 1.
        instrument.partials.push_back({toNumber(parts.at(0)), parts.size() > 1 ? toNumber(parts[1]) : 1});
    }
    options.refuseOthers();
    return instrument;
}

void mixNote(const Note& note, const Instrument& instrument, std::vector<float>& samples) {
    std::vector<float> wave(static_cast<std::size_t>((note.length + instrument.release) * sampleRate));
    for (const Instrument::Partial& partial : instrument.partials)
        addPartial(partial, note, instrument, wave);
    if (instrument.noise > 0)
        addNoise(note, instrument, wave);

    // Pan -1 to 1 becomes an angle from 0 to a quarter turn. In the middle both sides get about
    // 0.71, so the power stays the same wherever the note is placed.
    const double angle = (note.pan + 1) * fullTurn / 8;
    const double left = note.volume * std::cos(angle);
    const double right = note.volume * std::sin(angle);
    const auto first = static_cast<std::size_t>(note.start * sampleRate);
    // Two floats for each moment, left then right. The buffer never shrinks, and new samples start
    // at zero, ready to be added to.
    samples.resize(std::max(samples.size(), 2 * (first + wave.size())));
    for (std::size_t sample = 0; sample < wave.size(); ++sample) {
        const double value = wave[sample] * envelopeAt(secondsAt(sample), note, instrument);
        samples[2 * (first + sample)] += static_cast<float>(value * left);
        samples[2 * (first + sample) + 1] += static_cast<float>(value * right);
    }
}

} // namespace kestrel::packer
