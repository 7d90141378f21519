/*
 * Checks calendar times, time spans and the replaceable clock against values worked out by hand.
 * Local times depend on the process's TZ setting, so the fixtures hold a ScopedTimeZone that pins
 * the zone before a test body runs and restores it afterwards. The clock tests also share the
 * static state of CClock, which their fixture resets after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/base/Clock.h"
#include "platform/base/Time.h"

namespace {

// Used both for the parts handed to CTime, which may be out of range (month 13, second -1), and
// for the normalized parts expected back.
struct DateParts {
    int year, month, day, hour, minute, second;
};

void ExpectParts(const CTime& t, const DateParts& p)
{
    EXPECT_EQ(t.GetYear(), p.year);
    EXPECT_EQ(t.GetMonth(), p.month);
    EXPECT_EQ(t.GetDay(), p.day);
    EXPECT_EQ(t.GetHour(), p.hour);
    EXPECT_EQ(t.GetMinute(), p.minute);
    EXPECT_EQ(t.GetSecond(), p.second);
}

// Sets the process's time zone for the lifetime of the object and puts the
// previous one back, so the expectations below hold whatever zone the
// machine is in.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz)
    {
        // Copied into a string because the pointer from getenv may no longer be valid once setenv
        // changes the variable.
        if (const char* old = std::getenv("TZ"))
            m_saved = old;
        setenv("TZ", tz, 1);
        // Makes the C library read TZ again; without it, conversions could go on using the former
        // zone.
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_saved)
            setenv("TZ", m_saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all, which differs from being set to an empty string: the
    // destructor then removes the variable.
    std::optional<std::string> m_saved;
};

class TimeInUtc : public testing::Test {
private:
    ScopedTimeZone m_zone{"UTC0"};
};

TEST_F(TimeInUtc, PartsOutOfRangeCarryOverLikeMktime)
{
    struct Case {
        DateParts given;
        DateParts expected;
    };
    // The carry can run through every part: second -1 of 1998-01-01 borrows from minute, hour,
    // day, month and year and ends at 1997-12-31 23:59:59.
    const Case cases[] = {
        {{1998, 2, 31, 0, 0, 0}, {1998, 3, 3, 0, 0, 0}},   // February 31, common year
        {{2000, 2, 31, 0, 0, 0}, {2000, 3, 2, 0, 0, 0}},   // leap year
        {{2000, 2, 29, 0, 0, 0}, {2000, 2, 29, 0, 0, 0}},
        {{1999, 13, 1, 0, 0, 0}, {2000, 1, 1, 0, 0, 0}},     // month 13
        {{1998, 1, 32, 0, 0, 0}, {1998, 2, 1, 0, 0, 0}},     // day 32
        {{2000, 3, 0, 0, 0, 0}, {2000, 2, 29, 0, 0, 0}},     // day 0 is the day before the 1st
        {{1999, 12, 31, 24, 0, 0}, {2000, 1, 1, 0, 0, 0}},   // hour 24
        {{1998, 1, 1, 0, 0, -1}, {1997, 12, 31, 23, 59, 59}},
        {{1998, 6, 30, 23, 59, 60}, {1998, 7, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.given.year << "-" << c.given.month << "-" << c.given.day << " "
                                        << c.given.hour << ":" << c.given.minute << ":" << c.given.second);
        ExpectParts(CTime(c.given.year, c.given.month, c.given.day, c.given.hour, c.given.minute, c.given.second),
                    c.expected);
    }
}

TEST_F(TimeInUtc, LocalPartsMapToSecondsSince1970)
{
    // The reserved stamp of the user database: 2000-01-01 01:01:00 local.
    EXPECT_EQ(CTime(2000, 1, 1, 1, 1, 0).GetTime(), 946688460);
    // The reverse direction: 10290 days of 86400 seconds reach 1998-03-05, and the remaining 32824
    // seconds are 9 h, 7 min and 4 s.
    ExpectParts(CTime(889088824), {1998, 3, 5, 9, 7, 4});
}

TEST_F(TimeInUtc, DayOfWeekCountsFromSunday)
{
    struct Case {
        int year, month, day, dayOfWeek;
    };
    // Days run from 1 for Sunday to 7 for Saturday, unlike tm_wday and the %w format, which start
    // at 0.
    const Case cases[] = {
        {1970, 1, 1, 5},    // Thursday
        {1998, 3, 1, 1},    // Sunday
        {2000, 1, 1, 7},    // Saturday
        {2024, 2, 29, 5},   // Thursday
        {1998, 2, 31, 3},   // carried to Tuesday, March 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_EQ(CTime(c.year, c.month, c.day, 0, 0, 0).GetDayOfWeek(), c.dayOfWeek);
    }
}

TEST_F(TimeInUtc, FormatFollowsTheWindowsRuntime)
{
    const CTime thursdayMorning(889088824);    // 1998-03-05 09:07:04
    const CTime sundayMidnight(1105228800);    // 2005-01-09 00:00:00
    const CTime sundayAfternoon(1105275900);   // 2005-01-09 13:05:00
    struct Case {
        CTime time;
        const char* format;
        const char* expected;
    };
    // The '#' flag drops leading zeros. March 5 is day 31 + 28 + 5 = 64, so %j gives 064. January
    // 9, 2005 is a Sunday: %U counts weeks from the first Sunday, January 2, and gives 02, while
    // %W counts from the first Monday, January 3, and still gives 01.
    const Case cases[] = {
        {thursdayMorning, "%#m/%#d/%y", "3/5/98"},
        {thursdayMorning, "%m/%d/%y", "03/05/98"},
        {thursdayMorning, "%A, %B %#d, %Y", "Thursday, March 5, 1998"},
        {thursdayMorning, "%a %b %d", "Thu Mar 05"},
        {thursdayMorning, "%H:%M:%S", "09:07:04"},
        {thursdayMorning, "%#H:%#M:%#S", "9:7:4"},
        {thursdayMorning, "%j %#j", "064 64"},
        {thursdayMorning, "%c", "03/05/98 09:07:04"},
        {thursdayMorning, "%x|%X", "03/05/98|09:07:04"},
        {thursdayMorning, "100%% \xE9t\xE9", "100% \xE9t\xE9"},   // other bytes pass through
        {sundayMidnight, "%y %#y %Y", "05 5 2005"},
        {sundayMidnight, "%I %#I %p", "12 12 AM"},
        {sundayMidnight, "%w %U %W %#U", "0 02 01 2"},
        {sundayAfternoon, "%I %#I %p", "01 1 PM"},
        {sundayMidnight, "%Q%", "%Q%"},   // unknown and trailing '%' stay
        {sundayMidnight, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(std::string(c.time.Format(c.format)), c.expected);
    }
}

TEST_F(TimeInUtc, JournalCaptionDateCarriesOverForFormatting)
{
    EXPECT_EQ(std::string(CTime(1998, 2, 31, 0, 0, 0).Format("%A, %B %#d, %Y")), "Tuesday, March 3, 1998");
}

TEST(TimeSpan, SplitsIntoDaysHoursMinutesSeconds)
{
    const CTimeSpan span(1, 2, 3, 4);
    // 86400 + 2 * 3600 + 3 * 60 + 4 = 93784. The totals below cut off the remainder: 93784 / 3600
    // gives 26 and 93784 / 60 gives 1563.
    EXPECT_EQ(span.GetTotalSeconds(), 93784);
    EXPECT_EQ(span.GetDays(), 1);
    EXPECT_EQ(span.GetHours(), 2);
    EXPECT_EQ(span.GetMinutes(), 3);
    EXPECT_EQ(span.GetSeconds(), 4);
    EXPECT_EQ(span.GetTotalHours(), 26);
    EXPECT_EQ(span.GetTotalMinutes(), 1563);
    // The sign carries into the parts: the hours of the negated span are -2, not a positive count
    // within a negative day.
    EXPECT_EQ((-span).GetHours(), -2);
}

TEST_F(TimeInUtc, ArithmeticWithSpansCrossesMonthAndYearEnds)
{
    const CTime newYearsEve(1999, 12, 31, 23, 30, 0);
    const CTime later = newYearsEve + CTimeSpan(0, 1, 0, 0);
    ExpectParts(later, {2000, 1, 1, 0, 30, 0});
    // A span built from one number takes it as seconds, so 3600 equals the hour added above.
    EXPECT_EQ(later - newYearsEve, CTimeSpan(3600));
    EXPECT_EQ(later - CTimeSpan(0, 1, 0, 0), newYearsEve);
    EXPECT_LT(newYearsEve, later);
    EXPECT_NE(newYearsEve, later);

    CTime t(1998, 2, 28, 12, 0, 0);
    // 1998 is no leap year, so the day after February 28 is March 1; two days back from there is
    // February 27.
    t += CTimeSpan(1, 0, 0, 0);
    ExpectParts(t, {1998, 3, 1, 12, 0, 0});
    t -= CTimeSpan(2, 0, 0, 0);
    ExpectParts(t, {1998, 2, 27, 12, 0, 0});
}

// A zone with daylight saving time, given as a rule so that no zone
// database is needed.
class TimeInNewYork : public testing::Test {
private:
    // Standard time is 5 hours behind UTC; summer time runs from the second Sunday in March to the
    // first Sunday in November.
    ScopedTimeZone m_zone{"EST5EDT,M3.2.0,M11.1.0"};
};

TEST_F(TimeInNewYork, SummerAndWinterTimesKeepTheirWallClockHour)
{
    // mktime decides daylight saving time itself: a summer noon is 16:00
    // UTC, a winter noon 17:00 UTC, and both read back as noon.
    const CTime summer(2020, 7, 1, 12, 0, 0);
    const CTime winter(2020, 1, 15, 12, 0, 0);
    EXPECT_EQ(summer.GetTime(), 1593619200);
    EXPECT_EQ(winter.GetTime(), 1579107600);
    EXPECT_EQ(summer.GetHour(), 12);
    EXPECT_EQ(winter.GetHour(), 12);
}

TEST_F(TimeInNewYork, MidnightOfADayCarriedIntoSummerTime)
{
    // March 39 is April 8, in summer time; still midnight on the wall clock.
    const CTime t(2020, 3, 39, 0, 0, 0);
    // Summer time began on March 8, 2020, so adding 38 days of 86400 seconds to midnight of March
    // 1 would give 01:00. The offset has to be chosen for the carried date.
    ExpectParts(t, {2020, 4, 8, 0, 0, 0});
    EXPECT_EQ(std::string(t.Format("%#m/%#d/%y %H:%M")), "4/8/20 00:00");
}

class FixedClock : public testing::Test {
protected:
    // A fixed time is static state and would otherwise leak into later tests.
    void TearDown() override { CClock::Reset(); }

private:
    ScopedTimeZone m_zone{"UTC0"};
};

TEST_F(FixedClock, CurrentTimeIsTheFixedTime)
{
    CClock::SetFixed(889088824);
    EXPECT_TRUE(CClock::IsFixed());
    EXPECT_EQ(CTime::GetCurrentTime().GetTime(), 889088824);
    EXPECT_EQ(std::string(CTime::GetCurrentTime().Format("%#m/%#d/%y")), "3/5/98");
}

TEST_F(FixedClock, ResetReturnsToTheSystemClock)
{
    CClock::SetFixed(0);
    CClock::Reset();
    EXPECT_FALSE(CClock::IsFixed());
    // Two readings of the system clock bracket Now(). The limits are inclusive because all three
    // calls may fall within the same second, and a leftover fixed time of 0 would fall below the
    // first.
    const std::time_t before = std::time(nullptr);
    const std::time_t now = CClock::Now();
    const std::time_t after = std::time(nullptr);
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

TEST_F(FixedClock, ScopesNestAndRestoreWhatWasBefore)
{
    {
        CClock::CFixedScope outer(1000);
        EXPECT_EQ(CClock::Now(), 1000);
        {
            CClock::CFixedScope inner(2000);
            EXPECT_EQ(CClock::Now(), 2000);
        }
        // The inner scope puts back the outer scope's time, not the system clock.
        EXPECT_EQ(CClock::Now(), 1000);
    }
    EXPECT_FALSE(CClock::IsFixed());

    // The scope must also restore a time set by SetFixed, so leaving it may not simply call Reset.
    CClock::SetFixed(500);
    {
        CClock::CFixedScope scope(600);
        EXPECT_EQ(CClock::Now(), 600);
    }
    EXPECT_TRUE(CClock::IsFixed());
    EXPECT_EQ(CClock::Now(), 500);
}

}   // namespace
