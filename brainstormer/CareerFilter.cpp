/*
 * Decides for each career whether it may be scored at all, and resets, copies and stores the
 * settings behind that decision. BeginSearch parses the search text once, then PassesFilter runs
 * per career: text first, then levels and self-employment, then education, ending at the first
 * failure. The level and education tests write *score only when they fail. The parse is shared
 * state between BeginSearch and MatchSearchText, so Reset, CopyFrom and loading each drop it.
 */
#include "brainstormer/CareerFilter.h"

#include "brainstormer/CareerTable.h"
#include "platform/base/Archive.h"

// Each of the ten boxes occurs exactly once; indexes 8 and 11 have none. Education 0, for example,
// is governed by box 6.
const int g_EducationBox[12] = {6, 5, 1, 7, 0, 3, 9, 8, -1, 4, 2, -1};

namespace {

// The same values as SCORE_ELIMINATED and SCORE_SYNTAX_ERROR in CareerSearch.h, which RunSearch
// compares with ==, so both pairs have to change together.
constexpr float kScoreEliminated = -999.0f;
constexpr float kScoreSyntaxError = -9999.0f;

// A level test of earnings, openings and part-time work: the career fails
// when its level is worse (higher) than the threshold. Level 4 has no
// data and passes.
bool WorseThan(LONG level, int threshold) { return level > threshold && level != OUTLOOK_NO_DATA; }

}   // namespace

void CCareerFilter::Reset()
{
    m_bEnabled = FALSE;
    ResetValues();
}

void CCareerFilter::ResetValues()
{
    m_strText.Empty();
    m_bSearchTitle = FALSE;
    m_bSearchDescription = FALSE;
    m_bSearchCrosswalks = FALSE;
    for (BOOL& allowed : m_bEducationAllowed)
        allowed = TRUE;
    // Thresholds that reject no level of 0..4: none of 0..3 is above 3, level 4 is exempt, and no
    // unemployment level is below 0.
    m_nEarningsThreshold = 3;
    m_nOpeningsThreshold = 3;
    m_nPartTimeThreshold = 3;
    m_nUnemploymentThreshold = 0;
    m_nSelfEmployedThreshold = 0;
    ForgetSearch();
}

void CCareerFilter::CopyFrom(const CCareerFilter& other)
{
    m_strText = other.m_strText;
    m_bSearchTitle = other.m_bSearchTitle;
    m_bSearchDescription = other.m_bSearchDescription;
    m_bSearchCrosswalks = other.m_bSearchCrosswalks;
    for (int i = 0; i < CAREER_EDUCATION_BOXES; ++i)
        m_bEducationAllowed[i] = other.m_bEducationAllowed[i];
    m_nEarningsThreshold = other.m_nEarningsThreshold;
    m_nOpeningsThreshold = other.m_nOpeningsThreshold;
    m_nPartTimeThreshold = other.m_nPartTimeThreshold;
    m_nUnemploymentThreshold = other.m_nUnemploymentThreshold;
    m_nSelfEmployedThreshold = other.m_nSelfEmployedThreshold;
    // Copying switches this filter on even when the source is disabled. The source's parse is not
    // taken over, so BeginSearch has to run again.
    m_bEnabled = TRUE;
    ForgetSearch();
}

// Field order and widths are the stored format, so both branches must change in step. m_bEnabled
// is not stored, and loading leaves it as it was.
void CCareerFilter::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strText;
        ar << static_cast<BYTE>(m_bSearchTitle) << static_cast<BYTE>(m_bSearchDescription)
           << static_cast<BYTE>(m_bSearchCrosswalks);
        for (BOOL allowed : m_bEducationAllowed)
            ar << static_cast<BYTE>(allowed);
        ar << static_cast<WORD>(m_nEarningsThreshold) << static_cast<WORD>(m_nOpeningsThreshold)
           << static_cast<WORD>(m_nPartTimeThreshold) << static_cast<WORD>(m_nUnemploymentThreshold)
           << static_cast<WORD>(m_nSelfEmployedThreshold);
        // Placeholders that loading reads and discards; dropping them would shift whatever follows
        // in the archive.
        ar << static_cast<DWORD>(0) << static_cast<DWORD>(0);
        ar << CString();
        return;
    }
    // Bytes and words widen without sign extension: a stored 0xFF stays
    // 255 and 0xFFFF stays 65535.
    ar >> m_strText;
    m_bSearchTitle = ar.ReadByte();
    m_bSearchDescription = ar.ReadByte();
    m_bSearchCrosswalks = ar.ReadByte();
    for (BOOL& allowed : m_bEducationAllowed)
        allowed = ar.ReadByte();
    m_nEarningsThreshold = ar.ReadWord();
    m_nOpeningsThreshold = ar.ReadWord();
    m_nPartTimeThreshold = ar.ReadWord();
    m_nUnemploymentThreshold = ar.ReadWord();
    m_nSelfEmployedThreshold = ar.ReadWord();
    ar.ReadDword();
    ar.ReadDword();
    CString reserved;
    ar >> reserved;
    ForgetSearch();
}

