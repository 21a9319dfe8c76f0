/*
 * Derives the two server-list addresses once, and goes to the store at each version call instead
 * of caching.
 */
#include "core/Config.h"

#include "engine/io/KeyValueStore.h"

namespace kestrel {

Config::Config(KeyValueStore& store, std::string serverListBase) : store_(store) {
    // With or without its final slash, a base "x" gives "x/r27/serverconfig.php".
    if (!serverListBase.ends_with('/'))
        serverListBase += '/';
    serverUrl_rel = serverListBase + "r27/serverconfig.php";
    serverUrl_dev = serverListBase + "r27/serverconfig_dev.php";
}

std::string Config::getCurVersion() const {
    // An empty stored version means the built-in one.
    const std::string downloaded = getDownloadedVersion();
    return downloaded.empty() ? gameVersion : downloaded;
}

std::string Config::getDownloadedVersion() const {
    return store_.get(downloadedVersionKey);
}

void Config::setDownloadedVersion(const std::string& version) {
    store_.set(downloadedVersionKey, version);
}

} // namespace kestrel
