/*
 * Photographs gallery entries and returns everything found wrong with them as text. exhibit picks
 * the entries by name and shard, and Exhibition runs each with a Driver of its own, saving a
 * picture and adding it to the contact sheets. Faults come from exceptions, missing textures, the
 * inspection and the Driver's errors. finish must come last, since it writes the remaining sheet
 * and reports views that were never shown.
 */
#include "tools/gallery/Exhibition.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/graphics/Snapshot.h"
#include "tools/gallery/ContactSheet.h"
#include "tools/gallery/Entries.h"
#include "tools/gallery/Inspection.h"
#include "ui/DialogManager.h"
#include "ui/ScreenManager.h"

namespace kestrel {
namespace {

// Turns the log's lines about missing pictures into faults, and silences the rest.
class MissingPictures {
public:
    MissingPictures()
        : former_(setLogSink([this](std::string_view line) {
              if (line.starts_with("Texture file "))
                  lines.emplace(line);
          })) {}
    ~MissingPictures() { setLogSink(std::move(former_)); }

    // Declared before former_ so that it exists by the time the sink is installed. Being a set, it
    // names a picture once however often it is missed.
    std::set<std::string> lines;

private:
    LogSink former_;
};

class Exhibition {
public:
    Exhibition(const DriverOptions& options, const Path& folder)
        : options_(options), folder_(folder), sheets_(folder) {}

    void take(const Gallery::Entry& entry) {
        // Created before the Driver, so it also catches what is logged while the game starts.
        const MissingPictures missing;
        std::vector<std::string> found;
        try {
            found = photograph(entry);
        } catch (const std::exception& error) {
            // The exception stands in for the entry's other findings; missing pictures are still
            // added below, and the next entry still runs.
            found = {error.what()};
        }
        found.insert(found.end(), missing.lines.begin(), missing.lines.end());
        for (const std::string& fault : found)
            faults_.push_back(entry.name + ": " + fault);
    }

    std::vector<std::string> finish(bool complete) {
        sheets_.flush();
        for (const auto& [name, seen] : views_)
            if (complete && !seen)
                faults_.push_back(name + ": no gallery entry shows this view");
        return faults_;
    }

private:
    std::vector<std::string> photograph(const Gallery::Entry& entry) {
        Driver player(options_);
        entry.script(player);
        player.settle();

        DrawList list;
        player.engine().stage.paint(list);
        Pixels picture = render(list);
        savePng(picture, folder_ / (entry.name + ".png"));
        // The picture is moved away here, so its full-size file has to be saved first.
        sheets_.add(std::move(picture));
        noteViews(player.game().dialogs);
        noteViews(player.game().screens);

        std::vector<std::string> found = inspect(player.engine().stage, options_.language == "en");
        found.insert(found.end(), player.errors().begin(), player.errors().end());
        return found;
    }

    void noteViews(const ViewCache& cache) {
        // Names whose view find does not return are entered as false, which lets finish report
        // them. Once a view has been seen, |= keeps it so.
        for (const std::string& name : cache.names())
            views_[name] |= cache.find(name) && cache.find(name)->isShown();
    }

    // Only a reference, so the caller's options must outlive the exhibition.
    const DriverOptions& options_;
    Path folder_;
    ContactSheets sheets_;
    std::map<std::string, bool> views_;
    std::vector<std::string> faults_;
};

} // namespace

std::vector<std::string> exhibit(const DriverOptions& options, const Path& folder,
                                 const std::vector<std::string>& only, Shard shard) {
    Gallery gallery;
    addAllEntries(gallery);
    std::filesystem::create_directories(folder);

    Exhibition exhibition(options, folder);
    std::set<std::string> unmatched(only.begin(), only.end());
    for (std::size_t index = 0; index < gallery.entries().size(); ++index) {
        const Gallery::Entry& entry = gallery.entries()[index];
        // "Bag" also asks for "Bag-empty".
        const std::string family = entry.name.substr(0, entry.name.find('-'));
        const bool asked =
            only.empty() || std::ranges::count(only, entry.name) + std::ranges::count(only, family) > 0;
        // Shards go by the place in the whole gallery, not among the asked entries: with count 3,
        // first 1 takes indexes 1, 4 and 7. The count must not be 0.
        if (asked && std::cmp_equal(index % shard.count, shard.first))
            exhibition.take(entry);
        // Done for entries of other shards too, or their names would be reported as unknown.
        unmatched.erase(entry.name);
        unmatched.erase(family);
    }
    // Unseen views are faults only in a full run; a filter or a shard leaves some out as a matter
    // of course.
    std::vector<std::string> faults = exhibition.finish(only.empty() && shard.count == 1);
    for (const std::string& name : unmatched)
        faults.push_back(name + ": there is no such entry");
    return faults;
}

} // namespace kestrel
