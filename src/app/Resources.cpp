#include "app/Resources.h"

#include "core/Config.h"
#include "core/SetLang.h"
#include "engine/Engine.h"
#include "engine/io/DownloadDir.h"
#include "engine/io/PackageUpdater.h"

namespace kestrel {
namespace {

constexpr auto installedVersionKey = "installedVersion";

// The installed version is stored last, so that an interrupted clean-up is done again.
void dropOlderDownloads(Engine& engine) {
    if (engine.store.get(installedVersionKey) == Config::gameVersion)
        return;
    deleteDownloadDir(createDownloadDir(engine.dataDirectory));
    engine.store.erase(PackageUpdater::versionKey);
    engine.store.erase(PackageUpdater::downloadedKey);
    engine.store.set(Config::downloadedVersionKey, Config::gameVersion);
    engine.store.set(installedVersionKey, Config::gameVersion);
}

} // namespace

void prepareResources(Engine& engine) {
    dropOlderDownloads(engine);
    engine.files.addSearchPath(createDownloadDir(engine.dataDirectory), true);
    setLang(engine.files, engine.store.get(languageKey));
}

} // namespace kestrel
