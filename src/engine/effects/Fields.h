#pragma once

#include "engine/base/Json.h"
#include "engine/graphics/Painter.h"

#include <set>

namespace kestrel {

// Reads one object of a hand-written effect file, in which a misspelt key must not pass unnoticed.
class Fields {
public:
    explicit Fields(const Json& object) : object_(object) {}

    // Throws on a number too large to mean anything in an effect.
    static float toNumber(const Json& value);
    static Point toPoint(const Json& pair);

    const Json* find(std::string_view key);
    const Json& at(std::string_view key);
    float number(std::string_view key, float fallback);
    bool flag(std::string_view key, bool fallback);
    Point point(std::string_view key, Point fallback);
    // From the flag "additive".
    Blend blend();

    // Throws with the first key that nobody has asked for.
    void refuseOthers() const;

private:
    const Json& object_;
    std::set<std::string, std::less<>> known_;
};

} // namespace kestrel
