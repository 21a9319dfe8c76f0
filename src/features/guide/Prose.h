#pragma once

#include "engine/widgets/RichTextElement.h"

#include <optional>
#include <string_view>

namespace kestrel {

// A piece of a sentence: a translation key, with a colour when it stands out.
struct Phrase {
    Phrase(const char* text) : key(text) {}
    Phrase(const char* text, Rgb emphasis) : key(text), color(emphasis) {}

    std::string_view key;
    std::optional<Rgb> color;
};

using Prose = std::vector<Phrase>;

// One run for each phrase, in the current language.
void appendProse(Runs& runs, const Prose& prose, float size, Rgb plainColor);

} // namespace kestrel
