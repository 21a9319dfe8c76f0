#pragma once

#include "platform/NativeBridge.h"

#include <map>
#include <set>

namespace kestrel {

// A phone's native layer that records its calls, and answers as a test tells it to.
class ScriptedBridge final : public NativeBridge {
public:
    explicit ScriptedBridge(TargetPlatform phone) : target_(phone) {}

    TargetPlatform target() const override { return target_; }

    std::optional<Json> call(const NativeCall& call) override {
        calls.push_back(call);
        return failing.contains(call.methodName) ? std::nullopt : std::optional(results[call.methodName]);
    }

    // Each call of that method, as Class(name=value, ...)signature, without the package.
    std::vector<std::string> callsOf(std::string_view method) const {
        std::vector<std::string> texts;
        for (const NativeCall& call : calls)
            if (call.methodName == method)
                texts.push_back(describe(call));
        return texts;
    }

    NativeCall last(std::string_view method) const {
        for (auto call = calls.rbegin(); call != calls.rend(); ++call)
            if (call->methodName == method)
                return *call;
        throw std::runtime_error(std::string(method) + " was never called");
    }

    // Through the callback of that name which the method was given last.
    void answer(std::string_view method, const Json& value, std::string_view callbackName = {}) const {
        for (const NativeArgument& argument : last(method).arguments)
            if (argument.callback && argument.name == callbackName)
                return argument.callback(Value(value));
        throw std::runtime_error(std::string(method) + " was given no such callback");
    }

    std::vector<NativeCall> calls;
    // By method.
    std::map<std::string, Json> results;
    std::set<std::string> failing;

private:
    static std::string describe(const NativeCall& call) {
        std::string arguments;
        for (const NativeArgument& argument : call.arguments)
            arguments += (arguments.empty() ? "" : ", ") +
                         (argument.name.empty() ? "" : argument.name + "=") +
                         (argument.callback ? "callback" : argument.value.dump());
        return call.className.substr(call.className.rfind('/') + 1) + "(" + arguments + ")" + call.signature;
    }

    TargetPlatform target_;
};

} // namespace kestrel
