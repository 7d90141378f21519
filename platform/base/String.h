#pragma once
// CString holds single-byte Windows-1252 text exactly as the program's
// files and texts carry it; conversion to Unicode happens only where text
// reaches the screen (see Cp1252.h).
#include <compare>
#include <cstdarg>
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const char* s) : m_s(s ? s : "") {}
    CString(const char* s, int len) : m_s(s, static_cast<std::size_t>(len)) {}
    CString(std::string s) : m_s(std::move(s)) {}
    CString(std::string_view s) : m_s(s) {}
    CString(char ch, int repeat) : m_s(static_cast<std::size_t>(repeat), ch) {}

    int GetLength() const { return static_cast<int>(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }

    const char* GetString() const { return m_s.c_str(); }
    operator const char*() const { return m_s.c_str(); }
    const std::string& str() const { return m_s; }
    std::string_view view() const { return m_s; }

    char GetAt(int i) const { return m_s[static_cast<std::size_t>(i)]; }
    char operator[](int i) const { return m_s[static_cast<std::size_t>(i)]; }
    void SetAt(int i, char ch) { m_s[static_cast<std::size_t>(i)] = ch; }

    CString& operator=(const char* s)
    {
        m_s = s ? s : "";
        return *this;
    }
    CString& operator+=(const CString& s)
    {
        m_s += s.m_s;
        return *this;
    }
    CString& operator+=(const char* s)
    {
        if (s)
            m_s += s;
        return *this;
    }
    CString& operator+=(char ch)
    {
        m_s += ch;
        return *this;
    }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_s + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_s); }
    friend CString operator+(const CString& a, char b) { return CString(a.m_s + b); }

    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    friend bool operator==(const CString& a, const char* b) { return a.m_s == (b ? b : ""); }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.m_s <=> b.m_s; }

    // Exact, case-sensitive comparison: <0, 0, >0 like strcmp.
    int Compare(const char* s) const;
    // Comparison that ignores the case of ASCII letters.
    int CompareNoCase(const char* s) const;

    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;

    CString Left(int n) const;
    CString Mid(int first) const;
    CString Mid(int first, int n) const;
    CString Right(int n) const;

    void MakeUpper();
    void MakeLower();
    void TrimLeft();
    void TrimRight();
    void Trim()
    {
        TrimRight();
        TrimLeft();
    }
    int Replace(const char* from, const char* to);

    // printf formatting into the string (C runtime rules).
    void Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* fmt, va_list args);

    // Direct access for code that fills a character buffer; ReleaseBuffer
    // cuts the text at newLen, or at the first NUL when newLen is -1.
    char* GetBuffer(int minLen);
    void ReleaseBuffer(int newLen = -1);

private:
    std::string m_s;
};
