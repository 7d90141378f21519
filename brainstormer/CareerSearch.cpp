#include "brainstormer/CareerSearch.h"

#include <algorithm>
#include <cmath>

#include "brainstormer/CareerTable.h"
#include "brainstormer/SearchCriteria.h"

namespace {
// Scoring reads a few cache lines of each record and of its merged lists;
// asking for them a few careers ahead hides most of the memory latency.
constexpr int kPrefetchAhead = 16;

void Prefetch(const CareerTable& table, int index)
{
    const char* record = reinterpret_cast<const char*>(&table.GetRecord(index));
    __builtin_prefetch(record);
    __builtin_prefetch(record + 64);
    __builtin_prefetch(record + 128);
    __builtin_prefetch(record + 192);
    __builtin_prefetch(record + 448, 1);
    const char* merged = reinterpret_cast<const char*>(table.GetMergedIds(index));
    __builtin_prefetch(merged);
    __builtin_prefetch(merged + 160);
    __builtin_prefetch(merged + 320);
}

// Scores that stand for no percentage: the eliminated marker, and values a
// damaged file might hold.
bool IsScaleScore(float score) { return score != SCORE_ELIMINATED && std::isfinite(score); }

// Lowest and highest score seen; starts at the ends of the display scale's
// search, 100 and -100.
struct ScoreRange {
    float lo = 100.0f;
    float hi = -100.0f;
    void Add(float score)
    {
        if (!IsScaleScore(score))
            return;
        lo = std::min(lo, score);
        hi = std::max(hi, score);
    }
};

// A negative score s becomes 0.8 s + 20, as the whole number "%.0f" shows
// it: halves round away from zero, as the program always has.
float RescaledScore(float s)
{
    float v = s / 2.0f + 50.0f;
    v = ((v - 50.0f) * 80.0f) / 50.0f + 20.0f;
    return std::round(v);
}
}   // namespace

CCareerSearch::CCareerSearch(CareerTable& table) : m_table(table) { m_results.push_back(-1); }

BOOL CCareerSearch::RunSearch(CSearchCriteria& criteria)
{
    if (!criteria.BeginSearch(m_table))
        return FALSE;

    const int count = m_table.GetCount();
    m_results.clear();
    m_results.reserve(static_cast<std::size_t>(count) + 1);
    bool anyNegative = false;
    bool anyPositive = false;
    // The display scale spans every career of the table: the range of the
    // listed scores and that of the scores the others keep from before are
    // gathered on the way, so no second pass over the table is needed.
    ScoreRange listed;
    ScoreRange kept;
    for (int j = 0; j < count; ++j) {
        if (j + kPrefetchAhead < count)
            Prefetch(m_table, j + kPrefetchAhead);
        const float s = criteria.ScoreCareer(m_table, j);
        if (s == SCORE_SYNTAX_ERROR) {
            // Not reached once the text parsed; kept so that a failure can
            // never leave a half-written list.
            m_results.clear();
            m_results.push_back(-1);
            return FALSE;
        }
        if (s == SCORE_ELIMINATED) {
            kept.Add(m_table.GetRecord(j).score);
            continue;
        }
        m_table.GetRecord(j).score = s;
        listed.Add(s);
        m_results.push_back(j);
        if (s < 0.0f)
            anyNegative = true;
        else if (s > 0.0f)
            anyPositive = true;
    }
    m_results.push_back(-1);

    if (anyNegative) {
        RescaleScores();
        // Rescaling keeps the order of scores, so it moves the ends alone.
        listed.lo = RescaledScore(listed.lo);
        listed.hi = RescaledScore(listed.hi);
    } else if (!anyPositive) {
        MarkAllEliminated();
        listed = ScoreRange();
    }
    SetDisplayScale(std::min(listed.lo, kept.lo), std::max(listed.hi, kept.hi));
    return TRUE;
}

void CCareerSearch::RescaleScores()
{
    for (int j : m_results) {
        if (j < 0)
            break;
        float& score = m_table.GetRecord(j).score;
        score = RescaledScore(score);
    }
}

void CCareerSearch::MarkAllEliminated()
{
    for (int j : m_results) {
        if (j < 0)
            break;
        m_table.GetRecord(j).score = SCORE_ELIMINATED;
    }
}

void CCareerSearch::SetDisplayScale(float lo, float hi)
{
    if (hi == lo) {
        // Every career scores the same: all show the full bar.
        m_fDisplayFactor = 0.0f;
        m_fDisplayOffset = 100.0f;
        return;
    }
    m_fDisplayFactor = 100.0f / (hi - lo);
    m_fDisplayOffset = -lo * m_fDisplayFactor;
}

int CCareerSearch::RatingLevel(float score) const
{
    if (!IsScaleScore(score))
        return 0;
    const float d = GetDisplayValue(score);
    if (d < 20.0f)
        return -1;
    if (d < 40.0f)
        return 0;
    if (d < 60.0f)
        return 1;
    if (d < 80.0f)
        return 2;
    return 3;
}

int CCareerSearch::CountAtLeast(int level) const
{
    int n = 0;
    const int count = m_table.GetCount();
    for (int j = 0; j < count; ++j) {
        const float score = m_table.GetRecord(j).score;
        if (IsScaleScore(score) && RatingLevel(score) >= level)
            ++n;
    }
    return n;
}
