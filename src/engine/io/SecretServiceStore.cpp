/*
 * Keeps credentials in the desktop's secret service through libsecret, which is loaded at run
 * time. The store's get() and set() run on the owner's thread and post the blocking calls to a
 * Worker, while known_ holds one future per name as a cache. The first get() of a name posts a
 * lookup and waits briefly. Later ones return whatever has arrived by then. A missing bus, library
 * or secret yields an empty string.
 */
#include "engine/base/Files.h"
#include "engine/io/CredentialStore.h"
#include "engine/io/Worker.h"

#include <libsecret/secret.h>

#include <dlfcn.h>
#include <future>

namespace kestrel {

namespace {

constexpr std::chrono::duration<double> patience{0.5};

// The zeroed entries after the second attribute end the list for the library.
const SecretSchema schema = {
    "kestrelfall.Credential",
    SECRET_SCHEMA_NONE,
    {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Without this check, the library would start a bus of its own.
bool hasSessionBus() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // With an error code, an unreadable directory counts as having no bus instead of throwing.
    std::error_code ignored;
    return std::getenv("DBUS_SESSION_BUS_ADDRESS") ||
           (runtime && std::filesystem::exists(Path(runtime) / "bus", ignored));
}

// Null where there can be no service. The library brings a dozen others along, so it is not linked.
template <class Function>
Function* libsecret(const char* name) {
    // RTLD_NODELETE keeps the library mapped, so the function pointers stay good although the
    // handle is not kept.
    void* library = hasSessionBus() ? dlopen("libsecret-1.so.0", RTLD_LAZY | RTLD_NODELETE) : nullptr;
    return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

// The header supplies the type through decltype, which evaluates nothing and so leaves no symbol
// to link.
#define LIBSECRET(function) libsecret<decltype(function)>(#function)

std::string lookUpSecret(const std::string& profile, const std::string& name) {
    auto* const find = LIBSECRET(secret_password_lookup_sync);
    // Found before the lookup, since a secret that cannot be released must not be fetched.
    auto* const release = LIBSECRET(secret_password_free);
    if (!find || !release)
        return "";
    const std::unique_ptr<char, decltype(release)> secret(
        find(&schema, nullptr, nullptr, "profile", profile.c_str(), "name", name.c_str(), nullptr), release);
    // The characters are copied into the result before the pointer releases them.
    return secret ? secret.get() : "";
}

void store(const std::string& profile, const std::string& name, const std::string& secret) {
    // Storing an empty secret removes the entry, which get() cannot tell from an empty one.
    if (secret.empty()) {
        if (auto* const clear = LIBSECRET(secret_password_clear_sync))
            clear(&schema, nullptr, nullptr, "profile", profile.c_str(), "name", name.c_str(), nullptr);
    } else if (auto* const keep = LIBSECRET(secret_password_store_sync)) {
        keep(&schema, SECRET_COLLECTION_DEFAULT, "Kestrelfall", secret.c_str(), nullptr, nullptr, "profile",
             profile.c_str(), "name", name.c_str(), nullptr);
    }
}

// A locked keyring asks its user and may never answer, so every call is made on the worker.
class SecretServiceStore final : public CredentialStore {
public:
    explicit SecretServiceStore(std::string profile) : profile_(std::move(profile)) {}

    ~SecretServiceStore() override {
        // Without abandon(), the worker's destructor would wait for a keyring prompt that may stay
        // open. The tasks own copies of all they use, so a running one may outlast the store.
        if (!worker_.waitUntilIdle(patience.count()))
            worker_.abandon();
    }

    std::string get(const std::string& name) override {
        std::shared_future<std::string>& secret = known_[name];
        if (!secret.valid()) {
            const auto answer = std::make_shared<std::promise<std::string>>();
            secret = answer->get_future();
            worker_.post(
                [answer, profile = profile_, name] { answer->set_value(lookUpSecret(profile, name)); });
            // Done on the first request alone, so a silent keyring costs its caller half a second
            // once per name.
            secret.wait_for(patience);
        }
        return secret.wait_for(std::chrono::seconds(0)) == std::future_status::ready ? secret.get() : "";
    }

    void set(const std::string& name, const std::string& secret) override {
        std::promise<std::string> answer;
        answer.set_value(secret);
        // Replaces the future of a lookup still under way, whose late answer then cannot hide the
        // new value.
        known_[name] = answer.get_future();
        worker_.post([profile = profile_, name, secret] { store(profile, name, secret); });
    }

private:
    std::string profile_;
    std::map<std::string, std::shared_future<std::string>> known_;
    Worker worker_;
};

} // namespace

std::unique_ptr<CredentialStore> makeSecretServiceStore(std::string profile) {
    return std::make_unique<SecretServiceStore>(std::move(profile));
}

} // namespace kestrel
