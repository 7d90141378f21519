/*
 * Converts occupation records into careers and writes them out as a tab-separated text table.
 * Convert takes the matching attributes from OnetAttributeModel, scales the projections and wages
 * to 1994 terms, sorts them into outlook levels and leaves the careers in m_careers, ordered by
 * title. TableText only reads m_careers, so Convert has to run first. The static helpers keep no
 * state, and a missing number travels through them as NaN until it becomes a "no data" level.
 */
#include "tools/OnetConverter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/base/Cp1252.h"
#include "tools/CareerTableReader.h"
#include "vocabulary/AttrTables.h"
#include "vocabulary/CareerCategory.h"

namespace {

// Employment totals: 1994 as the 1994-2005 projections give it; 2024 the
// sum of the 832 occupations of the 2024-34 projections.
constexpr double kEmployment1994 = 127.0e6;
constexpr double kEmployment2024 = 169.9564e6;
// The outlook brackets span 11 years, the projections 10.
constexpr double kBracketYears = 11.0;
constexpr double kProjectionYears = 10.0;
// Consumer price index for all urban consumers (CPI-U), annual averages.
constexpr double kPrices1994 = 148.2;
constexpr double kPrices2024 = 313.689;

// A value's level among brackets given from the top: above the first bound
// level 0, from the second bound up level 1, from the third up level 2,
// else level 3.
int Bracket(double value, double veryHigh, double high, double low)
{
    // NaN has to be caught first: every comparison with it is false, so it would otherwise fall
    // through to the lowest level.
    if (std::isnan(value))
        return OUTLOOK_NO_DATA;
    // Only the top bound is exclusive. With the earnings bounds, exactly 30700 is still high,
    // while exactly 22000 is already high and exactly 16800 already low.
    if (value > veryHigh)
        return OUTLOOK_VERY_HIGH;
    if (value >= high)
        return OUTLOOK_HIGH;
    if (value >= low)
        return OUTLOOK_LOW;
    return OUTLOOK_VERY_LOW;
}

// Lowers ASCII letters only. The bytes of multi-byte UTF-8 characters stay as they are, and the
// length never changes, which HandbookPath relies on.
std::string Folded(const std::string& s)
{
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// A text as the career table can hold it: one line, no tabs, and only
// characters Windows-1252 has (others become '?').
std::string Storable(const std::string& utf8)
{
    std::string text = Cp1252ToUtf8(Utf8ToCp1252(utf8));
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return text;
}

// Walks the table up to the row whose name is null, so every table passed in must end with such a
// row. An id that isn't found gives an empty string, not null.
const char* NameOf(const AttrEntry* table, int id)
{
    for (const AttrEntry* row = table; row->name; ++row)
        if (row->id == id)
            return row->name;
    return "";
}

// Joins the names in the order of the ids, so a best-first list stays best first. An empty list
// gives an empty field.
std::string Names(const AttrEntry* table, const std::vector<int>& ids)
{
    std::string text;
    for (int id : ids) {
        if (!text.empty())
            text += "; ";
        text += NameOf(table, id);
    }
    return text;
}

std::string Number(double value, const char* format)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

}   // namespace

// Scales a ten-year change in jobs to an eleven-year change in the smaller 1994 workforce: 11 / 10
// x 127.0 / 169.9564 = about 0.822.
double OnetConverter::GrowthFactor() { return kBracketYears / kProjectionYears * kEmployment1994 / kEmployment2024; }

// Has no factor for years, unlike GrowthFactor: only the size of the workforce is adjusted, giving
// about 0.747.
double OnetConverter::OpeningsFactor() { return kEmployment1994 / kEmployment2024; }

double OnetConverter::PriceFactor() { return kPrices1994 / kPrices2024; }

// The input is in thousands of jobs, the bounds in single jobs. A change of 100 becomes 100000 x
// 0.822 = about 82200, which is below 98000 but above 14000, so the level is low. A shrinking
// occupation is negative and ends at very low.
int OnetConverter::GrowthLevel(double changeThousands)
{
    return Bracket(changeThousands * 1000.0 * GrowthFactor(), 318000, 98000, 14000);
}

// Compounds the rate instead of multiplying it by 1.1: 10 percent over ten years becomes 1.1^1.1 -
// 1 = about 11.05 percent, a low level. The workforce sizes play no part, since a percentage
// doesn't depend on them.
int OnetConverter::GrowthPercentLevel(double percentChange)
{
    // The same yearly rate over eleven years instead of ten.
    const double percent = (std::pow(1.0 + percentChange / 100.0, kBracketYears / kProjectionYears) - 1.0) * 100.0;
    return Bracket(percent, 22.6, 14.6, 4.2);
}

// For example, 50 thousand openings become about 37400, between 27800 and 67000, so the level is
// high.
int OnetConverter::OpeningsLevel(double openingsThousands)
{
    return Bracket(openingsThousands * 1000.0 * OpeningsFactor(), 67000, 27800, 9000);
}

// Wages are compared in 1994 prices: 50000 x 0.472 = about 23600, a high level.
int OnetConverter::EarningsLevel(double medianWage) { return Bracket(medianWage * PriceFactor(), 30700, 22000, 16800); }

// Experience is weighed before training, and for associate's degrees and postsecondary awards
// neither counts. A high school diploma (7) without experience gives 2 with training code 3, but 4
// with training code 4; with experience it gives 10 whatever the training. An education code
// outside 1 to 8 gives 8.
int OnetConverter::EducationIndex(const std::string& onetCode, int education, int experience, int training)
{
    // Experience in a related occupation: 1 = 5 years or more, 2 = less.
    const bool experienced = experience == 1 || experience == 2;
    switch (education) {
    case 1:   // doctoral or professional degree
        if (experienced)
            return 0;
        // Law and the health professions award professional degrees.
        return onetCode.compare(0, 3, "23-") == 0 || onetCode.compare(0, 3, "29-") == 0 ? 7 : 6;
    case 2:   // master's
        return experienced ? 0 : 3;
    case 3:   // bachelor's
        return experienced ? 0 : 1;
    case 4:   // associate's
        return 9;
    case 5:   // postsecondary nondegree award
        return 5;
    case 6:   // some college, no degree
    case 7:   // high school diploma
    case 8:   // no formal credential
        if (experienced)
            return 10;
        // Internship, apprenticeship or long-term training (over a year).
        if (training >= 1 && training <= 3)
            return 2;
        // Some college without more than moderate training: the nearest
        // is postsecondary training; else training of under a year.
        return education == 6 ? 5 : 4;
    default: return 8;
    }
}

// Matches the prefix without regard to case but cuts the path from the original text, so its
// capitals survive. Any other address, or the bare prefix with nothing after it, gives an empty
// path.
std::string OnetConverter::HandbookPath(const std::string& url)
{
    const std::string folded = Folded(url);
    for (const char* base : {"https://www.bls.gov/ooh/", "http://www.bls.gov/ooh/"}) {
        const std::string prefix = base;
        if (folded.compare(0, prefix.size(), prefix) == 0 && url.size() > prefix.size())
            return url.substr(prefix.size());
    }
    return {};
}

void OnetConverter::Convert(const std::vector<OnetOccupation>& occupations)
{
    // Dropping the earlier careers lets Convert be called again without mixing two results.
    m_careers.clear();
    const std::vector<OnetAttributes> attributes = OnetAttributeModel().Map(occupations);

    // Titles are counted in stored, folded form, so two that differ only in case, or only in
    // characters replaced on storing, count as the same. The count must be complete before the
    // main loop, because the first of several equal titles needs its suffix too.
    std::map<std::string, int> titles;
    for (const OnetOccupation& o : occupations)
        ++titles[Folded(Storable(o.title))];

    for (std::size_t i = 0; i < occupations.size(); ++i) {
        const OnetOccupation& o = occupations[i];
        const OnetAttributes& a = attributes[i];
        OnetCareer career;
        career.onetCode = o.onetCode;
        career.blsCode = o.blsCode;
        career.derivedStyles = a.derivedStyles;
        career.derivedActivities = a.derivedActivities;
        career.derivedContext = a.derivedContext;

        CareerSpec& c = career.spec;
        c.title = Storable(o.title);
        // A shared title gets the BLS title in parentheses, or the O*NET code where the BLS title
        // would merely repeat it.
        if (titles[Folded(c.title)] > 1)
            c.title += " (" + Storable(Folded(c.title) == Folded(Storable(o.blsTitle)) ? o.onetCode : o.blsTitle) + ")";
        c.description = Storable(o.description);
        // Storable has already turned tabs inside either half into spaces, so this tab is the only
        // one and marks where the code ends.
        c.crosswalk1 = Storable(o.onetCode) + "\t" + Storable(o.title);
        c.oohPath = Storable(HandbookPath(o.oohUrl));
        c.stylePercent = a.stylePercent;
        c.codeIds = a.codeIds;
        c.interestIds = a.interestIds;
        c.activityIds = a.activityIds;
        c.traitIds = a.traitIds;
        c.contextIds = a.contextIds;
        c.category = a.category;
        c.growthLevel = GrowthLevel(o.employmentChange);
        c.growthPercentLevel = GrowthPercentLevel(o.percentChange);
        c.openingsLevel = OpeningsLevel(o.openings);
        c.earningsLevel = EarningsLevel(o.medianWage);
        c.unemploymentLevel = OUTLOOK_NO_DATA;
        c.partTimeLevel = OUTLOOK_NO_DATA;
        c.education = EducationIndex(o.onetCode, o.educationCode, o.experienceCode, o.trainingCode);
        // NaN is tested separately because clamp would pass it through; a missing share is stored
        // as 0.
        c.selfEmployedPercent = std::isnan(o.selfEmployedPercent)
                                    ? 0.0f
                                    : static_cast<float>(std::clamp(o.selfEmployedPercent, 0.0, 100.0));
        m_careers.push_back(std::move(career));
    }
    // Sorting comes after the suffixes are added, so they count in the order. Being stable, it
    // keeps careers with equal folded titles in input order.
    std::stable_sort(m_careers.begin(), m_careers.end(), [](const OnetCareer& a, const OnetCareer& b) {
        return Folded(a.spec.title) < Folded(b.spec.title);
    });
}

std::string OnetConverter::TableText() const
{
    int styles = 0, activities = 0, contexts = 0;
    for (const OnetCareer& c : m_careers) {
        styles += c.derivedStyles;
        activities += c.derivedActivities;
        contexts += c.derivedContext;
    }
    std::string text =
        "# Vocatrix career table converted from the O*NET and BLS tables by onet2careers; data/README.md\n"
        "# documents every mapping. " +
        std::to_string(m_careers.size()) +
        " careers.\n"
        "# Includes information from the O*NET Database by the U.S. Department of Labor, Employment and Training\n"
        "# Administration (USDOL/ETA), used under the CC BY 4.0 license. O*NET\xC2\xAE is a trademark of USDOL/ETA.\n"
        "# The O*NET data were selected, rescaled and mapped onto this program's attributes; USDOL/ETA has not\n"
        "# approved, endorsed or tested these modifications.\n"
        "# Employment projections, wages, entry requirements, self-employment and the handbook crosswalk: U.S.\n"
        "# Bureau of Labor Statistics (public domain). Use does not imply endorsement by BLS.\n"
        "# The personality-type percentages E I S N T F J P are estimates from interest scores and work styles;\n"
        "# no table gives them. Unemployment and part-time levels are 4 (no data).\n"
        "# Derived from the nearest occupations: work styles of " +
        std::to_string(styles) + " careers, activities of " + std::to_string(activities) + ", work context of " +
        std::to_string(contexts) + ".\n";
    // The column names come from the reader's own list. The fields pushed below must match it in
    // number and order, since nothing here compares the two.
    const std::vector<std::string>& columns = CareerTableReader::ColumnNames();
    for (std::size_t i = 0; i < columns.size(); ++i)
        text += (i ? "\t" : "") + columns[i];
    text += "\n";
    for (const OnetCareer& career : m_careers) {
        const CareerSpec& c = career.spec;
        // Works on a copy, since a tab left in the field would start a new column. The replacement
        // contains no tab, so searching on from the same position still ends.
        std::string crosswalk = c.crosswalk1;
        for (std::size_t at = 0; (at = crosswalk.find('\t', at)) != std::string::npos;)
            crosswalk.replace(at, 1, " | ");
        std::string code;
        for (int id : c.codeIds)
            code += NameOf(g_TypeTable, id)[0];
        // The empty fourth field holds its column's place; without it all later fields would move
        // one column to the left.
        std::vector<std::string> fields = {
            c.title, c.description, crosswalk, "", c.oohPath,
        };
        for (int p : c.stylePercent)
            fields.push_back(std::to_string(p));
        fields.push_back(code);
        fields.push_back(Names(g_InterestTable, c.interestIds));
        fields.push_back(Names(g_ActivityTable, c.activityIds));
        fields.push_back(Names(g_TraitTable, c.traitIds));
        fields.push_back(Names(g_ContextTable, c.contextIds));
        fields.push_back(std::to_string(c.category));
        for (int level : {c.growthLevel, c.growthPercentLevel, c.openingsLevel, c.earningsLevel, c.unemploymentLevel,
                          c.partTimeLevel})
            fields.push_back(std::to_string(level));
        fields.push_back(std::to_string(c.education));
        fields.push_back(Number(c.selfEmployedPercent, "%.1f"));
        // The tab depends on the field's position, not its content, so empty fields still keep
        // their columns.
        for (std::size_t i = 0; i < fields.size(); ++i)
            text += (i ? "\t" : "") + fields[i];
        text += "\n";
    }
    return text;
}
