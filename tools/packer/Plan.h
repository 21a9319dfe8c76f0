#pragma once

#include "engine/base/Files.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kestrel::packer {

struct Project {
    // Holds content/, src/ and server/.
    Path root;
    // Holds the icon sets, each in a folder of its name.
    Path iconSets;
    Path package;

    Path content() const { return root / "content"; }
    // A file as messages and the manifest name it.
    std::string nameOf(const Path& file) const { return file.lexically_relative(root).string(); }
};

// A digest of everything added, in order.
class Fingerprint {
public:
    Fingerprint& add(std::string_view bytes);
    std::string text() const;

private:
    std::uint64_t value_ = 0;
};

// Reads files for a job and remembers them, so that the job runs again when one changes.
class Inputs {
public:
    const std::string& read(const Path& file);
    const std::map<Path, std::string>& files() const { return files_; }

private:
    std::map<Path, std::string> files_;
};

// Makes some files of the package. Jobs run in parallel, and only when out of date.
struct Job {
    // The file, or file and line, that a failure is blamed on.
    std::string origin;
    std::vector<std::string> outputs;
    // Covers all that the outputs depend on, but for what `make` reads through its Inputs.
    Fingerprint fingerprint;
    // Returns the bytes of each output, in order.
    std::function<std::vector<std::string>(Inputs&)> make;
};

// What the steps ask for. Planning happens on every run, so slow work belongs in jobs.
struct Plan {
    std::vector<Job> jobs;
    std::vector<std::string> problems;

    // A job for bytes that are already known.
    void addFile(std::string origin, std::string output, std::string bytes);
    // Runs `action`; a failure becomes a problem blamed on `origin`.
    void attempt(const std::string& origin, const std::function<void()>& action);
};

// Every file below a folder whose name has the ending, sorted; none when the folder is missing.
std::vector<Path> filesUnder(const Path& folder, std::string_view ending = "");

// Changes whenever the packer is rebuilt. For the fingerprints of quick jobs.
std::string programStamp();
// Changes only with the code that draws and synthesises, whose jobs are slow.
std::string_view renderingStamp();

} // namespace kestrel::packer
