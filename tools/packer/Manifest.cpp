/*
 * Decides which jobs can be skipped by comparing fingerprints and file digests with those of the
 * last run. The constructor loads the old records, upToDate carries a still valid one over to the
 * new set, and record adds one for a job that has just run. save writes the new set alone, so jobs
 * that are no longer planned drop out. Only record takes the lock, so upToDate and save must not
 * overlap with running jobs.
 */
#include "tools/packer/Manifest.h"

#include "engine/base/Strings.h"

namespace kestrel::packer {

Manifest::Manifest(const Project& project)
    : project_(project), file_(project.package.string() + ".manifest") {
    if (!std::filesystem::exists(file_))
        return;
    for (const std::string& line : split(readFile(file_), '\n')) {
        const std::vector<std::string> fields = split(line, '\t');
        // A sound line holds the output, the fingerprint and then pairs of name and digest, so its
        // field count is even. A line that is skipped here merely makes its job run again.
        if (!fields.empty() && fields.size() % 2 == 0)
            previous_[fields.front()] = {fields.begin() + 1, fields.end()};
    }
}

bool Manifest::upToDate(const Job& job) {
    const auto found = previous_.find(job.outputs.front());
    if (found == previous_.end() || found->second.front() != job.fingerprint.text())
        return false;
    const Entry& entry = found->second;
    for (std::size_t field = 1; field < entry.size(); field += 2)
        if (digestOf(entry[field]) != entry[field + 1])
            return false;
    for (const std::string& output : job.outputs)
        if (!std::filesystem::exists(project_.package / output))
            return false;
    current_.insert(*found);
    return true;
}

void Manifest::record(const Job& job, const Inputs& inputs) {
    Entry entry{job.fingerprint.text()};
    for (const auto& [file, bytes] : inputs.files()) {
        entry.push_back(project_.nameOf(file));
        // The digest is of the bytes the job really read, so a file edited while the job ran
        // counts as changed next time.
        entry.push_back(Fingerprint().add(bytes).text());
    }
    const std::scoped_lock lock(mutex_);
    current_[job.outputs.front()] = std::move(entry);
}

void Manifest::save() const {
    std::string text;
    for (const auto& [output, entry] : current_)
        text += output + '\t' + join(entry, "\t") + '\n';
    writeFile(file_, text);
}

const std::string& Manifest::digestOf(const std::string& name) {
    // Many jobs may share an input, so a file is read and digested once a run.
    const auto [place, isNew] = digests_.try_emplace(name);
    const Path file = project_.root / name;
    if (isNew && std::filesystem::is_regular_file(file))
        place->second = Fingerprint().add(readFile(file)).text();
    return place->second;
}

} // namespace kestrel::packer
