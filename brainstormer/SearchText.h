#pragma once
// The search text of the career filter: terms that must (+), must not (-)
// or may occur as whole words (or with * wildcards) in a career's chosen
// texts. Parsing reports its two syntax errors; matching allocates
// nothing, so one parse serves every career of a search.
//
// Syntax: terms are separated by spaces (the space character only). A term
// is a run of characters up to the next space, or the characters between
// two double quotes (which may contain spaces; the closing quote must be
// followed by a space or the end of the text). A leading "+" makes a term
// required and a leading "-" excluded; a sign followed by a space or the
// end of the text is a plain term of that one character. A leading "*"
// lets a term match inside a word, a trailing "*" lets it match the start
// of a longer word. Terms are lower-cased (A to Z only); at most 40 are
// kept and the rest of the text is then ignored.
#include <string>
#include <string_view>

#include "platform/base/Types.h"

constexpr int SEARCH_MAX_TERMS = 40;
constexpr int SEARCH_MAX_TEXT = 80;

enum SearchTermKind : int {
    TERM_PLAIN = 0,
    TERM_EXCLUDED = 1,
    TERM_REQUIRED = 2,
};

struct SearchTerm {
    char text[SEARCH_MAX_TEXT + 1];   // lower-cased, without quotes, sign and wildcards
    int length;
    int kind;
    bool leadingWildcard;
    bool trailingWildcard;
};

class CSearchText {
public:
    // Parses text; the number of terms (0..40), or -1 after a syntax error
    // that has been reported (a message box captioned with the active
    // component frame's name). A null text is empty. After an error the
    // table holds no terms. The edit control limits a typed text to 80
    // characters, but a text read back from a file may be longer: the
    // characters of a term beyond the 80th (after its sign, quotes and
    // wildcards are taken off) are dropped, so such a term is searched by
    // its first 80 characters.
    int Parse(const char* text);
    int GetCount() const { return m_nCount; }
    const SearchTerm& GetTerm(int i) const { return m_terms[i]; }
    // The last parse failed with a (reported) syntax error.
    bool HasSyntaxError() const { return m_bSyntaxError; }

    // TRUE when the chosen texts pass the parsed terms; FALSE with
    // *score -999 otherwise. Null texts are empty. Answers as the whole
    // search-text filter does once the text is parsed: with none of the
    // three texts chosen every career passes; after a syntax error every
    // career fails with *score -9999; with no terms every career passes.
    //
    // A term counts as found in the first text (description, title, then
    // the crosswalks) whose first occurrence of it passes the word test;
    // later occurrences in the same text are never looked at. The second
    // crosswalk is searched only when the term does not occur in the first
    // at all.
    //
    // A term without characters of its own ("**", a single "*", or empty
    // quotes) matches every career, whatever its sign: it occurs at the
    // start of every text and is taken as found there. A single "*" is
    // most likely meant as "anything", and "**" must match everything, so
    // the empty term gets the same answer with or without wildcards.
    BOOL Match(const char* title, const char* description, const char* crosswalk1, const char* crosswalk2,
               bool searchTitle, bool searchDescription, bool searchCrosswalks, float* score) const;

private:
    // Stores the characters [begin, end) as the next term; false (and
    // nothing stored) when the table is full.
    bool Store(const char* begin, const char* end, int kind, bool wildcards);
    int Fail(const char* message);

    // The first occurrence of the term in a lower-cased text; null when
    // there is none.
    static const char* FindFirst(std::string_view text, const SearchTerm& term);
    static bool WordTest(const char* text, const char* occurrence, const SearchTerm& term);
    static bool FoundIn(std::string_view text, const SearchTerm& term);

    // The chosen texts of the career being matched, lower-cased once per
    // career into buffers that are reused from career to career (they grow
    // only for a text longer than any before).
    enum { TEXT_DESCRIPTION, TEXT_TITLE, TEXT_CROSSWALK1, TEXT_CROSSWALK2, TEXT_COUNT };
    std::string_view LowerCased(int which, const char* text) const;

    SearchTerm m_terms[SEARCH_MAX_TERMS];
    int m_nCount = 0;
    bool m_bSyntaxError = false;
    mutable std::string m_lowered[TEXT_COUNT];
    mutable bool m_bLowered[TEXT_COUNT] = {};
};

// Parses text into the shared term table; the count, or -1 after a
// reported syntax error.
int ParseSearchText(const char* text);
const CSearchText& GetSearchTerms();
