#pragma once
// OnetTables: the public occupational tables the full career database is
// converted from, read from one folder and joined into one entry per BLS
// occupation. O*NET gives the occupation's title, description, interest
// scores, work styles, detailed work activities and four work-context
// items; BLS gives the 2024-34 projections, wages, entry requirements and
// self-employment, and the crosswalk that links the two classifications
// and names the Occupational Outlook Handbook page.
//
// A BLS occupation often covers several O*NET occupations. The one that
// speaks for it is the first ".00" O*NET code the crosswalk lists for it
// that has interest scores (else the first code with interest scores);
// BLS occupations with no interest scores at all (the "all other"
// groups, which O*NET does not rate) are left out.
#include <array>
#include <cmath>
#include <string>
#include <vector>

constexpr int ONET_RIASEC_COUNT = 6;   // R I A S E C
constexpr int ONET_CODE_LETTERS = 3;   // interest high points
constexpr int ONET_STYLE_COUNT = 16;
constexpr int ONET_CONTEXT_COUNT = 4;

// The sixteen work styles, in the order OnetOccupation::styles holds them.
enum OnetStyle : int {
    STYLE_ACHIEVEMENT,
    STYLE_ADAPTABILITY,
    STYLE_ANALYTICAL,
    STYLE_DETAIL,
    STYLE_CONCERN,
    STYLE_COOPERATION,
    STYLE_DEPENDABILITY,
    STYLE_INDEPENDENCE,
    STYLE_INITIATIVE,
    STYLE_INNOVATION,
    STYLE_INTEGRITY,
    STYLE_LEADERSHIP,
    STYLE_PERSISTENCE,
    STYLE_SELF_CONTROL,
    STYLE_SOCIAL,
    STYLE_STRESS,
};

// The four work-context items, each 0..1.
enum OnetContext : int {
    CONTEXT_AUTOMATION,   // how automated the job is
    CONTEXT_EXACT,        // importance of being exact or accurate
    CONTEXT_REPEAT,       // importance of repeating the same tasks
    CONTEXT_FREEDOM,      // freedom to set one's own tasks, priorities and goals
};

// Where an occupation's work styles, activities or context came from: its
// own O*NET code, the other O*NET codes of the same BLS occupation
// (averaged), or nowhere (the converter then derives them).
enum class OnetSource { Own, Sibling, None };

struct OnetActivity {
    std::string id;          // DWA element id, e.g. 4.A.3.b.6.I01.D02
    std::string statement;   // the DWA text
};

struct OnetOccupation {
    std::string blsCode;   // e.g. 29-1141
    std::string blsTitle;
    std::string onetCode;   // e.g. 29-1141.00
    std::string title;      // O*NET title
    std::string description;
    std::string oohUrl;   // handbook page address; empty: the handbook has none

    std::array<double, ONET_RIASEC_COUNT> riasec{};    // interest scores 1..7
    std::array<int, ONET_CODE_LETTERS> highPoints{};   // 1..6 = R I A S E C, 0 = none

    OnetSource stylesSource = OnetSource::None;
    std::array<double, ONET_STYLE_COUNT> styles{};   // importance 0..100
    OnetSource activitiesSource = OnetSource::None;
    std::vector<OnetActivity> activities;
    OnetSource contextSource = OnetSource::None;
    std::array<double, ONET_CONTEXT_COUNT> context{};

    // BLS projections 2024-34; NaN where the table is empty.
    double employment = NAN;         // 2024, thousands
    double employmentChange = NAN;   // 2024-34, thousands
    double percentChange = NAN;      // 2024-34, percent
    double openings = NAN;           // per year, thousands
    double medianWage = NAN;         // 2024, dollars
    bool wageTopCoded = false;       // the table gives only ">=" the wage
    int educationCode = 0;           // 1..8, 0 = not given
    int experienceCode = 0;          // 1, 2, 4; 0 = not given
    int trainingCode = 0;            // 1..6, 0 = not given
    double selfEmployedPercent = NAN;
    int selfEmployedYear = 0;   // 2022 or 2019; 0 = neither table has it
};

class OnetTables {
public:
    // The files a folder must hold.
    static const std::vector<std::string>& FileNames();
    // The names of the work styles as the tables spell them, in OnetStyle
    // order.
    static const char* const kStyleNames[ONET_STYLE_COUNT];

    // Reads and joins the tables of folder. Returns false when a file is
    // missing or unreadable, lacks a column, or holds a value that is not
    // what its column promises; every fault is kept as "FILE:LINE: reason".
    bool ReadFolder(const std::string& folder);

    // One entry per BLS occupation with O*NET interest scores, in the
    // order of the projections table.
    const std::vector<OnetOccupation>& GetOccupations() const { return m_occupations; }
    // BLS occupations left out for want of O*NET interest scores.
    const std::vector<std::string>& GetLeftOut() const { return m_leftOut; }
    const std::vector<std::string>& GetErrors() const { return m_errors; }

private:
    std::vector<OnetOccupation> m_occupations;
    std::vector<std::string> m_leftOut;
    std::vector<std::string> m_errors;
};
