/*
 * Turns the plan into package files and clears out files that no job claims. The steps fill the
 * plan; then each job claims its output names and is checked against the manifest, and the jobs
 * that are due are shared among worker threads. A failure in one step or job becomes a problem in
 * the report while the others go on. Claims must be complete before the removal, which would
 * otherwise delete wanted files.
 */
#include "tools/packer/Packer.h"

#include "engine/base/Error.h"
#include "tools/packer/Manifest.h"
#include "tools/packer/Steps.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace kestrel::packer {
namespace {

// Each file of the package, with the origin of the job that makes it.
using Claims = std::map<std::string, std::string>;

void claimOutputs(const Job& job, Claims& claims) {
    for (const std::string& output : job.outputs) {
        const Path path = output;
        // The normal form catches names such as "a/../b", which would let two spellings of one
        // file pass as different claims. "../b" is already normal, hence the separate test for
        // leading dots.
        if (path.is_absolute() || output.starts_with("..") || path.lexically_normal().string() != output)
            throw Error("{} is not a name inside the package", output);
        if (const auto [claim, isNew] = claims.emplace(output, job.origin); !isNew)
            throw Error("{} is also made by {}", output, claim->second);
    }
}

// A running client reads some files only where it looks, so a file is replaced whole, never rewritten in
// place.
void replaceFile(const Path& file, std::string_view bytes) {
    const Path draft = Path(file) += ".part";
    writeFile(draft, bytes);
    std::filesystem::rename(draft, file);
}

void runJob(const Job& job, const Project& project, Manifest& manifest) {
    Inputs inputs;
    const std::vector<std::string> files = job.make(inputs);
    for (std::size_t index = 0; index < job.outputs.size(); ++index)
        replaceFile(project.package / job.outputs[index], files.at(index));
    // Recorded only after the outputs are in place. If make throws or returns too few files, the
    // job stays off the record and is due again next run.
    manifest.record(job, inputs);
}

void runJobs(const std::vector<const Job*>& jobs, const Project& project, Manifest& manifest,
             Report& report) {
    std::atomic<std::size_t> next = 0;
    std::mutex reporting;
    const auto work = [&] {
        // The atomic counter hands each index to one worker, and a worker stops at the first index
        // past the end.
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            const Job& job = *jobs[index];
            try {
                runJob(job, project, manifest);
                const std::scoped_lock lock(reporting);
                report.made.insert(report.made.end(), job.outputs.begin(), job.outputs.end());
            } catch (const std::exception& failure) {
                const std::scoped_lock lock(reporting);
                report.problems.push_back(fmt::format("{}: {}", job.origin, failure.what()));
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown. The threads are joined as this
    // vector is destroyed, which comes before the counter, the mutex and the lambda they use, and
    // before the caller reads the report.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread(work);
}

std::size_t removeUnclaimed(const Path& package, const Claims& claims) {
    std::size_t removed = 0;
    for (const Path& file : filesUnder(package))
        if (!claims.contains(file.lexically_relative(package).string()))
            removed += std::filesystem::remove(file) ? 1 : 0;
    return removed;
}

} // namespace

Report pack(const Project& project) {
    Plan plan;
    for (const Step step : steps)
        plan.attempt("content", [&] { step(project, plan); });

    Manifest manifest(project);
    Claims claims;
    // These point into plan.jobs, so no job may be added to the plan from here on.
    std::vector<const Job*> due;
    for (const Job& job : plan.jobs) {
        plan.attempt(job.origin, [&] {
            claimOutputs(job, claims);
            if (!manifest.upToDate(job))
                due.push_back(&job);
        });
    }
    // Saved first too, so that an interrupted run leaves no half-written file on record.
    manifest.save();

    Report report{.problems = plan.problems};
    runJobs(due, project, manifest, report);
    manifest.save();
    // A plan with problems may lack jobs whose files are still wanted.
    if (plan.problems.empty())
        report.removed = removeUnclaimed(project.package, claims);

    std::ranges::sort(report.made);
    std::ranges::sort(report.problems);
    // unique drops only neighbouring repeats, so the sort must come first.
    report.problems.erase(std::unique(report.problems.begin(), report.problems.end()), report.problems.end());
    return report;
}

} // namespace kestrel::packer
