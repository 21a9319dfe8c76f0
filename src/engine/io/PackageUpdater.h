#pragma once

#include "engine/base/Json.h"
#include "engine/io/HttpClient.h"
#include "engine/io/PackageArchive.h"

namespace kestrel {

class KeyValueStore;

// The numbers are shown to the player.
enum class UpdateError { noNewVersion = 1, network = 2, createFile = 3, unpack = 4 };

// Fetches a resource package and lays it over the download directory, all or nothing.
// Its reports come from the HTTP client's poll(), and each may destroy the updater.
class PackageUpdater {
public:
    // In the store: the installed package's version, and that of one downloaded but not yet installed.
    static constexpr std::string_view versionKey = "currentPackageVersion";
    static constexpr std::string_view downloadedKey = "downloadedPackageVersion";

    struct Settings {
        std::string packageUrl;
        // Answers with the version of the package on offer, as plain text.
        std::string versionUrl;
        Path downloadDir;
        double connectSeconds = 3;
        ArchiveLimits limits;
    };

    struct Reports {
        std::function<void(int percent)> onProgress;
        Callback onSuccess;
        std::function<void(UpdateError)> onError;
    };

    // Brings the store's records up to date if the last installation was interrupted.
    PackageUpdater(HttpClient& http, KeyValueStore& store, Settings settings, Reports reports);
    // Gives up an update that is under way.
    ~PackageUpdater();

    // Ends in one success or one error. Without both addresses it reports no new version before it returns.
    void start();
    // A list of texts that tell what happened.
    Json log() const { return log_; }

private:
    struct Failure {
        UpdateError kind;
        std::string reason;
    };

    HttpRequest requestFor(const std::string& url) const;
    void onVersion(const HttpResult& reply);
    void download(const std::string& version);
    static std::optional<Failure> stage(std::string_view archive, const std::string& version,
                                        const Settings& settings, const std::stop_token& stop);
    void install(const std::string& version);
    void settleRecords();
    void fail(const Failure& failure);

    HttpClient& http_;
    KeyValueStore& store_;
    Settings settings_;
    Reports reports_;
    Json::Array log_;
    std::stop_source withdrawal_;
    Lifetime lifetime_;
};

} // namespace kestrel