BOOL CCareerFilter::BeginSearch()
{
    ForgetSearch();
    if (!m_bEnabled || !(m_bSearchTitle || m_bSearchDescription || m_bSearchCrosswalks))
        return TRUE;
    m_nParsedCount = m_search.Parse(m_strText);
    m_strParsedText = m_strText;
    // Set after a syntax error too: the kept count of -1 then fails each career without parsing
    // again.
    m_bParsed = true;
    return m_nParsedCount >= 0;
}

BOOL CCareerFilter::MatchSearchText(const CareerTable& table, int index, float* score)
{
    if (!m_bSearchTitle && !m_bSearchDescription && !m_bSearchCrosswalks)
        return TRUE;

    int count;
    if (m_bParsed && m_strParsedText == m_strText) {
        count = m_nParsedCount;
    } else {
        // No parse of this text yet: parse it for this career alone.
        ForgetSearch();
        // Parse overwrites m_search, so the stored count and text no longer describe it; hence the
        // parse was forgotten first.
        count = m_search.Parse(m_strText);
    }
    if (count < 0) {
        *score = kScoreSyntaxError;
        return FALSE;
    }
    // A text without terms restricts nothing, and *score stays untouched.
    if (count == 0)
        return TRUE;
    // The second crosswalk is null for careers that have none, so Match has to cope with null
    // there.
    return m_search.Match(table.GetTitle(index), table.GetDescription(index), table.GetCrosswalk1(index),
                          table.GetCrosswalk2(index), m_bSearchTitle != FALSE, m_bSearchDescription != FALSE,
                          m_bSearchCrosswalks != FALSE, score);
}

BOOL CCareerFilter::PassesFilter(const CareerTable& table, int index, float* score)
{
    if (!m_bEnabled)
        return TRUE;
    if (!MatchSearchText(table, index, score))
        return FALSE;

    const CareerRecord& career = table.GetRecord(index);
    // With an earnings threshold of 1, levels 0, 1 and 4 pass while 2 and 3 fail. Self-employment
    // is a minimum: a threshold of 10 rejects 9.5 percent.
    const bool failsLevels = WorseThan(career.openingsLevel, m_nOpeningsThreshold) ||
                             WorseThan(career.earningsLevel, m_nEarningsThreshold) ||
                             WorseThan(career.partTimeLevel, m_nPartTimeThreshold) ||
                             static_cast<float>(m_nSelfEmployedThreshold) > career.selfEmployedPercent ||
                             // Unemployment counts the other way: a lower level
                             // is more unemployment. Level 4 (no data) is never
                             // below a threshold of 0..3.
                             career.unemploymentLevel < m_nUnemploymentThreshold;
    if (failsLevels) {
        *score = kScoreEliminated;
        return FALSE;
    }

    // An index outside the table counts as no data.
    const int box =
        career.education >= 0 && career.education < CAREER_EDUCATION_COUNT ? g_EducationBox[career.education] : -1;
    bool allowed;
    // Education 4 maps to box 0, so that flag alone decides; education 8 maps to -1 and fails as
    // soon as one of the ten flags is off.
    if (box >= 0) {
        allowed = m_bEducationAllowed[box] != FALSE;
    } else {
        // Without data a career only passes while no education is ruled out.
        allowed = true;
        for (BOOL flag : m_bEducationAllowed)
            allowed = allowed && flag != FALSE;
    }
    if (!allowed) {
        *score = kScoreEliminated;
        return FALSE;
    }
    return TRUE;
}
