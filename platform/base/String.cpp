/*
 * Implements comparing, searching, slicing, trimming, replacing and printf formatting on the bytes
 * of one std::string. Positions and lengths are ints counted in bytes; a search answers -1 when it
 * finds nothing, while the slicing methods clamp their arguments instead of failing. Case changes
 * and space tests know ASCII only, so other bytes pass unchanged whatever the locale. GetBuffer
 * and ReleaseBuffer form a pair: the first may lengthen the text, and the second cuts it back to
 * what was written.
 */
#include "platform/base/String.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }
}   // namespace

int CString::Compare(const char* s) const { return std::strcmp(m_s.c_str(), s ? s : ""); }

int CString::CompareNoCase(const char* s) const
{
    const unsigned char* a = reinterpret_cast<const unsigned char*>(m_s.c_str());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(s ? s : "");
    for (;; ++a, ++b) {
        // Bytes compare as unsigned, so 0xE9 sorts after 'z' even where char is signed.
        int ca = static_cast<unsigned char>(AsciiLower(static_cast<char>(*a)));
        int cb = static_cast<unsigned char>(AsciiLower(static_cast<char>(*b)));
        if (ca != cb || ca == 0)
            return ca - cb;
    }
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start > GetLength())
        return -1;
    auto pos = m_s.find(ch, static_cast<std::size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* sub, int start) const
{
    // A start equal to the length is allowed; there, only an empty sub matches, giving the length
    // itself.
    if (!sub || start < 0 || start > GetLength())
        return -1;
    auto pos = m_s.find(sub, static_cast<std::size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const
{
    auto pos = m_s.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString CString::Left(int n) const
{
    return CString(m_s.substr(0, static_cast<std::size_t>(Clamp(n, 0, GetLength()))));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int n) const
{
    first = Clamp(first, 0, GetLength());
    // Depends on first being clamped already, so the remainder is never negative: Mid(4, 10) of
    // "abcdef" takes 2 bytes, "ef".
    n = Clamp(n, 0, GetLength() - first);
    return CString(m_s.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(n)));
}

CString CString::Right(int n) const
{
    n = Clamp(n, 0, GetLength());
    return CString(m_s.substr(static_cast<std::size_t>(GetLength() - n)));
}

void CString::MakeUpper() { std::transform(m_s.begin(), m_s.end(), m_s.begin(), AsciiUpper); }
void CString::MakeLower() { std::transform(m_s.begin(), m_s.end(), m_s.begin(), AsciiLower); }

void CString::TrimLeft()
{
    auto it = std::find_if_not(m_s.begin(), m_s.end(), IsSpace);
    m_s.erase(m_s.begin(), it);
}

void CString::TrimRight()
{
    while (!m_s.empty() && IsSpace(m_s.back()))
        m_s.pop_back();
}

int CString::Replace(const char* from, const char* to)
{
    if (!from || !*from)
        return 0;
    const std::string f(from), t(to ? to : "");
    int count = 0;
    // The search resumes after the inserted text; otherwise replacing "a" with "aa" would never
    // end.
    for (std::size_t pos = 0; (pos = m_s.find(f, pos)) != std::string::npos; pos += t.size()) {
        m_s.replace(pos, f.size(), t);
        ++count;
    }
    return count;
}

void CString::Format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    FormatV(fmt, args);
    va_end(args);
}

void CString::FormatV(const char* fmt, va_list args)
{
    va_list copy;
    // The measuring pass uses up its va_list, so it works on a copy and args stays fresh for the
    // real pass.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n < 0) {
        m_s.clear();
        return;
    }
    std::vector<char> buf(static_cast<std::size_t>(n) + 1);
    // Formatting into a separate buffer lets an argument point at this string's own text.
    std::vsnprintf(buf.data(), buf.size(), fmt, args);
    m_s.assign(buf.data(), static_cast<std::size_t>(n));
}

char* CString::GetBuffer(int minLen)
{
    // Added bytes are NUL, so ReleaseBuffer(-1) can find the end of shorter text; a smaller minLen
    // never shortens the string.
    if (minLen > GetLength())
        m_s.resize(static_cast<std::size_t>(minLen));
    return m_s.data();
}

void CString::ReleaseBuffer(int newLen)
{
    if (newLen < 0)
        newLen = static_cast<int>(std::strlen(m_s.c_str()));
    m_s.resize(static_cast<std::size_t>(std::min(newLen, GetLength())));
}
