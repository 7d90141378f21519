#pragma once
// CClock is the one source of "now" for the whole program: every reading
// of the current time (CTime::GetCurrentTime, today's journal page, the
// creation time of a user, the date on printouts) goes through Now(), so a
// test can pin the time and get the same dates on every run.
#include <ctime>

class CClock {
public:
    // The current time in seconds since 1970-01-01 UTC: the fixed time when
    // one is set, else the system clock.
    static std::time_t Now();

    // Pins Now() to t until Reset (or until a CFixedScope ends).
    static void SetFixed(std::time_t t);
    // Returns Now() to the system clock.
    static void Reset();
    static bool IsFixed();

    // Pins the time for the lifetime of the object and then puts back
    // whatever was in force before, so scopes may nest.
    class CFixedScope {
    public:
        explicit CFixedScope(std::time_t t);
        ~CFixedScope();
        CFixedScope(const CFixedScope&) = delete;
        CFixedScope& operator=(const CFixedScope&) = delete;

    private:
        bool m_bWasFixed;
        std::time_t m_previous;
    };
};
