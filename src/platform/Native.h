#pragma once

#include "engine/base/Lifetime.h"
#include "platform/NativeBridge.h"

namespace kestrel {

class ErrorReporter;

// The one way to the native layer. A failed call throws; a callback runs under the error reporter, and not at
// all once this run of the game has ended.
class Native {
public:
    Native(std::shared_ptr<NativeBridge> bridge, ErrorReporter& errors)
        : bridge_(std::move(bridge)), errors_(errors) {}

    TargetPlatform target() const { return bridge_ ? bridge_->target() : TargetPlatform::desktop; }

    // Takes the arguments' names and the signature alike, and hands each phone its own form. In a signature
    // "S" is a text, "I" a whole number or a callback. Does nothing on the desktop.
    Value callNativeFunc(std::string_view className, std::string_view methodName,
                         NativeArguments arguments = {}, std::string_view signature = "()V");

    // Disarms the callbacks handed over so far.
    void dropCallbacks() { lifetime_.renew(); }

private:
    std::shared_ptr<NativeBridge> bridge_;
    ErrorReporter& errors_;
    Lifetime lifetime_;
};

inline NativeArgument nativeCallback(std::string name, NativeCallback callback) {
    return {.name = std::move(name), .callback = std::move(callback)};
}

// What follows "success" in a native answer such as "success|id|session"; nothing for any other answer.
struct NativeSuccess {
    std::string id;
    std::string secret;

    static std::optional<NativeSuccess> from(std::string_view answer);
};

} // namespace kestrel
