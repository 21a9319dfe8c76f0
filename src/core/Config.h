#pragma once

#include "engine/base/ResourceKey.h"

#include <string>

namespace kestrel {

class KeyValueStore;

// The built-in settings, and the versions kept in the store.
class Config {
public:
    static constexpr auto gameVersion = "1.2.0";
    static constexpr auto downloadedVersionKey = "downloadedVersion";

    // `serverListBase` is the address under which the two server lists lie.
    Config(KeyValueStore& store, std::string serverListBase);

    // Selects the test server list and shows the crash screen on errors.
    bool isTest = false;
    bool doEncrypt = true;
    ResourceKey encryptKey = buildResourceKey();
    std::string serverUrl_rel;
    std::string serverUrl_dev;

    const std::string& getServerUrl() const { return isTest ? serverUrl_dev : serverUrl_rel; }

    // The version of the resource package in force.
    std::string getCurVersion() const;
    std::string getDownloadedVersion() const;
    void setDownloadedVersion(const std::string& version);

private:
    KeyValueStore& store_;
};

} // namespace kestrel
