#pragma once
// CCareerFilter: the filters a career must pass before it is scored: the
// search text over the chosen texts, education, earnings, job openings,
// part-time work, unemployment and self-employment.
#include "brainstormer/SearchText.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"

class CArchive;
class CareerTable;
struct CareerRecord;

class CCareerFilter : public CObject {
public:
    CCareerFilter() { Reset(); }

    void Reset();
    void ResetValues();
    void CopyFrom(const CCareerFilter& other);
    void Serialize(CArchive& ar) override;

    // Before each search: parses the search text once for all careers.
    // Answers what parsing the text for the first career would: FALSE
    // after a reported syntax error. Parses nothing (and answers TRUE)
    // while the filter is disabled or no text is chosen for searching.
    // The parse serves MatchSearchText only while m_strText is still the
    // text it was made from; any other text is parsed for each career
    // again. A syntax error found here is not reported again by the
    // careers that follow, so call this before every search.
    BOOL BeginSearch();
    // TRUE when career index of the table passes; FALSE with *score -999
    // (filtered out) or -9999 (syntax error).
    BOOL PassesFilter(const CareerTable& table, int index, float* score);
    // The search-text part of PassesFilter.
    BOOL MatchSearchText(const CareerTable& table, int index, float* score);

    BOOL m_bEnabled = FALSE;
    CString m_strText;
    BOOL m_bSearchTitle = FALSE;
    BOOL m_bSearchDescription = FALSE;
    BOOL m_bSearchCrosswalks = FALSE;
    BOOL m_bEducationAllowed[10] = {};
    int m_nEarningsThreshold = 3;
    int m_nOpeningsThreshold = 3;
    int m_nPartTimeThreshold = 3;
    int m_nUnemploymentThreshold = 0;
    int m_nSelfEmployedThreshold = 0;

private:
    // Forgets the parse of BeginSearch.
    void ForgetSearch() { m_bParsed = false; }

    CSearchText m_search;      // the parsed text of the current search
    bool m_bParsed = false;    // m_search holds the parse of m_strParsedText
    CString m_strParsedText;   // the text BeginSearch parsed
    int m_nParsedCount = 0;    // its number of terms, or -1 after a syntax error
};

// Education index 0..11 to check box 0..9; -1 = no data.
extern const int g_EducationBox[12];
