#pragma once

#include "core/Value.h"

#include <functional>
#include <optional>

namespace kestrel {

enum class TargetPlatform { desktop, android, ios };

// Android answers once, with a text; iOS with a record of named values.
using NativeCallback = std::function<void(const Value& answer)>;

// A value or a callback. Android takes arguments by position, iOS by name.
struct NativeArgument {
    std::string name;
    Json value;
    NativeCallback callback;
};

using NativeArguments = std::vector<NativeArgument>;

struct NativeCall {
    // On Android, with the path of its package.
    std::string className;
    std::string methodName;
    NativeArguments arguments;
    // Android only.
    std::string signature;
};

// The static methods of a phone's native layer. Its callbacks arrive on the main thread.
class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    virtual TargetPlatform target() const = 0;
    // The method's result, null if it has none. Nothing when the call failed.
    virtual std::optional<Json> call(const NativeCall& call) = 0;
};

} // namespace kestrel
