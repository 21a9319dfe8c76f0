#include "app/Resources.h"

#include "core/Config.h"
#include "core/SetLang.h"
#include "engine/Engine.h"
#include "engine/io/DownloadDir.h"
#include "engine/io/PackageUpdater.h"
#include "platform/NativeBridge.h"

namespace kestrel {
namespace {

constexpr auto installedVersionKey = "installedVersion";

// On iOS the folder is the native layer's to delete.
void deleteDownloadDir2(Engine& engine, NativeBridge* phone) {
    const bool ios = phone && phone->target() == TargetPlatform::ios;
    if (!ios || !phone->call({"AppUtils", "deleteTmpDir"}))
        deleteDownloadDir(createDownloadDir(engine.dataDirectory));
}

// The installed version is stored last, so that an interrupted clean-up is done again.
void dropOlderDownloads(Engine& engine, NativeBridge* phone) {
    if (engine.store.get(installedVersionKey) == Config::gameVersion)
        return;
    deleteDownloadDir2(engine, phone);
    engine.store.erase(PackageUpdater::versionKey);
    engine.store.erase(PackageUpdater::downloadedKey);
    engine.store.set(Config::downloadedVersionKey, Config::gameVersion);
    engine.store.set(installedVersionKey, Config::gameVersion);
}

} // namespace

void prepareResources(Engine& engine, NativeBridge* phone) {
    dropOlderDownloads(engine, phone);
    engine.files.addSearchPath(createDownloadDir(engine.dataDirectory), true);
    setLang(engine.files, engine.store.get(languageKey));
}

} // namespace kestrel
