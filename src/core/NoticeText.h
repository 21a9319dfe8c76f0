#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel {

struct NoticeOutline {
    int size = 5;
    Rgb colour{21, 21, 21};
    std::uint8_t opacity = 255;

    bool operator==(const NoticeOutline&) const = default;
};

struct NoticeRun {
    std::string text;
    int size = 25;
    Rgb colour{0, 0, 0};
    // Only for RTE2.
    std::optional<NoticeOutline> outline;

    bool operator==(const NoticeRun&) const = default;
};

// Reads a server's notice or broadcast as data, and throws on anything else:
//     {RTE("Welcome!\n", 30, rgb(255, 204, 0)), RTE2('outlined', 25, rgb(9, 9, 9), 2, rgba(0, 0, 0, 128))}
// A colour's constructor may have any name. An argument that is left out or nil takes its default.
std::vector<NoticeRun> parseNoticeText(std::string_view written);

} // namespace kestrel
