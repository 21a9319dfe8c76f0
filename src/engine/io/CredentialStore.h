#pragma once

#include <map>
#include <memory>
#include <string>

namespace kestrel {

// Protected storage for passwords. Where there is none they are forgotten at exit; nothing here fails.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // "" when missing.
    virtual std::string get(const std::string& name) = 0;
    virtual void set(const std::string& name, const std::string& secret) = 0;
    void erase(const std::string& name) { set(name, ""); }
};

// The desktop's Secret Service, contacted on first use. Only the first `get` of a name waits for it, and for
// half a second at most. Each profile (a data directory, say) has secrets of its own.
std::unique_ptr<CredentialStore> makeSecretServiceStore(std::string profile);

class MemoryCredentialStore final : public CredentialStore {
public:
    std::string get(const std::string& name) override { return secrets_[name]; }
    void set(const std::string& name, const std::string& secret) override { secrets_[name] = secret; }

private:
    std::map<std::string, std::string> secrets_;
};

} // namespace kestrel
