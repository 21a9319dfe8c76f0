/*
 * Splits a duration into units and joins them as text. The sign is taken apart and the size
 * rounded down to whole seconds; spell() then works through the units, and the public functions
 * differ in the units they pass and in how they treat short durations.
 */
#include "core/TimeText.h"

#include "core/Lang.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace kestrel::UICommon {

namespace {

constexpr Whole minute = 60;
constexpr Whole hour = 60 * minute;
constexpr Whole day = 24 * hour;
constexpr Whole oldestAge = 30 * minute;

// A unit's text takes the text so far and the count, so that each language joins them its own way.
struct Unit {
    Whole seconds;
    std::string_view text;
};

constexpr Unit days{day, "{1}{2}天"};
constexpr Unit hours{hour, "{1}{2}小时"};
constexpr Unit minutes{minute, "{1}{2}分钟"};

Whole wholeSeconds(double seconds) {
    // Floored before toWhole, which would round 59.7 up to a full minute; infinity and NaN become
    // 0.
    return toWhole(std::floor(std::abs(seconds)));
}

std::string sign(double seconds) {
    return seconds < 0 ? "-" : "";
}

// May end in the blank that would lead to the next unit.
std::string spell(double seconds, std::initializer_list<Unit> units) {
    std::string text = sign(seconds);
    Whole rest = wholeSeconds(seconds);
    // Units must come largest first. For 3725 with hours and minutes, 1 hour leaves 125, then 2
    // minutes leave 5. Without days, 90000 counts as 25 hours.
    for (const Unit& unit : units) {
        if (rest >= unit.seconds)
            text = _TEXT(unit.text, text, rest / unit.seconds);
        rest %= unit.seconds;
    }
    return text;
}

std::string spellToTheMinute(double seconds, std::initializer_list<Unit> units) {
    // The size is compared without its sign, so -30 gives the same text as 30.
    return wholeSeconds(seconds) < minute ? _TEXT("0分钟") : std::string(trim(spell(seconds, units)));
}

} // namespace

std::string timeFormatNumber(double seconds) {
    const Whole whole = wholeSeconds(seconds);
    return fmt::format("{}{:02}:{:02}:{:02}", sign(seconds), whole / hour, whole % hour / minute,
                       whole % minute);
}

std::string timeFormat(double seconds) {
    // fmod keeps the fraction, so 65.5 leaves 5.5, but it turns infinity into NaN, hence the test.
    const double rest = std::isfinite(seconds) ? std::fmod(std::abs(seconds), minute) : 0;
    return _TEXT("{1}{2}秒", spell(seconds, {hours, minutes}), rest);
}

std::string timeFormatNoDay(double seconds) {
    return spellToTheMinute(seconds, {hours, minutes});
}

std::string timeFormatMin(double seconds) {
    return spellToTheMinute(seconds, {days, hours, minutes});
}

std::string timeFormatHour(double seconds) {
    return std::string(trim(spell(seconds, {days, hours})));
}

std::string dayCount(Whole days) {
    return days == 1 ? _TEXT("1天") : _TEXT("{1}天", days);
}

std::string timeAgoStr(double seconds) {
    // At least one second, also for negative input and for NaN, which std::max ignores as its
    // second argument.
    const Whole age = wholeSeconds(std::max(1.0, seconds));
    if (age < minute)
        return _TEXT("{1}秒前", age);
    return age < oldestAge ? _TEXT("{1}分钟前", age / minute) : _TEXT("30分钟前");
}

} // namespace kestrel::UICommon
