#pragma once

#include "tools/packer/sound/Synthesiser.h"

namespace kestrel::packer {

// The notes of one sound, gathered line by line. Each instrument goes on where its last line ended.
class Score {
public:
    Score(double beatsPerMinute, double beatsPerBar);

    // Reads "INSTRUMENT name=value ... NOTES".
    void addLine(WordSpan words, const Variables& variables);

    const std::vector<Note>& notes() const { return notes_; }
    // To the end of the last note or rest.
    double seconds() const;

private:
    double secondsPerBeat_;
    double beatsPerBar_;
    std::map<std::string, double> beatOf_;
    std::vector<Note> notes_;
};

} // namespace kestrel::packer
