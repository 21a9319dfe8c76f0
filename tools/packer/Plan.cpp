/*
 * Holds the building blocks of planning: digests, recorded file reads, and the list of jobs and
 * problems. A job's fingerprint covers what is known at planning time, while Inputs keeps the
 * files read as the job runs, so that the manifest can check both.
 */
#include "tools/packer/Plan.h"

#include <fmt/format.h>

#include <algorithm>

namespace kestrel::packer {

Fingerprint& Fingerprint::add(std::string_view bytes) {
    constexpr std::uint64_t multiplier = 0x9E3779B97F4A7C15;
    // The old value is mixed before the new hash is added, so order counts: "a" then "b" differs
    // from "b" then "a".
    value_ = (value_ ^ (value_ >> 29U)) * multiplier + std::hash<std::string_view>()(bytes);
    return *this;
}

std::string Fingerprint::text() const {
    return fmt::format("{:016x}", value_);
}

const std::string& Inputs::read(const Path& file) {
    auto found = files_.find(file);
    if (found == files_.end())
        found = files_.emplace(file, readFile(file)).first;
    // Map entries stay where they are, so the reference remains valid while further files are
    // read.
    return found->second;
}

void Plan::addFile(std::string origin, std::string output, std::string bytes) {
    // Taken before the bytes are moved into the job's closure below.
    const Fingerprint fingerprint = Fingerprint().add(bytes);
    jobs.push_back({std::move(origin), {std::move(output)}, fingerprint, [bytes = std::move(bytes)](Inputs&) {
                        return std::vector{bytes};
                    }});
}

void Plan::attempt(const std::string& origin, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        const std::string_view message = failure.what();
        // A message that already opens with its origin is kept as it is, so the origin is not
        // printed twice.
        problems.push_back(message.starts_with(origin) ? std::string(message)
                                                       : fmt::format("{}: {}", origin, message));
    }
}

std::vector<Path> filesUnder(const Path& folder, std::string_view ending) {
    std::vector<Path> files;
    if (std::filesystem::is_directory(folder))
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().native().ends_with(ending))
                files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting makes the plan the same from run to run.
    std::ranges::sort(files, {}, &Path::native);
    return files;
}

std::string programStamp() {
    return std::to_string(std::filesystem::last_write_time("/proc/self/exe").time_since_epoch().count());
}

} // namespace kestrel::packer
