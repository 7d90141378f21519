/*
 * Reads nine tab-separated tables and joins them on occupation codes into one record per BLS
 * occupation. ReadFolder first loads the lookup tables into maps keyed by O*NET or BLS code, then
 * walks the projections rows, picking one O*NET code for each and filling gaps from the other
 * codes of the same occupation. TsvTable does the parsing and pushes its faults onto an error list
 * that all the tables share. The join starts only when that list is empty, and a fault found
 * during it discards the result, so callers get either joined occupations or only errors.
 */
#include "tools/OnetTables.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace {

const char kCrosswalk[] = "bls_onet_ooh_crosswalk.tsv";
const char kProjections[] = "bls_projections_2024_34.tsv";
const char kSelfEmployed[] = "bls_self_employed.tsv";
const char kSelfEmployed2019[] = "bls_self_employed_2019.tsv";
const char kOccupations[] = "onet_occupations.tsv";
const char kInterests[] = "onet_interests.tsv";
const char kStyles[] = "onet_work_styles.tsv";
const char kActivities[] = "onet_work_activities.tsv";
const char kContext[] = "onet_work_context.tsv";

// The work-context columns, in OnetContext order.
const char* const kContextColumns[ONET_CONTEXT_COUNT] = {
    "degree_of_automation_context",
    "importance_of_being_exact_or_accurate_context",
    "importance_of_repeating_same_tasks_context",
    "structured_versus_unstructured_work_context",
};

// Interest elements 1.B.1.a..f are the RIASEC scores, g..i the three high
// points.
const char kInterestElement[] = "1.B.1.";

// One table: its header and rows, every row as long as the header. Faults
// go to the shared error list as "FILE:LINE: reason".
class TsvTable {
public:
    // Loads and splits the whole file at once. A row of the wrong length is reported and skipped
    // and reading goes on, so one run lists every such row; the table still counts as failed
    // afterwards. The errors list is held by reference and must outlive the table.
    TsvTable(const std::string& folder, const char* name, std::vector<std::string>& errors)
        : m_name(name), m_errors(errors)
    {
        const std::string path = folder + "/" + name;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            errors.push_back(path + ": cannot open the table");
            m_bFailed = true;
            return;
        }
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) {
            errors.push_back(path + ": cannot read the table");
            m_bFailed = true;
            return;
        }
        std::size_t start = 0;
        int line = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            std::string_view row(text.data() + start, end - start);
            start = end + 1;
            ++line;
            if (!row.empty() && row.back() == '\r')
                row.remove_suffix(1);
            // A UTF-8 byte order mark would otherwise become part of the first column's name, and
            // Column would not find it.
            if (line == 1 && row.substr(0, 3) == "\xEF\xBB\xBF")
                row.remove_prefix(3);
            // Blank lines are skipped but still counted, so row indexes and file lines drift
            // apart; m_lines keeps the link.
            if (row.empty())
                continue;
            std::vector<std::string> fields;
            // Splits on every tab and keeps empty fields: "a", tab, tab, "b" gives three fields,
            // and a trailing tab adds an empty last one. The final field has no tab after it, so
            // the loop tests for the end only after storing.
            for (;;) {
                const std::size_t tab = row.find('\t');
                fields.emplace_back(row.substr(0, tab));
                if (tab == std::string_view::npos)
                    break;
                row.remove_prefix(tab + 1);
            }
            if (m_header.empty()) {
                m_header = std::move(fields);
                continue;
            }
            if (fields.size() != m_header.size()) {
                Fault(line, std::to_string(fields.size()) + " fields where the header has " +
                                std::to_string(m_header.size()));
                continue;
            }
            m_rows.push_back(std::move(fields));
            m_lines.push_back(line);
        }
        if (m_header.empty()) {
            Fault(1, "the table has no header row");
            m_bFailed = true;
        }
    }

    // Once the table has failed, a column index may be -1, so callers must rule out a failure
    // after their Column calls and before they touch a field.
    bool Failed() const { return m_bFailed; }
    std::size_t Size() const { return m_rows.size(); }
    const std::string& Field(std::size_t row, int column) const
    {
        return m_rows[row][static_cast<std::size_t>(column)];
    }

    // The index of a column; a missing column fails the table.
    int Column(const char* name)
    {
        for (std::size_t i = 0; i < m_header.size(); ++i)
            if (m_header[i] == name)
                return static_cast<int>(i);
        if (!m_header.empty())
            Fault(1, std::string("the header lacks the column '") + name + "'");
        m_bFailed = true;
        return -1;
    }

    // Takes an index into the stored rows and turns it into the file line; the private overload
    // takes the file line itself.
    void Fault(std::size_t row, int column, const std::string& reason)
    {
        Fault(m_lines[row], "column '" + m_header[static_cast<std::size_t>(column)] + "': " + reason);
    }

    // A number; an empty field is NaN (not available).
    double Number(std::size_t row, int column)
    {
        const std::string& field = Field(row, column);
        if (field.empty())
            return NAN;
        double value = 0;
        // from_chars ignores the locale, and in fixed format it takes no exponent. It may stop
        // early, so the end pointer must reach the end of the field: "1,234" stops after the 1 and
        // is a fault. Words such as "inf" do parse, hence the finite test.
        const auto [end, ec] =
            std::from_chars(field.data(), field.data() + field.size(), value, std::chars_format::fixed);
        if (ec != std::errc() || end != field.data() + field.size() || !std::isfinite(value)) {
            Fault(row, column, "'" + field + "' is not a number");
            return NAN;
        }
        return value;
    }

    // A small code number; empty is 0.
    int Code(std::size_t row, int column)
    {
        const double value = Number(row, column);
        // Empty and unparsable fields both arrive as NaN; Number has already reported the latter,
        // so 0 is returned without a second fault.
        if (std::isnan(value))
            return 0;
        // Accepts 3 or 3.0 as 3, while 2.5, -1 and 100 are faults.
        if (value != std::floor(value) || value < 0 || value > 99) {
            Fault(row, column, "'" + Field(row, column) + "' is not a code number");
            return 0;
        }
        return static_cast<int>(value);
    }

