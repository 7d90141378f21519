#include "brainstormer/SearchText.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/base/MessageBox.h"

namespace {

const char kUnterminatedQuote[] = "Syntax error in search text: quoted string is not terminated.";
const char kNotSeparated[] = "Syntax error in search text: strings must be separated by spaces.";
// Caption of the syntax errors when no component frame is active.
const char kFallbackCaption[] = "Career Brainstormer";

// C-locale lower-casing: A to Z only, every other byte as it is.
inline char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The characters that make up a word for the whole-word test.
inline bool IsWordChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

inline bool EndsTerm(char c) { return c == ' ' || c == '\0'; }

}   // namespace

int CSearchText::Parse(const char* text)
{
    // Room for the texts of any ordinary career, so that matching them
    // allocates nothing.
    for (std::string& buffer : m_lowered)
        buffer.reserve(4096);
    m_nCount = 0;
    m_bSyntaxError = false;
    if (!text)
        return 0;

    const char* p = text;
    for (;;) {
        while (*p == ' ')
            ++p;
        if (*p == '\0')
            return m_nCount;

        int kind = TERM_PLAIN;
        if (*p == '+' || *p == '-') {
            if (EndsTerm(p[1])) {
                // A sign on its own is searched for as that character.
                if (!Store(p, p + 1, TERM_PLAIN, false))
                    return m_nCount;
                ++p;
                continue;
            }
            kind = *p == '+' ? TERM_REQUIRED : TERM_EXCLUDED;
            ++p;
        }

        if (*p == '"') {
            // The closing quote is looked for before the term is stored,
            // so an unterminated quote is reported even when the table is
            // already full; a missing space after it is not, since a full
            // table ends the parse first.
            const char* begin = p + 1;
            const char* end = std::strchr(begin, '"');
            if (!end)
                return Fail(kUnterminatedQuote);
            if (!Store(begin, end, kind, true))
                return m_nCount;
            p = end + 1;
            if (!EndsTerm(*p))
                return Fail(kNotSeparated);
        } else {
            const char* begin = p;
            while (!EndsTerm(*p))
                ++p;
            if (!Store(begin, p, kind, true))
                return m_nCount;
        }
    }
}

bool CSearchText::Store(const char* begin, const char* end, int kind, bool wildcards)
{
    if (m_nCount == SEARCH_MAX_TERMS)
        return false;

    SearchTerm& term = m_terms[m_nCount];
    term.leadingWildcard = false;
    term.trailingWildcard = false;
    if (wildcards && begin < end && *begin == '*') {
        term.leadingWildcard = true;
        ++begin;
    }
    if (wildcards && begin < end && end[-1] == '*') {
        term.trailingWildcard = true;
        --end;
    }

    // Only a text that did not come through the edit control can be longer.
    std::ptrdiff_t length = end - begin;
    if (length > SEARCH_MAX_TEXT)
        length = SEARCH_MAX_TEXT;
    for (std::ptrdiff_t i = 0; i < length; ++i)
        term.text[i] = Lower(begin[i]);
    term.text[length] = '\0';
    term.length = static_cast<int>(length);
    term.kind = kind;
    ++m_nCount;
    return true;
}

int CSearchText::Fail(const char* message)
{
    m_nCount = 0;
    m_bSyntaxError = true;
    ActiveFrameMessageBox(message, MB_OK, kFallbackCaption);
    return -1;
}

const char* CSearchText::FindFirst(std::string_view text, const SearchTerm& term)
{
    const auto m = static_cast<std::size_t>(term.length);
    const std::size_t n = text.size();
    const char* t = text.data();
    if (m == 0)
        return t;
    if (n < m)
        return nullptr;
    if (m == 1)
        return static_cast<const char*>(std::memchr(t, term.text[0], n));

    std::size_t i = 0;
#if defined(__SSE2__)
    // Sixteen positions at a time: a position is a candidate when the
    // term's first and last characters both stand where they would; only
    // candidates are compared in full, leftmost first.
    const __m128i firsts = _mm_set1_epi8(term.text[0]);
    const __m128i lasts = _mm_set1_epi8(term.text[m - 1]);
    for (; i + m - 1 + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i + m - 1));
        auto hits = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, firsts), _mm_cmpeq_epi8(b, lasts))));
        while (hits) {
            const std::size_t pos = i + static_cast<std::size_t>(__builtin_ctz(hits));
            if (std::memcmp(t + pos + 1, term.text + 1, m - 2) == 0)
                return t + pos;
            hits &= hits - 1;
        }
    }
