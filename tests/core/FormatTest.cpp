/*
 * Checks a printf-like formatter that verifies directives and arguments at run time and throws
 * Error where printf would have undefined behaviour.
 */
#include "core/Format.h"

#include "engine/base/Error.h"

namespace kestrel {

// Surplus arguments are ignored, %d cuts 2.9 to 2, and %s widths and precisions count characters,
// not bytes. Inserted text is not scanned again, so "%n%d" stays as it is.
TEST(Format, FillsDirectives) {
    const std::pair<std::string, std::string> cases[] = {
        {checkedFormat("plain"), "plain"},
        {checkedFormat("%d%% of %s", 12, "it", "spare"), "12% of it"},
        {checkedFormat("%d %d %d", 2.9, -2.9, "7.5"), "2 -2 7"},
        {checkedFormat("%d", INT64_MIN), "-9223372036854775808"},
        {checkedFormat("%03d|%+d|% d|%-4d|%4d|%05d|%.3d", 7, 7, 7, 7, 7, -7, 7),
         "007|+7| 7|7   |   7|-0007|007"},
        {checkedFormat("%f %.1f %.f %06.2f %g", 1.5, 2, 2.6, -1.5, 0.25), "1.500000 2.0 3 -01.50 0.25"},
        {checkedFormat("%s %s %s", 10.0, 0.5, 3), "10 0.5 3"},
        {checkedFormat("%.2s|%4s|", "攻击力", "攻击"), "攻击|  攻击|"},
        {checkedFormat("%s %s", "%n%d", "{}"), "%n%d {}"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Format, RefusesWhatItCannotCheck) {
    // With the single argument 1, the last format fails for want of a second one.
    for (const char* format : {"%n", "%p", "%*d", "%1$d", "%100d", "%.100f", "5%", "%d %d"})
        EXPECT_THROW(checkedFormat(format, 1), Error) << format;
    EXPECT_THROW(checkedFormat("%d", "many"), Error);
    EXPECT_THROW(checkedFormat("%d", std::nan("")), Error);
}

} // namespace kestrel
