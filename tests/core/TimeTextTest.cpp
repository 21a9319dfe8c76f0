/*
 * Checks how seconds are spelled as clock times, as units and as a time gone by, with and without
 * translations.
 */
#include "core/TimeText.h"

#include "core/Lang.h"
#include "engine/base/Json.h"

namespace kestrel::UICommon {

// With no translations loaded the Chinese keys themselves appear. Units that are zero are left
// out, a minus is dropped when only "0分钟" remains, and times gone by are held between one second
// and thirty minutes.
TEST(TimeText, SpellsDurations) {
    Lang::load("", Json::Object{});
    const std::pair<std::string, std::string> cases[] = {
        {timeFormatNumber(3725), "01:02:05"},
        {timeFormatNumber(-65), "-00:01:05"},
        {timeFormatNumber(360'059.7), "100:00:59"},
        {timeFormat(3725), "1小时2分钟5秒"},
        {timeFormat(3600), "1小时0秒"},
        {timeFormat(-60.5), "-1分钟0.5秒"},
        {timeFormatNoDay(-30), "0分钟"},
        {timeFormatNoDay(-120), "-2分钟"},
        {timeFormatNoDay(90'000), "25小时"},
        {timeFormatMin(59), "0分钟"},
        {timeFormatMin(90'061), "1天1小时1分钟"},
        {timeFormatMin(86'460), "1天1分钟"},
        {timeFormatHour(90'000), "1天1小时"},
        {timeFormatHour(1800), ""},
        {timeAgoStr(-5), "1秒前"},
        {timeAgoStr(59.9), "59秒前"},
        {timeAgoStr(1799), "29分钟前"},
        {timeAgoStr(1e30), "30分钟前"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(TimeText, BlanksBetweenUnitsDoNotTrail) {
    Lang::load("en", Json::parse(R"({"{1}{2}天": "{1}{2}d ", "{1}{2}小时": "{1}{2}h "})"));
    EXPECT_EQ(timeFormatMin(-90'000), "-1d 1h");
    EXPECT_EQ(timeFormatHour(86'400), "1d");
    // The translations are shared by the whole program, so they are emptied again for the tests
    // that follow.
    Lang::load("", Json::Object{});
}

} // namespace kestrel::UICommon
