/*
 * Turns lines of note names into timed notes for the synthesiser. Positions are counted in beats,
 * separately for each instrument, and become seconds as each note is stored. A line goes on from
 * the beat its instrument has reached, so the order of the addLine calls matters, and the total
 * length is known only after the last of them.
 */
#include "tools/packer/sound/Score.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace kestrel::packer {
namespace {

constexpr double octave = 12;

// "C4", "F#5", "Bb3"; each trailing apostrophe raises it by an octave.
double pitchOf(std::string_view name) {
    // A letter's index is its distance from C in semitones, with a space for each black key: D is
    // 2, F is 5, B is 11.
    constexpr std::string_view semitones = "C D EF G A B";
    const std::size_t letter = semitones.find(name.substr(0, 1));
    const std::size_t digit = name.find_first_of("0123456789");
    if (letter == std::string_view::npos || digit == std::string_view::npos ||
        name.find_first_not_of("#b", 1) != digit ||
        name.find_first_not_of('\'', digit + 1) != std::string_view::npos)
        throw Error("\"{}\" is not a note like F#4", name);
    const auto count = [&](char mark) { return static_cast<double>(std::ranges::count(name, mark)); };
    // C4 gives 0 + 12 * 5 = 60, and Bb3 gives 11 - 1 + 12 * 4 = 58; the capital B is not counted
    // as a flat.
    return static_cast<double>(letter) + count('#') - count('b') +
           octave * (name[digit] - '0' + 1 + count('\''));
}

double positive(double value, std::string_view what) {
    if (value <= 0)
        throw Error("{} must be above 0", what);
    return value;
}

} // namespace

Score::Score(double beatsPerMinute, double beatsPerBar)
    : secondsPerBeat_(60 / positive(beatsPerMinute, "the tempo")),
      beatsPerBar_(positive(beatsPerBar, "a bar")) {}

void Score::addLine(WordSpan words, const Variables& variables) {
    const std::string instrument = substitute(words.front(), variables);
    const auto firstNote = std::find_if_not(words.begin() + 1, words.end(), isSetting);
    Options options(readSettings({words.begin() + 1, firstNote}, variables));
    // A reference into the map, so that the advance below is kept for this instrument's next line.
    // A new instrument starts at beat 0.
    double& beat = beatOf_[instrument];
    beat = std::max(0.0, options.number("at", beat));
    const double step = options.number("step", 1);
    const double volume = options.number("volume", 1);
    const double pan = options.number("pan", 0);
    const double shift = octave * options.number("octave", 0);
    options.refuseOthers();

    for (const std::string& word : WordSpan(firstNote, words.end())) {
        if (word == "|") {
            // The distance to the nearest bar line, before or after; the tolerance allows for
            // lengths such as thirds that do not add up exactly. In bars of 4, beat 6 is 2 away
            // and is refused.
            if (std::abs(std::remainder(beat, beatsPerBar_)) > 0.01)
                throw Error("a bar line stands at beat {}, inside a bar", beat);
            continue;
        }
        const Words parts = split(substitute(word, variables), ':');
        const double beats = positive(parts.size() > 1 ? toNumber(parts[1]) : step, "a note's length");
        if (parts.at(0) != "r")
            for (const std::string& name : split(parts[0], '+'))
                notes_.push_back({instrument, beat * secondsPerBeat_, beats * secondsPerBeat_,
                                  pitchOf(name) + shift, volume, pan});
        // Moves on once for a whole chord, and for a rest too.
        beat += beats;
    }
}

// Leaves out the release of the last notes, which rings on past this time.
double Score::seconds() const {
    double beats = 0;
    for (const auto& entry : beatOf_)
        beats = std::max(beats, entry.second);
    return beats * secondsPerBeat_;
}

} // namespace kestrel::packer
