#pragma once
// CTime: a moment as seconds since 1970-01-01 UTC, read in local time.
// CTimeSpan: the signed distance between two moments, in seconds.
//
// Dates built from parts are normalised by the C library's mktime, so a
// day past the month's end carries into the next month (February 31 is
// March 3 in a common year) and month 13 into the next year; daylight
// saving time is left to mktime to decide.
#include <compare>
#include <ctime>

#include "platform/base/String.h"

class CTimeSpan {
public:
    CTimeSpan() = default;
    explicit CTimeSpan(std::time_t seconds) : m_span(seconds) {}
    CTimeSpan(long days, int hours, int minutes, int seconds)
        : m_span(((static_cast<std::time_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds)
    {
    }

    // Whole days, and the hours, minutes and seconds left over (all
    // truncated toward zero, so a negative span has negative parts).
    long GetDays() const { return static_cast<long>(m_span / 86400); }
    int GetHours() const { return static_cast<int>(m_span / 3600 % 24); }
    int GetMinutes() const { return static_cast<int>(m_span / 60 % 60); }
    int GetSeconds() const { return static_cast<int>(m_span % 60); }
    std::time_t GetTotalHours() const { return m_span / 3600; }
    std::time_t GetTotalMinutes() const { return m_span / 60; }
    std::time_t GetTotalSeconds() const { return m_span; }

    CTimeSpan operator+(CTimeSpan other) const { return CTimeSpan(m_span + other.m_span); }
    CTimeSpan operator-(CTimeSpan other) const { return CTimeSpan(m_span - other.m_span); }
    CTimeSpan& operator+=(CTimeSpan other)
    {
        m_span += other.m_span;
        return *this;
    }
    CTimeSpan& operator-=(CTimeSpan other)
    {
        m_span -= other.m_span;
        return *this;
    }
    CTimeSpan operator-() const { return CTimeSpan(-m_span); }

    friend bool operator==(CTimeSpan a, CTimeSpan b) { return a.m_span == b.m_span; }
    friend auto operator<=>(CTimeSpan a, CTimeSpan b) { return a.m_span <=> b.m_span; }

private:
    std::time_t m_span = 0;
};

class CTime {
public:
    CTime() = default;
    CTime(std::time_t t) : m_time(t) {}
    // Local date and time, normalised by mktime (see above). Months are
    // 1-12 and days 1-31 in the ordinary case.
    CTime(int year, int month, int day, int hour, int minute, int second);

    // Now, as CClock reports it.
    static CTime GetCurrentTime();

    std::time_t GetTime() const { return m_time; }
    // The broken-down local time; false when the time cannot be converted.
    bool GetLocalTm(struct tm& out) const;

    int GetYear() const;
    int GetMonth() const;   // 1-12
    int GetDay() const;     // 1-31
    int GetHour() const;    // 0-23
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;   // 1 = Sunday ... 7 = Saturday

    // strftime-style formatting as the Windows C runtime does it in its
    // default locale: English day and month names whatever the desktop's
    // locale, and the '#' flag, which drops leading zeros from numbers
    // (%#d, %#m, %#H, %#I, %#j, %#M, %#S, %#U, %#W, %#y, %#Y).
    CString Format(const char* format) const;

    CTime operator+(CTimeSpan span) const { return CTime(m_time + span.GetTotalSeconds()); }
    CTime operator-(CTimeSpan span) const { return CTime(m_time - span.GetTotalSeconds()); }
    CTimeSpan operator-(CTime other) const { return CTimeSpan(m_time - other.m_time); }
    CTime& operator+=(CTimeSpan span)
    {
        m_time += span.GetTotalSeconds();
        return *this;
    }
    CTime& operator-=(CTimeSpan span)
    {
        m_time -= span.GetTotalSeconds();
        return *this;
    }

    friend bool operator==(CTime a, CTime b) { return a.m_time == b.m_time; }
    friend auto operator<=>(CTime a, CTime b) { return a.m_time <=> b.m_time; }

private:
    std::time_t m_time = 0;
};
