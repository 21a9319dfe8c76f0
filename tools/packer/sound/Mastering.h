#pragma once

#include <string>
#include <vector>

namespace kestrel::packer {

struct Mastering {
    // From 0, dry, to 100.
    double reverb = 0;
    // The loudest sample, in decibels below full scale.
    double peak = 0;
    // Above 0, the sound repeats after this many seconds, and what rings on is heard at its start.
    double loopSeconds = 0;
};

// Turns interleaved stereo samples into an MP3 file, through sox and lame.
std::string masterToMp3(std::vector<float> samples, const Mastering& mastering);

} // namespace kestrel::packer
