#pragma once
// CCareerSearch: one search over the career table and what it leaves for
// the results: the list of careers it found (table order, ended by -1), each
// listed career's score in its record, and the display scale that turns
// scores into rating bars and stars.
#include <vector>

#include "platform/base/Types.h"

class CareerTable;
class CSearchCriteria;

constexpr float SCORE_ELIMINATED = -999.0f;
constexpr float SCORE_SYNTAX_ERROR = -9999.0f;

class CCareerSearch {
public:
    explicit CCareerSearch(CareerTable& table);

    // Scores every career against the criteria. FALSE when the search text
    // has a syntax error: the results of the previous search then stand.
    BOOL RunSearch(CSearchCriteria& criteria);

    // Career indexes of the last search in table order, ended by -1.
    const std::vector<int>& GetResults() const { return m_results; }
    int GetResultCount() const { return static_cast<int>(m_results.size()) - 1; }

    float GetDisplayValue(float score) const { return score * m_fDisplayFactor + m_fDisplayOffset; }
    // -1 (question mark) when the display value is below 20, then 0..3 stars
    // by steps of 20; 0 for an eliminated score.
    int RatingLevel(float score) const;
    // Careers of the whole table whose rating level is at least level.
    int CountAtLeast(int level) const;

    float m_fDisplayFactor = -999.0f;
    float m_fDisplayOffset = -999.0f;

private:
    void RescaleScores();
    void MarkAllEliminated();
    // The display scale maps the lowest score of the table to 0 and the
    // highest to 100; lo and hi are those scores.
    void SetDisplayScale(float lo, float hi);

    CareerTable& m_table;
    std::vector<int> m_results;
};
