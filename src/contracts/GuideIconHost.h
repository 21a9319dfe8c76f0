#pragma once

#include <string_view>

namespace kestrel {

// A screen or a bar on whose controls the hint guides put their marks. Unknown marks are ignored.
class GuideIconHost {
public:
    virtual ~GuideIconHost() = default;

    virtual void setGuideIcon(std::string_view mark) = 0;
};

} // namespace kestrel