private:
    void Fault(int line, const std::string& reason)
    {
        m_errors.push_back(m_name + ":" + std::to_string(line) + ": " + reason);
        m_bFailed = true;
    }

    std::string m_name;
    std::vector<std::string>& m_errors;
    std::vector<std::string> m_header;
    std::vector<std::vector<std::string>> m_rows;
    std::vector<int> m_lines;
    bool m_bFailed = false;
};

// Gathered over several table rows, one value from each. The bits in scoresGiven tell a missing
// score from a stored 0, and a code qualifies only when they equal kAllRiasec.
struct Interests {
    std::array<double, ONET_RIASEC_COUNT> scores{};
    std::array<int, ONET_CODE_LETTERS> highPoints{};
    int scoresGiven = 0;   // bit per RIASEC element
};

struct Styles {
    std::array<double, ONET_STYLE_COUNT> importance{};
    int given = 0;   // bit per style
};

// The six low bits set, 63; kAllStyles is likewise 65535 for sixteen styles.
constexpr int kAllRiasec = (1 << ONET_RIASEC_COUNT) - 1;
constexpr int kAllStyles = (1 << ONET_STYLE_COUNT) - 1;

// Percent self-employed by BLS code, from the line items of one edition.
std::map<std::string, double> ReadSelfEmployed(const std::string& folder, const char* name, const char* codeColumn,
                                               const char* percentColumn, std::vector<std::string>& errors)
{
    std::map<std::string, double> percent;
    TsvTable table(folder, name, errors);
    const int code = table.Column(codeColumn);
    const int type = table.Column("Occupation type");
    const int value = table.Column(percentColumn);
    if (table.Failed())
        return percent;
    for (std::size_t r = 0; r < table.Size(); ++r) {
        if (table.Field(r, type) != "Line item")
            continue;
        const double p = table.Number(r, value);
        // An empty percentage leaves the code out of the map, so the lookup in ReadFolder can fall
        // through to the older edition.
        if (!std::isnan(p))
            percent[table.Field(r, code)] = p;
    }
    return percent;
}

}   // namespace

