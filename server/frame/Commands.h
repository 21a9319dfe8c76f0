#pragma once

#include "core/Numbers.h"
#include "server/frame/Reply.h"

#include <map>
#include <tuple>

namespace kestrel::server {

class Call;
class Visit;

// A parameter that is masked in the command log.
struct Secret {
    std::string text;
};

// Each throws when the parameter is of the wrong kind. A number may come as text.
void readParameter(const Json& json, int& value);
void readParameter(const Json& json, Whole& value);
void readParameter(const Json& json, double& value);
void readParameter(const Json& json, std::string& value);
void readParameter(const Json& json, Secret& value);
// Ids joined by ",", or a list of them.
void readParameter(const Json& json, std::vector<Whole>& values);

template <class Type>
void readParameter(const Json& json, std::optional<Type>& value) {
    if (!json.isNull())
        readParameter(json, value.emplace());
}

// The commands that the server knows. A handler's signature says who may call it and with what:
//
//     Json sellEquip(Call& call, Whole eid);      a logged-in player; the parameter list is [eid]
//     Json logreport(Visit& visit, std::string);  anyone
class Commands {
public:
    struct Command {
        std::function<Json(Visit&, const Json::Array&)> runForAnyone;
        std::function<Json(Call&, const Json::Array&)> runForPlayer;
        std::vector<bool> secretParameters;
        // Whether a player who has not created a hero yet may send it.
        bool beforeCreation = false;
    };

    template <class Caller, class... Parameters>
    Command& add(const std::string& name, Json (*handler)(Caller&, Parameters...)) {
        Command& command = addEmpty(name);
        command.secretParameters = {std::is_same_v<std::decay_t<Parameters>, Secret>...};
        const auto run = [handler](Caller& caller, const Json::Array& given) {
            std::tuple<std::decay_t<Parameters>...> values;
            const auto readAndRun = [&](auto&... value) {
                [[maybe_unused]] std::size_t next = 0;
                (readParameter(parameter(given, next++), value), ...);
                return handler(caller, value...);
            };
            return std::apply(readAndRun, values);
        };
        if constexpr (std::is_same_v<Caller, Visit>)
            command.runForAnyone = run;
        else
            command.runForPlayer = run;
        return command;
    }

    // Null for an unknown name.
    const Command* find(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    Command& addEmpty(const std::string& name);
    static Json parameter(const Json::Array& given, std::size_t index);

    std::map<std::string, Command> commands_;
};

} // namespace kestrel::server
