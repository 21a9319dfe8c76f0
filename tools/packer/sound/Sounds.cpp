// Reads the sound recipes and plans a job for each sound.
#include "engine/base/Error.h"
#include "tools/packer/Steps.h"
#include "tools/packer/recipe/Recipes.h"
#include "tools/packer/sound/Mastering.h"
#include "tools/packer/sound/Score.h"

namespace kestrel::packer {
namespace {

// Each instrument's settings, by its name.
using Orchestra = std::map<std::string, Variables>;

struct Sound {
    std::string origin;
    std::string name;
    Mastering mastering;
    std::vector<Note> notes;
};

// Expects the word "instrument", then a name, then settings. The settings are stored as text,
// because jobFor needs them both for the fingerprint and to build the instrument.
void readInstrument(const Line& line, const Variables& variables, Orchestra& orchestra) {
    if (line.words.size() < 2)
        throw Error("an instrument needs a name");
    const Variables settings = readSettings(WordSpan(line.words).subspan(2), variables);
    // Reports a bad setting here, and not in each sound that plays the instrument.
    Instrument::from(Options(settings));
    if (!orchestra.emplace(line.words[1], settings).second)
        throw Error("there are two instruments called {}", line.words[1]);
}

// Builds the whole score from the line's body before it returns, but does not look up the
// instruments, which may be defined further on.
Sound readSound(const Line& line, const Variables& variables, const Recipes& recipes) {
    const std::string name = substitute(line.words.front(), variables);
    if (!name.ends_with(".mp3"))
        throw Error("{} is no instrument and no .mp3", name);
    Options options(readSettings(WordSpan(line.words).subspan(1), variables));
    // At the default tempo of 60 a beat lasts one second.
    Score score(options.number("tempo", 60), options.number("bar", 4));
    recipes.visit(line.body, variables,
                  [&](const Line& part, const Variables& inForce) { score.addLine(part.words, inForce); });

    // Must follow the visit above, since a looped sound repeats after the length of its finished
    // score.
    const Mastering mastering{options.number("reverb", 0), options.number("peak", -6),
                              isTrue(options.text("loop")) ? score.seconds() : 0};
    options.refuseOthers();
    return {line.origin, name, mastering, score.notes()};
}

// Puts into the fingerprint what the rendering depends on: the mastering, each note, and the
// settings of the instruments that are played. A new field in Note or Mastering has to be added
// here too, or a change to it would leave the fingerprint as it was.
Job jobFor(const Sound& sound, const Orchestra& orchestra) {
    Job job{sound.origin, {sound.name}, Fingerprint().add(renderingStamp())};
    const auto& [reverb, peak, loopSeconds] = sound.mastering;
    job.fingerprint.add(fmt::format("{} {} {}", reverb, peak, loopSeconds));

    std::map<std::string, Instrument> instruments;
    for (const auto& [instrument, start, length, pitch, volume, pan] : sound.notes) {
        job.fingerprint.add(fmt::format("{} {} {} {} {} {}", instrument, start, length, pitch, volume, pan));
        // Settings are added once for each instrument, at its first note; an instrument that the
        // sound does not play has no effect on its fingerprint.
        if (instruments.contains(instrument))
            continue;
        const auto settings = orchestra.find(instrument);
        if (settings == orchestra.end())
            throw Error("there is no instrument {}", instrument);
        for (const auto& [name, value] : settings->second)
            job.fingerprint.add(name).add(value);
        instruments[instrument] = Instrument::from(Options(settings->second));
    }
    // Captures copies, because the sounds and the orchestra are locals of planSounds and are gone
    // once it returns.
    job.make = [sound, instruments](Inputs&) {
        std::vector<float> samples;
        for (const Note& note : sound.notes)
            mixNote(note, instruments.at(note.instrument), samples);
        return std::vector{masterToMp3(std::move(samples), sound.mastering)};
    };
    return job;
}

} // namespace

// Works in two passes: the first collects instruments and sounds, the second makes the jobs. A
// sound can therefore play an instrument that is defined after it or in another recipe.
void planSounds(const Project& project, Plan& plan) {
    const Recipes recipes(project, project.content() / "sounds", ".sound", plan);
    Orchestra orchestra;
    std::vector<Sound> sounds;
    recipes.visitAll(plan, [&](const Line& line, const Variables& variables) {
        if (line.words.front() == "instrument")
            readInstrument(line, variables, orchestra);
        else
            sounds.push_back(readSound(line, variables, recipes));
    });
    // Each sound has an attempt of its own, under its own origin, so a missing instrument is tied
    // to the sound that asks for it.
    for (const Sound& sound : sounds)
        plan.attempt(sound.origin, [&] { plan.jobs.push_back(jobFor(sound, orchestra)); });
}

} // namespace kestrel::packer
