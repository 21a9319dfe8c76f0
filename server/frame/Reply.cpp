/*
 * Walks a payload depth first and rewrites it in place, turning booleans into 1 or 0 wherever they
 * stand.
 */
#include "server/frame/Reply.h"

#include "core/Numbers.h"

namespace kestrel::server {

void loosen(Json& payload) {
    if (payload.isBool()) {
        payload = payload.boolean() ? 1 : 0;
    } else if (payload.isArray()) {
        for (Json& element : payload.array())
            loosen(element);
        if (payload.array().empty())
            payload = Record{};
    } else if (payload.isObject()) {
        for (auto& [name, value] : payload.object()) {
            // Comes before the number test, so that a flag becomes text too: {"on": true} gives
            // "1", but [true] gives [1].
            loosen(value);
            if (value.isNumber())
                value = value.isWhole() ? std::to_string(value.whole()) : numberText(value.number());
        }
    }
}

} // namespace kestrel::server