// ReadFolder uses the position of a name here as its index into the importance array, so the order
// must stay that of OnetStyle. The spelling must match the table exactly, since an unknown name is
// a fault.
const char* const OnetTables::kStyleNames[ONET_STYLE_COUNT] = {
    "Achievement/Effort",  "Adaptability/Flexibility",
    "Analytical Thinking", "Attention to Detail",
    "Concern for Others",  "Cooperation",
    "Dependability",       "Independence",
    "Initiative",          "Innovation",
    "Integrity",           "Leadership",
    "Persistence",         "Self-Control",
    "Social Orientation",  "Stress Tolerance",
};

const std::vector<std::string>& OnetTables::FileNames()
{
    static const std::vector<std::string> names = {
        kCrosswalk, kProjections, kSelfEmployed, kSelfEmployed2019, kOccupations,
        kInterests, kStyles,      kActivities,   kContext,
    };
    return names;
}

// The lookup tables are each read in a block or helper of their own, so the text of one is freed
// before the next is opened. Loading carries on after a failed table, which lets one call report
// faults from several. Earlier results are cleared first, so the object can be reused for another
// folder.
bool OnetTables::ReadFolder(const std::string& folder)
{
    m_occupations.clear();
    m_leftOut.clear();
    m_errors.clear();

    // The crosswalk: the O*NET codes of each BLS occupation, in its order,
    // and the handbook page of each O*NET code.
    std::map<std::string, std::vector<std::string>> onetCodesOf;
    std::map<std::string, std::string> pageOf;
    {
        TsvTable table(folder, kCrosswalk, m_errors);
        const int onet = table.Column("O*NET-SOC Code");
        const int bls = table.Column("NEM Code");
        const int page = table.Column("OOH Profile Website");
        if (!table.Failed()) {
            for (std::size_t r = 0; r < table.Size(); ++r) {
                onetCodesOf[table.Field(r, bls)].push_back(table.Field(r, onet));
                pageOf[table.Field(r, onet)] = table.Field(r, page);
            }
        }
    }

    std::map<std::string, std::pair<std::string, std::string>> textsOf;   // title, description
    {
        TsvTable table(folder, kOccupations, m_errors);
        const int code = table.Column("O*NET-SOC Code");
        const int title = table.Column("Title");
        const int description = table.Column("Description");
        if (!table.Failed())
            for (std::size_t r = 0; r < table.Size(); ++r)
                textsOf[table.Field(r, code)] = {table.Field(r, title), table.Field(r, description)};
    }

    std::map<std::string, Interests> interestsOf;
    {
        TsvTable table(folder, kInterests, m_errors);
        const int code = table.Column("O*NET-SOC Code");
        const int element = table.Column("Interests Element ID");
        const int scale = table.Column("Scale ID");
        const int value = table.Column("Data Value");
        if (!table.Failed()) {
            for (std::size_t r = 0; r < table.Size(); ++r) {
                const std::string& id = table.Field(r, element);
                // sizeof counts the terminating NUL, so it is 7 here: the six characters of the
                // prefix plus one letter. "1.B.1.a" passes, while "1.B.1" and "1.B.1.ab" are
                // skipped.
                if (id.size() != sizeof kInterestElement ||
                    id.compare(0, sizeof kInterestElement - 1, kInterestElement) != 0)
                    continue;
                // For "1.B.1.h" the letter is 7, which on the IH scale lands in highPoints[1];
                // "1.B.1.c" on the OI scale is 2 and sets bit 2. Other pairings of letter and
                // scale are ignored.
                const int letter = id.back() - 'a';   // a..f scores, g..i high points
                const double v = table.Number(r, value);
                if (std::isnan(v))
                    continue;
                Interests& interests = interestsOf[table.Field(r, code)];
                if (table.Field(r, scale) == "OI" && letter >= 0 && letter < ONET_RIASEC_COUNT) {
                    interests.scores[static_cast<std::size_t>(letter)] = v;
                    interests.scoresGiven |= 1 << letter;
                } else if (table.Field(r, scale) == "IH" && letter >= ONET_RIASEC_COUNT &&
                           letter < ONET_RIASEC_COUNT + ONET_CODE_LETTERS) {
                    const int point = static_cast<int>(std::lround(v));
                    // Comparing the rounded value with the original rejects fractions: 2.5 rounds
                    // to 3 and fails, while 4.0 passes as 4.
                    if (point < 0 || point > ONET_RIASEC_COUNT || point != v)
                        table.Fault(r, value, "'" + table.Field(r, value) + "' is not a high point 0..6");
                    else
                        interests.highPoints[static_cast<std::size_t>(letter - ONET_RIASEC_COUNT)] = point;
                }
            }
        }
    }

    std::map<std::string, Styles> stylesOf;
    {
        TsvTable table(folder, kStyles, m_errors);
        const int code = table.Column("onetsoc_code");
        const int importance = table.Column("Importance");
        const int style = table.Column("Work Style");
        if (!table.Failed()) {
            for (std::size_t r = 0; r < table.Size(); ++r) {
                int s = 0;
                while (s < ONET_STYLE_COUNT && table.Field(r, style) != kStyleNames[s])
                    ++s;
                if (s == ONET_STYLE_COUNT) {
                    table.Fault(r, style, "'" + table.Field(r, style) + "' is not a work style");
                    continue;
                }
                const double v = table.Number(r, importance);
                if (std::isnan(v))
                    continue;
                Styles& styles = stylesOf[table.Field(r, code)];
                styles.importance[static_cast<std::size_t>(s)] = v;
                styles.given |= 1 << s;
            }
        }
    }

    std::map<std::string, std::vector<OnetActivity>> activitiesOf;
    {
        TsvTable table(folder, kActivities, m_errors);
        const int code = table.Column("onetsoc_code");
        const int statement = table.Column("Detailed Work Activities");
        const int id = table.Column("dwa_element_id");
        if (!table.Failed())
            for (std::size_t r = 0; r < table.Size(); ++r)
                activitiesOf[table.Field(r, code)].push_back({table.Field(r, id), table.Field(r, statement)});
    }

    std::map<std::string, std::array<double, ONET_CONTEXT_COUNT>> contextOf;
    {
        TsvTable table(folder, kContext, m_errors);
        const int code = table.Column("onetsoc_code");
        int columns[ONET_CONTEXT_COUNT];
        for (int c = 0; c < ONET_CONTEXT_COUNT; ++c)
            columns[c] = table.Column(kContextColumns[c]);
        if (!table.Failed()) {
            for (std::size_t r = 0; r < table.Size(); ++r) {
                std::array<double, ONET_CONTEXT_COUNT> items{};
                bool complete = true;
                for (int c = 0; c < ONET_CONTEXT_COUNT; ++c) {
                    items[static_cast<std::size_t>(c)] = table.Number(r, columns[c]);
                    complete = complete && !std::isnan(items[static_cast<std::size_t>(c)]);
                }
                // A row with even one empty item is dropped whole. The code then looks absent, so
                // the join falls back to the other codes, and no NaN gets into an average.
                if (complete)
                    contextOf[table.Field(r, code)] = items;
            }
        }
    }

    const std::map<std::string, double> selfEmployed2022 = ReadSelfEmployed(
        folder, kSelfEmployed, "2022 National Employment Matrix code", "Percent self employed, 2022", m_errors);
    const std::map<std::string, double> selfEmployed2019 = ReadSelfEmployed(
        folder, kSelfEmployed2019, "2019 National Employment Matrix code", "Percent self employed, 2019", m_errors);

    // Opened last and kept alive through the join, because its rows drive the loop and its Fault
    // method reports bad values found there.
    TsvTable table(folder, kProjections, m_errors);
    const int title = table.Column("Occupation Title");
    const int code = table.Column("Occupation Code");
    const int employment = table.Column("Employment 2024");
    const int change = table.Column("Employment Change, 2024-2034");
    const int percent = table.Column("Employment Percent Change, 2024-2034");
    const int openings = table.Column("Occupational Openings, 2024-2034 Annual Average");
    const int wage = table.Column("Median Annual Wage 2024");
    const int education = table.Column("Education Code");
    const int experience = table.Column("Workex Code");
    const int training = table.Column("trCode");
    // Each way a table can fail also adds an error, so an empty list proves that the column
    // indexes above are valid and that no lookup table failed to load.
    if (!m_errors.empty())
        return false;

    for (std::size_t r = 0; r < table.Size(); ++r) {
        OnetOccupation o;
        o.blsCode = table.Field(r, code);
        o.blsTitle = table.Field(r, title);
        // A BLS code the crosswalk lacks gets an empty list here; nothing is then chosen and the
        // occupation goes to m_leftOut.
        const std::vector<std::string>& codes = onetCodesOf[o.blsCode];
        const std::string* chosen = nullptr;
        for (const std::string& c : codes) {
            const auto it = interestsOf.find(c);
            // A candidate needs all six interest scores and a row in the occupations table, which
            // supplies the title and description.
            if (it == interestsOf.end() || it->second.scoresGiven != kAllRiasec || !textsOf.count(c))
                continue;
            const bool primary = c.size() > 3 && c.compare(c.size() - 3, 3, ".00") == 0;
            // The first candidate is taken provisionally and gives way only to a ".00" code. With
            // X.02, X.01 and X.00 listed in that order and all usable, X.02 is chosen, X.01 leaves
            // it alone, and X.00 replaces it and ends the search.
            if (!chosen || (primary && !(chosen->compare(chosen->size() - 3, 3, ".00") == 0)))
                chosen = &c;
            if (primary)
                break;
        }
        if (!chosen) {
            m_leftOut.push_back(o.blsCode + " " + o.blsTitle);
            continue;
        }
        o.onetCode = *chosen;
        o.title = textsOf[o.onetCode].first;
        o.description = textsOf[o.onetCode].second;
        const Interests& interests = interestsOf[o.onetCode];
        o.riasec = interests.scores;
        o.highPoints = interests.highPoints;

        // The handbook covers BLS occupations, so any of the occupation's
        // O*NET codes may carry its page.
        o.oohUrl = pageOf[o.onetCode];
        // The address stops changing at the first non-empty one, so the chosen code's own page
        // wins and crosswalk order settles the rest.
        for (const std::string& c : codes)
            if (o.oohUrl.empty())
                o.oohUrl = pageOf[c];

        // Own data first; else the average (or, for activities, the union)
        // of the other O*NET codes of the same BLS occupation.
        std::vector<const std::string*> others;
        for (const std::string& c : codes)
            if (c != o.onetCode)
                others.push_back(&c);
        const auto styles = stylesOf.find(o.onetCode);
        // An incomplete set of own styles is not topped up style by style; it is set aside for the
        // average of the other codes' complete sets.
        if (styles != stylesOf.end() && styles->second.given == kAllStyles) {
            o.styles = styles->second.importance;
            o.stylesSource = OnetSource::Own;
        } else {
            int n = 0;
            for (const std::string* c : others) {
                const auto s = stylesOf.find(*c);
                if (s == stylesOf.end() || s->second.given != kAllStyles)
                    continue;
                // The sums start from the zeros of a new OnetOccupation, and n counts just the
                // codes that had data: 60 and 80, with a third code missing, give 140 / 2 = 70.
                for (int i = 0; i < ONET_STYLE_COUNT; ++i)
                    o.styles[static_cast<std::size_t>(i)] += s->second.importance[static_cast<std::size_t>(i)];
                ++n;
            }
            // With no contributor the source stays None and the values stay zero, so readers must
            // check the source before using them.
            if (n > 0) {
                for (double& v : o.styles)
                    v /= n;
                o.stylesSource = OnetSource::Sibling;
            }
        }
        const auto activities = activitiesOf.find(o.onetCode);
        if (activities != activitiesOf.end()) {
            o.activities = activities->second;
            o.activitiesSource = OnetSource::Own;
        } else {
            // Merges the other codes' lists in crosswalk order, keeping the first statement met
            // for each activity id.
            std::set<std::string> seen;
            for (const std::string* c : others) {
                const auto a = activitiesOf.find(*c);
                if (a == activitiesOf.end())
                    continue;
                for (const OnetActivity& activity : a->second)
                    if (seen.insert(activity.id).second)
                        o.activities.push_back(activity);
            }
            if (!o.activities.empty())
                o.activitiesSource = OnetSource::Sibling;
        }
        const auto context = contextOf.find(o.onetCode);
        if (context != contextOf.end()) {
            o.context = context->second;
            o.contextSource = OnetSource::Own;
        } else {
            // The same averaging as for the styles; contextOf holds complete rows only, so no
            // completeness test is needed.
            int n = 0;
            for (const std::string* c : others) {
                const auto x = contextOf.find(*c);
                if (x == contextOf.end())
                    continue;
                for (int i = 0; i < ONET_CONTEXT_COUNT; ++i)
                    o.context[static_cast<std::size_t>(i)] += x->second[static_cast<std::size_t>(i)];
                ++n;
            }
            if (n > 0) {
                for (double& v : o.context)
                    v /= n;
                o.contextSource = OnetSource::Sibling;
            }
        }

        o.employment = table.Number(r, employment);
        o.employmentChange = table.Number(r, change);
        o.percentChange = table.Number(r, percent);
        o.openings = table.Number(r, openings);
        std::string wageText = table.Field(r, wage);
        // The prefix must go before parsing, since from_chars would fail at the ">". A field of
        // ">=200000" sets the flag and stores 200000, so the figure is then a lower bound.
        if (wageText.compare(0, 2, ">=") == 0) {
            o.wageTopCoded = true;
            wageText.erase(0, 2);
        }
        if (!wageText.empty()) {
            const auto [end, ec] = std::from_chars(wageText.data(), wageText.data() + wageText.size(), o.medianWage,
                                                   std::chars_format::fixed);
            if (ec != std::errc() || end != wageText.data() + wageText.size())
                table.Fault(r, wage, "'" + table.Field(r, wage) + "' is not a wage");
        }
        o.educationCode = table.Code(r, education);
        o.experienceCode = table.Code(r, experience);
        o.trainingCode = table.Code(r, training);
        // The 2022 figure wins when both editions have the code; with neither, the percentage
        // stays NaN and the year 0.
        if (const auto p = selfEmployed2022.find(o.blsCode); p != selfEmployed2022.end()) {
            o.selfEmployedPercent = p->second;
            o.selfEmployedYear = 2022;
        } else if (const auto q = selfEmployed2019.find(o.blsCode); q != selfEmployed2019.end()) {
            o.selfEmployedPercent = q->second;
            o.selfEmployedYear = 2019;
        }
        m_occupations.push_back(std::move(o));
    }
    // Catches tables that parse without faults but share no usable codes, which would otherwise
    // return true with no occupations.
    if (m_errors.empty() && m_occupations.empty())
        m_errors.push_back(std::string(kProjections) + ": no BLS occupation has O*NET interest scores");
    // Faults raised inside the join surface only here. Everything joined so far is dropped,
    // leaving the error list as the one result.
    if (!m_errors.empty()) {
        m_occupations.clear();
        m_leftOut.clear();
        return false;
    }
    return true;
}
