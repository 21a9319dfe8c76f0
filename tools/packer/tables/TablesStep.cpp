/*
 * Plans one job for English and one for zh_TW that turn the table sources into game data. Planning
 * reads the sources only for a fingerprint, which both jobs share; the expansion waits until a job
 * runs.
 */
#include "tools/packer/Steps.h"
#include "tools/packer/tables/Tables.h"
#include "tools/packer/text/Traditional.h"

namespace kestrel::packer {

void planTables(const Project& project, Plan& plan) {
    const Path folder = project.content() / "tables";
    const std::vector<Path> sources = filesUnder(folder, ".table");
    if (sources.empty())
        return;

    Fingerprint fingerprint;
    fingerprint.add(programStamp());
    for (const Path& source : sources)
        fingerprint.add(readFile(source));

    for (const std::string language : {"en", "zh_TW"}) {
        // Folder and language are copied, as both are gone when the job runs; project is a
        // reference and must outlive it.
        const auto make = [&project, folder, language](Inputs& inputs) {
            return std::vector{expandTables(folder, language, Traditional(project, inputs)).dump()};
        };
        plan.jobs.push_back({"content/tables", {"src/cfg/" + language + "/cfg"}, fingerprint, make});
    }
}

} // namespace kestrel::packer
