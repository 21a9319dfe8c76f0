#include "platform/Native.h"

#include "core/ErrorReporter.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace kestrel {
namespace {

constexpr std::string_view androidPackage = "com/kestrelfall/game/";

std::string createParamType(std::string_view signature) {
    std::string expanded;
    for (const char letter : signature)
        expanded += letter == 'S' ? std::string("Ljava/lang/String;") : std::string(1, letter);
    return expanded;
}

// Android's methods are typed: each value becomes what its letter of the signature says.
void shapeForAndroid(NativeCall& call, std::string_view signature) {
    call.className.insert(0, androidPackage);
    call.signature = createParamType(signature);
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        NativeArgument& argument = call.arguments[i];
        const Value value(argument.value);
        argument.name.clear();
        if (!argument.callback)
            argument.value = signature.at(i + 1) == 'S' ? Json(value.text()) : Json(value.whole());
    }
}

} // namespace

Value Native::callNativeFunc(std::string_view className, std::string_view methodName,
                             NativeArguments arguments, std::string_view signature) {
    if (target() == TargetPlatform::desktop)
        return {};

    NativeCall call{std::string(className), std::string(methodName), std::move(arguments)};
    for (NativeArgument& argument : call.arguments)
        if (argument.callback)
            argument.callback = lifetime_.guard([this, callback = argument.callback](const Value& answer) {
                errors_.attempt([&] { callback(answer); });
            });
    if (target() == TargetPlatform::android)
        shapeForAndroid(call, signature);

    if (std::optional<Json> result = bridge_->call(call))
        return Value(std::move(*result));
    // The arguments may hold a session, so they are never written out.
    throw Error("native call error:{}:{}:params{}{}", call.className, call.methodName,
                call.signature.empty() ? "" : ":", call.signature);
}

std::optional<NativeSuccess> NativeSuccess::from(std::string_view answer) {
    std::vector<std::string> parts = split(answer, '|');
    parts.resize(3);
    if (parts[0] != "success")
        return std::nullopt;
    return NativeSuccess{parts[1], parts[2]};
}

} // namespace kestrel