#endif
    for (; i + m <= n; ++i)
        if (t[i] == term.text[0] && t[i + m - 1] == term.text[m - 1] &&
            std::memcmp(t + i + 1, term.text + 1, m - 2) == 0)
            return t + i;
    return nullptr;
}

std::string_view CSearchText::LowerCased(int which, const char* text) const
{
    std::string& out = m_lowered[which];
    if (m_bLowered[which])
        return out;
    m_bLowered[which] = true;
    const std::size_t n = std::strlen(text);
    out.resize(n);
    char* d = out.data();
    std::size_t i = 0;
    // Eight bytes at a time: bytes 'A'..'Z' gain 0x20, every other byte
    // (those of 0x80 and above included) stays.
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x;
        std::memcpy(&x, text + i, 8);
        const std::uint64_t low7 = x & 0x7F7F7F7F7F7F7F7Full;
        const std::uint64_t atLeastA = low7 + 0x3F3F3F3F3F3F3F3Full;
        const std::uint64_t pastZ = low7 + 0x2525252525252525ull;
        const std::uint64_t upper = atLeastA & ~pastZ & ~x & 0x8080808080808080ull;
        x |= upper >> 2;
        std::memcpy(d + i, &x, 8);
    }
    for (; i < n; ++i)
        d[i] = Lower(text[i]);
    return out;
}

bool CSearchText::WordTest(const char* text, const char* occurrence, const SearchTerm& term)
{
    if (term.length == 0)
        return true;
    if (!term.leadingWildcard && occurrence != text && IsWordChar(occurrence[-1]))
        return false;
    if (term.trailingWildcard)
        return true;

    const char* wordEnd = occurrence;
    if (*wordEnd == '*')
        ++wordEnd;
    while (IsWordChar(*wordEnd))
        ++wordEnd;
    // Compare over the word's length; the term's terminating zero takes
    // part, so a word in the text longer than the term does not match.
    const std::ptrdiff_t wordLength = wordEnd - occurrence;
    for (std::ptrdiff_t i = 0; i < wordLength; ++i) {
        if (term.text[i] != Lower(occurrence[i]))
            return false;
    }
    return true;
}

bool CSearchText::FoundIn(std::string_view text, const SearchTerm& term)
{
    const char* occurrence = FindFirst(text, term);
    return occurrence && WordTest(text.data(), occurrence, term);
}

BOOL CSearchText::Match(const char* title, const char* description, const char* crosswalk1, const char* crosswalk2,
                        bool searchTitle, bool searchDescription, bool searchCrosswalks, float* score) const
{
    auto fail = [score](float value) {
        if (score)
            *score = value;
        return FALSE;
    };

    if (!searchTitle && !searchDescription && !searchCrosswalks)
        return TRUE;
    if (m_bSyntaxError)
        return fail(-9999.0f);
    if (m_nCount == 0)
        return TRUE;

    if (!title)
        title = "";
    if (!description)
        description = "";
    if (!crosswalk1)
        crosswalk1 = "";
    if (!crosswalk2)
        crosswalk2 = "";

    for (bool& lowered : m_bLowered)
        lowered = false;
    const auto lower = [this](int which, const char* text) { return LowerCased(which, text); };

    bool noneMatched = true;
    for (int t = 0; t < m_nCount; ++t) {
        const SearchTerm& term = m_terms[t];
        // Once a term has matched, plain terms cannot change the answer.
        if (!noneMatched && term.kind == TERM_PLAIN)
            continue;

        bool found = searchDescription && FoundIn(lower(TEXT_DESCRIPTION, description), term);
        if (!found && searchTitle)
            found = FoundIn(lower(TEXT_TITLE, title), term);
        if (!found && searchCrosswalks) {
            // An occurrence in the first crosswalk decides; the second is
            // looked at only when the first does not contain the term.
            const std::string_view first = lower(TEXT_CROSSWALK1, crosswalk1);
            if (const char* occurrence = FindFirst(first, term))
                found = WordTest(first.data(), occurrence, term);
            else
                found = FoundIn(lower(TEXT_CROSSWALK2, crosswalk2), term);
        }

        if (found) {
            if (term.kind == TERM_EXCLUDED)
                return fail(-999.0f);
            noneMatched = false;
        } else if (term.kind == TERM_REQUIRED) {
            return fail(-999.0f);
        }
    }
    if (noneMatched)
        return fail(-999.0f);
    return TRUE;
}

namespace {
CSearchText& SharedTerms()
{
    static CSearchText terms;
    return terms;
}
}   // namespace

int ParseSearchText(const char* text) { return SharedTerms().Parse(text); }

const CSearchText& GetSearchTerms() { return SharedTerms(); }
