// The next content of the download directory is put together beside it, stamped with its version, and takes
// its place in one step. The stamp tells a later run whether that step was reached.
#include "engine/io/PackageUpdater.h"

#include "engine/base/Strings.h"
#include "engine/io/DownloadDir.h"
#include "engine/io/DurableFile.h"
#include "engine/io/KeyValueStore.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>

namespace kestrel {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view stampName = ".package-version";
constexpr std::size_t longestVersion = 64;
constexpr int httpOk = 200;

// Why a reply is of no use, if it is not.
std::optional<std::string> troubleWith(const HttpResult& reply) {
    if (reply.networkFailure())
        return reply.failure;
    if (reply.status != httpOk)
        return fmt::format("HTTP status {}", reply.status);
    return std::nullopt;
}

// A hotspot's sign-in page, say, is not.
bool isVersion(std::string_view text) {
    // Printable ASCII without "<": "1.4.2" passes, while "<html>" or a text with an inner line
    // break does not. Empty text passes as well, and onVersion() takes it as nothing on offer.
    const auto plain = [](char letter) { return letter >= ' ' && letter <= '~' && letter != '<'; };
    return text.size() <= longestVersion && std::ranges::all_of(text, plain);
}

// Swaps the two names in one step, so neither is missing at any moment. Both folders must exist,
// and the old content ends up under the first name.
void exchangeFolders(const Path& one, const Path& other) {
    if (renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) != 0)
        throw Error("Cannot replace {}: {}", other.string(), std::generic_category().message(errno));
}

void discardStaging(const Path& downloadDir) {
    std::error_code ignored;
    fs::remove_all(stagingDir(downloadDir), ignored);
}

} // namespace

PackageUpdater::PackageUpdater(HttpClient& http, KeyValueStore& store, Settings settings, Reports reports)
    : http_(http), store_(store), settings_(std::move(settings)), reports_(std::move(reports)) {
    // Comes before any start(), because onVersion() compares the offer with the version settled
    // here.
    settleRecords();
}

PackageUpdater::~PackageUpdater() {
    // Copies of a stop source share one state, so this reaches the request under way and also the
    // token that stage() watches.
    withdrawal_.request_stop();
}

void PackageUpdater::start() {
    // Here and below, fail() is the last thing done, since its report may destroy this object.
    if (settings_.packageUrl.empty() || settings_.versionUrl.empty())
        return fail({UpdateError::noNewVersion, "No package is on offer"});
    http_.send(requestFor(settings_.versionUrl),
               lifetime_.guard([this](const HttpResult& reply) { onVersion(reply); }));
}

HttpRequest PackageUpdater::requestFor(const std::string& url) const {
    return {.url = url, .connectSeconds = settings_.connectSeconds, .withdrawal = withdrawal_};
}

void PackageUpdater::onVersion(const HttpResult& reply) {
    if (const auto trouble = troubleWith(reply))
        return fail({UpdateError::network, *trouble});
    const std::string version(trim(reply.body));
    if (!isVersion(version))
        return fail({UpdateError::network, "The version record is unreadable"});

    log_.emplace_back(fmt::format("Installed: {}; on offer: {}", store_.get(versionKey), version));
    // Any difference counts as new, so an offer of "1.1" replaces an installed "1.2".
    if (version.empty() || version == store_.get(versionKey))
        return fail({UpdateError::noNewVersion, "Nothing to do"});
    download(version);
}

void PackageUpdater::download(const std::string& version) {
    // Filled by the digest in the background and read by the completion, which runs only after the
    // digest has ended. It stays empty when staging succeeds.
    const auto failure = std::make_shared<std::optional<Failure>>();
    HttpRequest request = requestFor(settings_.packageUrl);
    request.totalSeconds = 0;
    request.largestReply = settings_.limits.packedBytes;
    if (reports_.onProgress)
        request.onProgress = lifetime_.guard(reports_.onProgress);
    // Holds copies and never this object, which may be destroyed while the digest runs.
    request.digest = [failure, version, settings = settings_,
                      stop = withdrawal_.get_token()](HttpResult& reply) {
        if (!troubleWith(reply))
            *failure = stage(std::exchange(reply.body, {}), version, settings, stop);
    };

    http_.send(std::move(request), lifetime_.guard([this, failure, version](const HttpResult& reply) {
        if (const auto trouble = troubleWith(reply))
            fail({UpdateError::network, *trouble});
        else if (*failure)
            fail(**failure);
        else
            install(version);
    }));
}

// Runs on the worker thread, hence static: it may use nothing but its parameters. It builds the
// whole next content, old files first and the package over them, and turns every standard
// exception into a Failure.
std::optional<PackageUpdater::Failure> PackageUpdater::stage(std::string_view archive,
                                                             const std::string& version,
                                                             const Settings& settings,
                                                             const std::stop_token& stop) {
    const Path staging = stagingDir(settings.downloadDir);
    try {
        fs::remove_all(staging);
        // Gives the copy a source on a first installation, and the later exchange a folder to swap
        // with.
        fs::create_directories(settings.downloadDir);
        // The empty last part adds a trailing slash. Without it, a download directory that is
        // itself a link would be skipped like the links inside it. Leaving those out meets the
        // demand of unpackArchive() for a folder without links.
        fs::copy(settings.downloadDir / "", staging,
                 fs::copy_options::recursive | fs::copy_options::skip_symlinks);
        unpackArchive(archive, staging, settings.limits, stop);
        // Written last, over any stamp copied from the old content or unpacked from the archive,
        // so the new version marks only a complete folder.
        writeFileAtomically(staging / stampName, version);
        return std::nullopt;
    } catch (const std::exception& failure) {
        discardStaging(settings.downloadDir);
        const bool archiveAtFault = dynamic_cast<const BadArchive*>(&failure) != nullptr;
        return Failure{archiveAtFault ? UpdateError::unpack : UpdateError::createFile, failure.what()};
    }
}

void PackageUpdater::install(const std::string& version) {
    try {
        // The record must precede the exchange. Going from "1.1" to "1.2", a crash before the
        // exchange leaves stamp "1.1", and the next run drops the attempt; a crash after it leaves
        // stamp "1.2", and the next run records "1.2" as installed. Without the record, nobody
        // would look at the stamp.
        store_.set(downloadedKey, version);
        exchangeFolders(stagingDir(settings_.downloadDir), settings_.downloadDir);
        settleRecords();
    } catch (const std::exception& failure) {
        return fail({UpdateError::createFile, failure.what()});
    }
    log_.emplace_back("Installed " + version);
    // Calls a copy, because the report may destroy the updater and its reports_ with it. Nothing
    // of this object is used afterwards.
    if (const Callback report = reports_.onSuccess)
        report();
}

void PackageUpdater::settleRecords() {
    const std::string downloaded = store_.get(downloadedKey);
    if (downloaded.empty())
        return;
    const Path stamp = settings_.downloadDir / stampName;
    // A missing or different stamp means the exchange was not reached, so the installed version
    // stays as it is.
    if (fs::is_regular_file(stamp) && readFile(stamp) == downloaded)
        store_.set(versionKey, downloaded);
    discardStaging(settings_.downloadDir);
    // Erased last: if the process ends before this, the next run finds the record and repeats the
    // same steps with the same outcome.
    store_.erase(downloadedKey);
}

void PackageUpdater::fail(const Failure& failure) {
    // Logged before the report, after which this object may be gone.
    log_.emplace_back(failure.reason);
    if (const auto report = reports_.onError)
        report(failure.kind);
}

} // namespace kestrel
