#include "platform/base/Time.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/base/Clock.h"

namespace {
// The names of the C runtime's default locale. The desktop's locale must
// not leak in (the windowing layer sets the process locale from the
// environment), so these are not taken from strftime.
const char* const g_dayNames[7] = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
};
const char* const g_monthNames[12] = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

void AppendNumber(std::string& out, long value, int width, bool noLeadingZeros)
{
    char buf[32];
    if (noLeadingZeros)
        std::snprintf(buf, sizeof buf, "%ld", value);
    else
        std::snprintf(buf, sizeof buf, "%0*ld", width, value);
    out += buf;
}

void AppendAbbrev(std::string& out, const char* name) { out.append(name, 3); }

int Hour12(const struct tm& t)
{
    int h = t.tm_hour % 12;
    return h == 0 ? 12 : h;
}

// Week of the year with the given first weekday (0 = Sunday, 1 = Monday);
// days before the year's first such weekday are in week 0.
int WeekOfYear(const struct tm& t, int firstWeekday)
{
    int weekday = (t.tm_wday + 7 - firstWeekday) % 7;
    return (t.tm_yday + 7 - weekday) / 7;
}

void AppendConversion(std::string& out, char conv, bool alt, const struct tm& t)
{
    long year = static_cast<long>(t.tm_year) + 1900;
    switch (conv) {
    case 'a': AppendAbbrev(out, g_dayNames[t.tm_wday]); break;
    case 'A': out += g_dayNames[t.tm_wday]; break;
    case 'b': AppendAbbrev(out, g_monthNames[t.tm_mon]); break;
    case 'B': out += g_monthNames[t.tm_mon]; break;
    // The default locale's short forms; the '#' long forms are not used by
    // the program and give the short forms here.
    case 'c':
        AppendConversion(out, 'x', false, t);
        out += ' ';
        AppendConversion(out, 'X', false, t);
        break;
    case 'x':
        AppendConversion(out, 'm', false, t);
        out += '/';
        AppendConversion(out, 'd', false, t);
        out += '/';
        AppendConversion(out, 'y', false, t);
        break;
    case 'X':
        AppendConversion(out, 'H', false, t);
        out += ':';
        AppendConversion(out, 'M', false, t);
        out += ':';
        AppendConversion(out, 'S', false, t);
        break;
    case 'd': AppendNumber(out, t.tm_mday, 2, alt); break;
    case 'H': AppendNumber(out, t.tm_hour, 2, alt); break;
    case 'I': AppendNumber(out, Hour12(t), 2, alt); break;
    case 'j': AppendNumber(out, t.tm_yday + 1, 3, alt); break;
    case 'm': AppendNumber(out, t.tm_mon + 1, 2, alt); break;
    case 'M': AppendNumber(out, t.tm_min, 2, alt); break;
    case 'p': out += t.tm_hour < 12 ? "AM" : "PM"; break;
    case 'S': AppendNumber(out, t.tm_sec, 2, alt); break;
    case 'U': AppendNumber(out, WeekOfYear(t, 0), 2, alt); break;
    case 'w': AppendNumber(out, t.tm_wday, 1, alt); break;
    case 'W': AppendNumber(out, WeekOfYear(t, 1), 2, alt); break;
    case 'y': AppendNumber(out, std::labs(year % 100), 2, alt); break;
    case 'Y': AppendNumber(out, year, 4, alt); break;
    case 'z':   // the Windows runtime gives the zone's name for both
    case 'Z':
        if (t.tm_zone)
            out += t.tm_zone;
        break;
    case '%': out += '%'; break;
    default:
        // Not a conversion this runtime knows: kept as written.
        out += '%';
        if (alt)
            out += '#';
        out += conv;
        break;
    }
}
}   // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second)
{
    struct tm t = {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    m_time = std::mktime(&t);
}

CTime CTime::GetCurrentTime() { return CTime(CClock::Now()); }

bool CTime::GetLocalTm(struct tm& out) const
{
    std::time_t t = m_time;
    if (localtime_r(&t, &out))
        return true;
    out = {};
    return false;
}

int CTime::GetYear() const
{
    struct tm t;
    GetLocalTm(t);
    return t.tm_year + 1900;
}

int CTime::GetMonth() const
{
    struct tm t;
    GetLocalTm(t);
    return t.tm_mon + 1;
}

int CTime::GetDay() const
{
    struct tm t;
    GetLocalTm(t);
    return t.tm_mday;
}

int CTime::GetHour() const
{
    struct tm t;
    GetLocalTm(t);
    return t.tm_hour;
}

int CTime::GetMinute() const
{
    struct tm t;
    GetLocalTm(t);
    return t.tm_min;
}

int CTime::GetSecond() const
{
    struct tm t;
    GetLocalTm(t);
    return t.tm_sec;
}

int CTime::GetDayOfWeek() const
{
    struct tm t;
    GetLocalTm(t);
    return t.tm_wday + 1;
}

CString CTime::Format(const char* format) const
{
    struct tm t;
    if (!format || !GetLocalTm(t))
        return CString();
    std::string out;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        if (!p[1]) {
            out += '%';   // a lone '%' at the end stays
            break;
        }
        ++p;
        bool alt = false;
        if (*p == '#' && p[1]) {
            alt = true;
            ++p;
        }
        AppendConversion(out, *p, alt, t);
    }
    return CString(std::move(out));
}
