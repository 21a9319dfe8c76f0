#pragma once

#include "tools/packer/recipe/Words.h"

namespace kestrel::packer {

inline constexpr int sampleRate = 44100;

// A sum of sine waves and noise under an envelope. Times are in seconds.
struct Instrument {
    struct Partial {
        double ratio = 1;
        double level = 1;
    };

    std::vector<Partial> partials;
    double attack = 0;
    // The time in which a held note falls to a third; 0 holds it.
    double decay = 0;
    // How much faster the higher partials decay.
    double damping = 0;
    double release = 0;
    // Both in semitones. A note starts `bend` away from its pitch and slides to it.
    double vibrato = 0;
    double bend = 0;
    // The level of noise, whose brightness follows the note's pitch.
    double noise = 0;

    static Instrument from(Options options);
};

struct Note {
    std::string instrument;
    double start = 0;
    double length = 0;
    // In semitones; 69 is the A of 440 Hz.
    double pitch = 0;
    double volume = 1;
    // From -1, left, to 1, right.
    double pan = 0;
};

// Adds a note to interleaved stereo samples, which grow as needed.
void mixNote(const Note& note, const Instrument& instrument, std::vector<float>& samples);

} // namespace kestrel::packer
