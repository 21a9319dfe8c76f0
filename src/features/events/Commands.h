#pragma once

#include "model/Gifts.h"
#include "ui/Ask.h"

#include <array>

// The commands of the event list and the event dialogs, declared once.
namespace kestrel::command {

namespace event_detail {

// "Act{N}Info", built while compiling.
constexpr std::array<char, 12> infoName(int number) {
    std::array<char, 12> text{'A', 'c', 't'};
    std::size_t end = 3;
    std::array<char, 4> digits{};
    std::size_t count = 0;
    for (; number > 0 || count == 0; number /= 10)
        digits[count++] = static_cast<char>('0' + number % 10);
    while (count > 0)
        text[end++] = digits[--count];
    for (const char letter : {'I', 'n', 'f', 'o'})
        text[end++] = letter;
    return text;
}

} // namespace event_detail

// The record of event N, which its dialog reads whole.
template <int Number>
struct ActInfo {
    static constexpr std::array<char, 12> spelled = event_detail::infoName(Number);
    static constexpr const char* name = spelled.data();
    Params parameters;
    Params params() const { return parameters; }
    using Reply = WholePayload<>;
};

} // namespace kestrel::command
