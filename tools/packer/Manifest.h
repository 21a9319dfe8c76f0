#pragma once

#include "tools/packer/Plan.h"

#include <mutex>

namespace kestrel::packer {

// Remembers, between runs, what each job was last made from. Kept beside the package.
class Manifest {
public:
    explicit Manifest(const Project& project);

    // True when the job's outputs exist and nothing they were made from has changed.
    bool upToDate(const Job& job);
    // Safe to call from several threads.
    void record(const Job& job, const Inputs& inputs);
    // Keeps the jobs that were recorded or found up to date.
    void save() const;

private:
    // Fields: the job's fingerprint, then the name and the digest of each file it read.
    using Entry = std::vector<std::string>;

    const std::string& digestOf(const std::string& name);

    const Project& project_;
    Path file_;
    std::map<std::string, Entry> previous_;
    std::map<std::string, Entry> current_;
    std::map<std::string, std::string> digests_;
    std::mutex mutex_;
};

} // namespace kestrel::packer
