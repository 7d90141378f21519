/*
 * Checks the attribute tables, the lookups and pop-up texts built on them, and the list box
 * filling against expected values written out by hand. Most table tests walk a table row by row
 * until the row whose name is null, so that end row bounds their loops. The lookup tests wrap a
 * table in a CAttrTable, and a pop-up buffer obtained that way belongs to the test, which frees it
 * through Take or directly. List tests draw into an in-memory list box and compare its lines,
 * usually after planting a stale line to prove that filling clears first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/ListBoxTarget.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"
#include "vocabulary/CareerCategory.h"
#include "vocabulary/RatingList.h"

namespace {

// A list box that is a plain vector of lines.
class VectorListBox : public IListBoxTarget {
public:
    void ResetContent() override { lines.clear(); }
    int AddString(const char* text) override
    {
        lines.emplace_back(text);
        return static_cast<int>(lines.size()) - 1;
    }
    // Positions outside 0 to size - 1 append instead of failing, so -1 and an index equal to the
    // line count both add at the end. With two lines, index 2 appends and returns 2, while index 0
    // shifts both lines down and returns 0.
    int InsertString(int index, const char* text) override
    {
        if (index < 0 || index >= static_cast<int>(lines.size()))
            return AddString(text);
        lines.insert(lines.begin() + index, text);
        return index;
    }
    int GetCount() const override { return static_cast<int>(lines.size()); }
    // The index is not checked, so it must lie between 0 and GetCount() - 1.
    CString GetText(int index) const override { return CString(lines[static_cast<std::size_t>(index)]); }

    std::vector<std::string> lines;
};

using NameId = std::pair<std::string, int>;

// Pairs a table under test with the rows it must hold. The label only names the table in failure
// messages; the table pointer also tells which table it is, because tests compare it with the
// globals by address.
struct TableInfo {
    const char* label;
    const AttrEntry* table;
    std::vector<NameId> rows;   // names and ids as published, in table order
};

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Row order matters, since the vectors are compared element by element with the tables.
const std::vector<TableInfo>& Tables()
{
    static const std::vector<TableInfo> tables = {
        {"interests",
         g_InterestTable,
         {{"Arts", 81},
          {"Business", 87},
          {"Finance", 82},
          {"General Interest", 88},
          {"Health and Medicine", 89},
          {"Plants and Animals", 85},
          {"Government and Politics", 84},
          {"Science", 83},
          {"Social Behavior", 86},
          {"Technology", 90}}},
        {"activities",
         g_ActivityTable,
         {{"abstract thinking", 13},
          {"analyzing", 16},
          {"concentrating", 17},
          {"coordinating/planning", 24},
          {"making decisions", 20},
          {"attention to details", 14},
          {"using equipment", 25},
          {"gaining trust/confidence", 27},
          {"helping others", 18},
          {"instructing/teaching", 19},
          {"leading others", 21},
          {"active listening", 15},
          {"motivating others", 22},
          {"negotiating", 23},
          {"persuading others", 26},
          {"problem solving", 29},
          {"spatial visualization", 45},
          {"quick thinking", 30}}},
        {"traits",
         g_TraitTable,
         {{"assertive/aggressive", 40},
          {"good at communicating", 52},
          {"self-confident", 43},
          {"creative", 31},
          {"intellectually curious", 35},
          {"driven/ambitious", 47},
          {"self-motivated", 48},
          {"manually dexterous", 41},
          {"open-minded", 37},
          {"organized", 32},
          {"patient/persevering", 33},
          {"good with people", 44},
          {"tolerant of rejection", 36},
          {"sensitive to others", 42},
          {"aware of trends", 38},
          {"good at math", 46},
          {"talented artistically", 49},
          {"talented at performing", 51},
          {"good at writing", 53}}},
        {"contexts",
         g_ContextTable,
         {{"allows independence", 62},
          {"allows self-expression", 57},
          {"involves routine", 58},
          {"socially interactive", 60},
          {"competitive", 39},
          {"emotionally charged", 59},
          {"has strict ethical code", 28},
          {"outdoors", 72},
          {"with young people", 55},
          {"with disabled people", 56},
          {"with animals", 61}}},
        {"styles",
         g_StyleTable,
         {{"Extraversion", 63},
          {"Introversion", 64},
          {"Sensing", 65},
          {"iNtuition", 66},
          {"Thinking", 67},
          {"Feeling", 68},
          {"Judgment", 69},
          {"Perception", 70}}},
        {"types",
         g_TypeTable,
         {{"Realistic", 91},
          {"Investigative", 92},
          {"Artistic", 93},
          {"Social", 94},
          {"Enterprising", 95},
          {"Conventional", 96}}},
    };
    return tables;
}

// Compares addresses, so the argument must point at a table's first row; a pointer moved on to a
// later row of g_StyleTable would count as plain.
bool IsPlainTable(const AttrEntry* table) { return table != g_StyleTable && table != g_TypeTable; }

// Counts occurrences that do not overlap, because each search resumes after the last hit. The part
// must not be empty: the search position would then never advance and the loop would not end.
int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// Keeps empty parts, so a text with n bars gives n + 1 parts: "a||b" gives "a", "" and "b", and an
// empty text gives one empty part. This lets a missing section show up as an empty part instead of
// shifting the others.
std::vector<std::string> SplitBars(const std::string& text)
{
    std::vector<std::string> parts(1);
    for (char ch : text) {
        if (ch == '|')
            parts.emplace_back();
        else
            parts.back() += ch;
    }
    return parts;
}

// The space at the end closes the \fs22 control word, so the text that follows is not read as part
// of it. The outer group opened here is closed by the brace in kPlainTail.
const std::string kPlainHead =
    R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f1\fnil\fcharset2 Symbol;}{\f4\fswiss\fprq2 MS Sans Serif;}})"
    R"(\deflang1033\pard\plain\f4\fs22 )";
const std::string kPlainTail = R"(\par })";

// Takes over the buffer a CAttrTable hands out.
std::string Take(char* rtf)
{
    // The text is copied before the buffer is freed. A null pointer becomes an empty string, so a
    // missing result fails the caller's comparison instead of crashing it.
    std::string text = rtf ? rtf : "";
    delete[] rtf;
    return text;
}

// --- The tables -----------------------------------------------------------

TEST(AttrTablesTest, EveryTableHoldsItsPublishedRowsAndEndsWithTheEndRow)
{
    for (const TableInfo& info : Tables()) {
        SCOPED_TRACE(info.label);
        std::vector<NameId> rows;
        // Declared outside the loop because the checks after it inspect the row where the walk
        // stopped, which has to be the end row.
        const AttrEntry* row = info.table;
        for (; row->name; ++row) {
            rows.emplace_back(row->name, row->id);
            EXPECT_NE(row->description, nullptr) << row->name;
        }
        EXPECT_EQ(rows, info.rows);
        EXPECT_EQ(row->id, ATTR_END);
        EXPECT_EQ(row->description, nullptr);
    }
}

TEST(AttrTablesTest, IdsAreUniqueAcrossTablesAndInTheAllowedRanges)
{
    // Ids 13 to 96 make 84 numbers. Twelve of them are listed here as unused, which leaves 72,
    // exactly the rows of the six tables (10 + 18 + 19 + 11 + 8 + 6). A new row therefore has to
    // take an id off this list or widen the range.
    const std::set<int> unused = {34, 50, 54, 71, 73, 74, 75, 76, 77, 78, 79, 80, ATTR_NONE, ATTR_END};
    std::map<int, std::string> owner;
    for (const TableInfo& info : Tables()) {
        for (const AttrEntry* row = info.table; row->name; ++row) {
            SCOPED_TRACE(std::string(info.label) + ": " + row->name);
            EXPECT_GE(row->id, 13);
            EXPECT_LE(row->id, 96);
            EXPECT_EQ(unused.count(row->id), 0u);
            // emplace leaves an existing entry alone, so on a duplicate id the iterator points at
            // the table that claimed it first, and the message can name that table.
            const auto [it, fresh] = owner.emplace(row->id, info.label);
            EXPECT_TRUE(fresh) << "id " << row->id << " also in " << it->second;
        }
    }
}

TEST(AttrTablesTest, NamesFitAListLineWithEllipsis)
{
    for (const TableInfo& info : Tables())
        for (const AttrEntry* row = info.table; row->name; ++row)
            EXPECT_LE(std::strlen(row->name), 36u) << row->name;
}

TEST(AttrTablesTest, PlainDescriptionsAreShortTextWithoutMarkup)
{
    for (const TableInfo& info : Tables()) {
        // Styles carry RTF markup and types carry bars, so the rules below would reject both.
        if (!IsPlainTable(info.table))
            continue;
        for (const AttrEntry* row = info.table; row->name; ++row) {
            SCOPED_TRACE(row->name);
            const std::string text = row->description;
            EXPECT_FALSE(text.empty());
            EXPECT_LE(text.size(), 247u);
            // The plain template inserts descriptions verbatim, where a brace or backslash would
            // act as RTF. The bar is the separator of the type rows and has no place in plain
            // text.
            EXPECT_EQ(text.find_first_of("{}\\|"), std::string::npos);
        }
    }
    EXPECT_STREQ(g_InterestTable[9].description,
                 "Interests related to technology including engineering, electronics, computers, and mechanics.");
}

TEST(AttrTablesTest, StyleDescriptionsAreBoldNounSentenceAndFourBullets)
{
    const std::string tendTo = R"(\par \par They tend to:\par)";
    const std::string bulletPara = R"(\pard\li180\fi-180{\*\pn\pnlvlblt\pnf1\pnindent180{\pntxtb\'b7}}\plain\f4\fs22 )";
    const std::string bullet = R"({\pntext\f1\'b7\tab})";
    for (const AttrEntry* row = g_StyleTable; row->name; ++row) {
        SCOPED_TRACE(row->name);
        const std::string text = row->description;
        EXPECT_GE(text.size(), 379u);
        EXPECT_LE(text.size(), 488u);
        // Searching backwards from position 0 can only match at the very start, so a result of 0
        // means "starts with". The same idiom is used for the bullets and the fixed openings
        // below.
        EXPECT_EQ(text.rfind(R"(\b )", 0), 0u);
        EXPECT_NE(text.find(R"( \plain\f4\fs22 )"), std::string::npos);

        // The sentence, then the heading, then the bullet paragraph whose
        // four items are separated by paragraph marks.
        const std::size_t heading = text.find(tendTo);
        // Fatal on purpose: the offsets below are computed from this position and mean nothing
        // when the heading is absent.
        ASSERT_NE(heading, std::string::npos);
        EXPECT_EQ(text.compare(heading + tendTo.size(), bulletPara.size(), bulletPara), 0);
        const std::string items = text.substr(heading + tendTo.size() + bulletPara.size());
        // These four checks work together. There are four bullets, the first opens the list, three
        // paragraph marks stand directly before a bullet, and there are three marks in total, so
        // none is left over at the end. The count for \par would also pick up a \pard, which rules
        // out a paragraph reset among the items.
        EXPECT_EQ(Count(items, bullet), 4);
        EXPECT_EQ(items.rfind(bullet, 0), 0u);
        EXPECT_EQ(Count(items, R"(\par)" + bullet), 3);
        EXPECT_EQ(Count(items, R"(\par)"), 3);

        // Groups balance, so the fragment can sit inside the template.
        int depth = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Escaped braces and backslashes are text, not groups, so both characters are passed
            // over. In \\{ the first two characters form a literal backslash and the brace still
            // opens a group; without the skip, the second backslash would seem to escape it.
            if (text[i] == '\\' && i + 1 < text.size() &&
                (text[i + 1] == '{' || text[i + 1] == '}' || text[i + 1] == '\\')) {
                ++i;
            } else if (text[i] == '{') {
                ++depth;
            } else if (text[i] == '}') {
                // Checked at every closing brace, because "}{" would also end at depth 0 although
                // it closes a group that was never opened.
                EXPECT_GE(--depth, 0);
            }
        }
        EXPECT_EQ(depth, 0);
    }
    EXPECT_EQ(std::string(g_StyleTable[0].description).rfind(R"(\b Extr\ul a\ulnone verts \plain\f4\fs22 )", 0), 0u);
    EXPECT_EQ(std::string(g_StyleTable[1].description).rfind(R"(\b Introverts \plain\f4\fs22 )", 0), 0u);
}

TEST(AttrTablesTest, TypeDescriptionsHaveFiveBarSeparatedParts)
{
    for (const AttrEntry* row = g_TypeTable; row->name; ++row) {
        SCOPED_TRACE(row->name);
        const std::vector<std::string> parts = SplitBars(row->description);
        // Must hold before the parts are indexed, so a wrong count ends the test here.
        ASSERT_EQ(parts.size(), 5u);
        EXPECT_EQ(parts[0], std::string(row->name) + " Type");
        for (const std::string& part : parts)
            EXPECT_FALSE(part.empty());
        EXPECT_NE(parts[1].back(), '.');   // the layout adds the full stop
        // The bars have to be the only structure in a type row; the RTF codes come from the layout
        // that FormatTypeDescriptionRtf puts around the parts.
        EXPECT_EQ(std::string(row->description).find_first_of("{}\\"), std::string::npos);
    }
}

TEST(AttrTablesTest, StockColorsMatchTheirNamesAndForms)
{
    const struct {
        // Has to equal the entry's position in this list, which pins the numeric value of each
        // named constant as well as its colour.
        int index;
        int r, g, b;
        // Selects the expected form: PALETTERGB when true, plain RGB otherwise. The two differ in
        // the high byte even for equal colour parts.
        bool palette;
    } colors[] = {
        {SC_BLACK, 0, 0, 0, false},           {SC_DK_GRAY, 128, 128, 128, false},
        {SC_GRAY, 192, 192, 192, false},      {SC_WHITE, 255, 255, 255, false},
        {SC_OFFWHITE, 255, 251, 240, false},  {SC_LT_BLUE, 0, 255, 255, false},
        {SC_LT_YELLOW, 255, 255, 192, false}, {SC_WHITE_YELLOW, 255, 255, 225, false},
        {SC_YELLOW, 255, 255, 0, false},      {SC_LT_GREEN, 128, 192, 192, true},
        {SC_RED, 255, 0, 0, false},           {SC_GREEN, 0, 255, 0, false},
        {SC_DK_RED, 128, 0, 0, false},        {SC_BLUE, 0, 0, 255, false},
        {SC_PURPLE, 128, 0, 128, false},      {15, 0, 0, 128, false},
        {SC_ROSE, 255, 222, 214, true},       {SC_DK_TURQUOISE, 10, 191, 197, true},
        {SC_PAL_BROWN, 115, 57, 49, true},    {SC_PAL_PINK, 206, 123, 123, true},
        {SC_PAL_BLUE, 82, 99, 156, true},     {SC_PAL_RED, 173, 33, 24, true},
        {SC_PAL_YELLOW, 214, 206, 90, true},  {SC_PAL_GREEN, 0, 90, 99, true},
        {SC_PAL_ORANGE, 189, 123, 66, true},
    };
    // Equal sizes are required before the loop uses the same index for both arrays.
    ASSERT_EQ(std::size(colors), static_cast<std::size_t>(STOCK_COLOR_COUNT));
    for (std::size_t i = 0; i < std::size(colors); ++i) {
        SCOPED_TRACE("colour " + std::to_string(i));
        const auto& c = colors[i];
        EXPECT_EQ(c.index, static_cast<int>(i));
        EXPECT_EQ(g_StockColors[i], c.palette ? PALETTERGB(c.r, c.g, c.b) : RGB(c.r, c.g, c.b));
    }
    // Literal values check the byte order without the macros. Red is the lowest byte, so 255, 251,
    // 240 reads 0xF0FBFF, and the palette form of 128, 192, 192 adds 0x02 on top, giving
    // 0x02C0C080.
    EXPECT_EQ(g_StockColors[SC_GRAY], 0xC0C0C0u);
    EXPECT_EQ(g_StockColors[SC_OFFWHITE], 0xF0FBFFu);
    EXPECT_EQ(g_StockColors[SC_LT_GREEN], 0x02C0C080u);
}

// The category table's id lists are read with these tables.
TEST(AttrTablesTest, CareerCategoryIdsBelongToTheirTables)
{
    for (int i = 0; i < CAREER_CATEGORY_ROWS; ++i) {
        const CareerCategory& row = g_CareerCategories[i];
        // Ties each id list of a category to the one table its ids must come from. An id that
        // exists only in another table fails, because each lookup searches a single table.
        const std::pair<const int*, const AttrEntry*> idLists[] = {
            {row.activities, g_ActivityTable}, {row.traits, g_TraitTable}, {row.contexts, g_ContextTable}};
        for (const auto& [ids, table] : idLists) {
            CAttrTable lookup(table);
            // Only the end mark stops this walk, so each list must contain ATTR_END.
            for (const int* id = ids; *id != ATTR_END; ++id) {
                SCOPED_TRACE(std::string(row.name) + ": id " + std::to_string(*id));
                EXPECT_NE(lookup.NameFromId(*id), nullptr);
            }
        }
    }
}

// --- Lookups --------------------------------------------------------------

TEST(AttrTableTest, LookupsMissOnMarksUnknownNamesAndOtherCase)
{
    CAttrTable interests(g_InterestTable);
    EXPECT_EQ(interests.NameFromId(ATTR_NONE), nullptr);
    EXPECT_EQ(interests.NameFromId(ATTR_END), nullptr);
    EXPECT_EQ(interests.NameFromId(31), nullptr);   // a trait, not an interest
    EXPECT_STREQ(interests.NameFromId(86), "Social Behavior");

    EXPECT_EQ(interests.IdFromName("Arts"), 81);
    EXPECT_EQ(interests.IdFromName("arts"), ATTR_END);
    // IdFromName does not strip dots. Text taken from a list line has to lose its ellipsis first,
    // as GetDescriptionRtf does for its caller.
    EXPECT_EQ(interests.IdFromName("Arts..."), ATTR_END);
    EXPECT_EQ(interests.IdFromName("Knitting"), ATTR_END);
    EXPECT_EQ(interests.IdFromName(""), ATTR_END);
}

// --- Description pop-ups --------------------------------------------------

TEST(AttrTableTest, DescriptionOfANameWithEllipsisStripsTheCallersText)
{
    CAttrTable traits(g_TraitTable);
    // An array and not a pointer to a literal, because the call writes into the text to cut off
    // the dots.
    char name[] = "creative...";
    int height = -1;
    char* rtf = traits.GetDescriptionRtf(name, height);
    ASSERT_NE(rtf, nullptr);
    EXPECT_STREQ(name, "creative");
    // Compared while the buffer still exists; Take frees it two checks later.
    EXPECT_EQ(traits.GetRtf(), rtf);
    EXPECT_EQ(height, 202);
    EXPECT_EQ(Take(rtf), kPlainHead + g_TraitTable[3].description + kPlainTail);
}

TEST(AttrTableTest, DescriptionOfAnUnknownNameIsNullWithHeightZero)
{
    CAttrTable traits(g_TraitTable);
    // The capital C makes the lookup miss, since names match by exact case. The height starts at
    // 123 to show that a miss sets it to 0 and does not leave the caller's old value.
    char name[] = "Creative...";
    int height = 123;
    EXPECT_EQ(traits.GetDescriptionRtf(name, height), nullptr);
    EXPECT_EQ(height, 0);
    EXPECT_EQ(traits.GetRtf(), nullptr);
}

TEST(AttrTableTest, PopupHeightIsTallerForStylesAndTypes)
{
    for (const TableInfo& info : Tables()) {
        SCOPED_TRACE(info.label);
        const int want = info.table == g_StyleTable || info.table == g_TypeTable ? 302 : 202;
        CAttrTable lookup(info.table);
        for (const AttrEntry* row = info.table; row->name; ++row) {
            // A fresh copy for each row, because the call may modify the text it receives and the
            // table's own names must not be written to.
            std::string name = row->name;
            int height = 0;
            char* rtf = lookup.GetDescriptionRtf(name.data(), height);
            EXPECT_NE(rtf, nullptr) << row->name;
            EXPECT_EQ(height, want) << row->name;
            // Each call hands over a buffer of its own, so it is released before the next row is
            // looked up.
            delete[] rtf;
        }
    }
}

TEST(AttrTableTest, PlainTemplateWrapsTheTextVerbatim)
{
    CAttrTable contexts(g_ContextTable);
    int height = 0;
    // Percent signs and backslashes of the text are not format directives.
    const char* sample = R"(Work at 100% \b effort, {mostly} outdoors.)";
    // The whole document is spelled out here instead of using kPlainHead, which also verifies the
    // constants the other tests rely on.
    EXPECT_EQ(Take(contexts.FormatDescriptionRtf(sample, height)),
              R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f1\fnil\fcharset2 Symbol;}{\f4\fswiss\fprq2 MS Sans Serif;}})"
              R"(\deflang1033\pard\plain\f4\fs22 Work at 100% \b effort, {mostly} outdoors.\par })");
    EXPECT_EQ(height, 202);
    // Empty text still yields a complete document, just the head followed by the tail.
    EXPECT_EQ(Take(contexts.FormatDescriptionRtf("", height)), kPlainHead + kPlainTail);
}

TEST(AttrTableTest, StyleDescriptionUsesThePlainTemplate)
{
    CAttrTable styles(g_StyleTable);
    char name[] = "Introversion...";
    int height = 0;
    EXPECT_EQ(Take(styles.GetDescriptionRtf(name, height)), kPlainHead + g_StyleTable[1].description + kPlainTail);
    // Styles share the template of the plain tables but not their height, so the two choices are
    // independent of each other.
    EXPECT_EQ(height, 302);
}

TEST(AttrTableTest, TypeDescriptionIsLaidOutInHeadedSections)
{
    CAttrTable types(g_TypeTable);
    char name[] = "Realistic";
    int height = 0;
    // The five parts land in order: centred title, summary, values, preferred work and
    // environment. The full stop after the summary comes from the layout, as the table text has
    // none, and the last section ends with a space and a single \par instead of a blank line.
    EXPECT_EQ(
        Take(types.GetDescriptionRtf(name, height)),
        R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f4\fswiss\fprq2 MS Sans Serif;}}\deflang1033)"
        R"(\pard\qc\plain\f4\fs24\b Realistic Type\par \pard\plain\f4\fs22 \par )"
        R"(The rugged individualist is practical, stable, down-to-earth and straightforward.\par \par )"
        R"(\plain\f4\fs22\b Values:\par \plain\f4\fs22 common sense, tradition\par \par )"
        R"(\plain\f4\fs22\b Preferred Work:\par \plain\f4\fs22 performing hands-on productive activities working directly with things\par \par )"
        R"(\plain\f4\fs22\b Preferred Environment:\par \pard\plain\f4\fs22 alone, outdoors \par })");
    EXPECT_EQ(height, 302);

    // Plane Flight lays out a type row directly, over any table.
    CAttrTable interests(g_InterestTable);
    // Reset so that the 302 below must come from this call. An interests pop-up made by name gets
    // 202, so here the height follows the type layout and not the table.
    height = 0;
    const std::string direct = Take(interests.FormatTypeDescriptionRtf("A Type|Sum|V|W|E", height));
    EXPECT_NE(direct.find(R"(\b A Type\par )"), std::string::npos);
    EXPECT_NE(direct.find(R"(\par Sum.\par )"), std::string::npos);
    EXPECT_NE(direct.find(R"(\fs22 E \par })"), std::string::npos);
    EXPECT_EQ(height, 302);
}

// --- List boxes -----------------------------------------------------------

TEST(AttrTableTest, FillListBoxReplacesTheLinesWithEveryNameInTableOrder)
{
    VectorListBox box;
    box.AddString("stale");
    CAttrTable(g_StyleTable).FillListBox(box);
    EXPECT_EQ(box.lines, (std::vector<std::string>{"Extraversion", "Introversion", "Sensing", "iNtuition", "Thinking",
                                                   "Feeling", "Judgment", "Perception"}));
}

TEST(AttrTableTest, FillListBoxFromIdsKeepsTheIdOrderAndAddsEllipsis)
{
    // The ids are out of table order, as 48 comes before 31, so sorting by table would show. The
    // 43 behind ATTR_END must not appear.
    const int ids[] = {48, 31, 38, ATTR_END, 43};
    CAttrTable traits(g_TraitTable);
    VectorListBox box;
    box.AddString("stale");
    traits.FillListBoxFromIds(box, ids, TRUE);
    EXPECT_EQ(box.lines, (std::vector<std::string>{"self-motivated...", "creative...", "aware of trends..."}));
    traits.FillListBoxFromIds(box, ids, FALSE);
    EXPECT_EQ(box.lines, (std::vector<std::string>{"self-motivated", "creative", "aware of trends"}));
    // A list with only the end mark still clears the box.
    const int none[] = {ATTR_END};
    traits.FillListBoxFromIds(box, none, TRUE);
    EXPECT_TRUE(box.lines.empty());
}

class RatedListBoxTest : public ::testing::Test {
protected:
    // Runs one complete fill and returns a copy of the lines. The items are a by-value parameter
    // that lives until the return, so they outlast the drawing that uses them. A test may call
    // this repeatedly on the same box, since each fill has to remove the earlier lines along with
    // the stale one.
    std::vector<std::string> Fill(CRatingList& list, std::vector<RatingItem> items, BOOL all)
    {
        list.SetItems(items.data(), static_cast<int>(items.size()));
        box.AddString("stale");
        CAttrTable(g_InterestTable).FillRatedListBox(box, list, all);
        return box.lines;
    }

    VectorListBox box;
};

TEST_F(RatedListBoxTest, AllZeroListShowsNothingUnlessAllIsAsked)
{
    CRatingList list;
    const std::vector<RatingItem> zeros = {{81, 0}, {87, 0}, {82, 0}};
    // Items of weight 0 are left out when all is FALSE, so nothing remains here, not even the
    // stale line.
    EXPECT_TRUE(Fill(list, zeros, FALSE).empty());
    EXPECT_EQ(Fill(list, zeros, TRUE), (std::vector<std::string>{"  0\tArts", "  0\tBusiness", "  0\tFinance"}));
}

TEST_F(RatedListBoxTest, HighestWeightComesFirstAndEqualWeightsKeepListOrder)
{
    CRatingList list;
    // Ties follow the order of the items: Health and Medicine (89) comes before Government and
    // Politics (84) in the input, so it does among the +2 lines too.
    EXPECT_EQ(Fill(list, {{81, -2}, {87, 1}, {82, 0}, {88, -1}, {89, 2}, {85, 1}, {84, 2}, {83, -2}}, TRUE),
              (std::vector<std::string>{"+2\tHealth and Medicine", "+2\tGovernment and Politics", "+1\tBusiness",
                                        "+1\tPlants and Animals", "  0\tFinance", " -1\tGeneral Interest", " -2\tArts",
                                        " -2\tScience"}));
    // Without all, the neutral item drops out and the rest keep their places.
    EXPECT_EQ(Fill(list, {{82, 0}, {88, -1}, {81, -2}, {87, 1}}, FALSE),
              (std::vector<std::string>{"+1\tBusiness", " -1\tGeneral Interest", " -2\tArts"}));
}

TEST_F(RatedListBoxTest, LinesShowTheListsOwnWeightsNotTheGroups)
{
    // Plane Flight interests: +2 weighs 3 and -1 weighs +1.
    CInterestRatingList list;
    // Arts is rated -1 but weighs +1, so it stands above Science at 0; sorting by rating would
    // swap them. Technology, rated -2, weighs -1 and comes last.
    EXPECT_EQ(Fill(list, {{81, -1}, {87, 1}, {82, 2}, {90, -2}, {83, 0}}, TRUE),
              (std::vector<std::string>{"+3\tFinance", "+2\tBusiness", "+1\tArts", "  0\tScience", " -1\tTechnology"}));

    // Weights of more than one digit still order by number, not by text.
    CRatingList wide;
    // Changed before the fill, so the rating 2 of Finance shows as +10 and the rating -2 of
    // Business as -12.
    wide.m_nWeightPlus2 = 10;
    wide.m_nWeightMinus2 = -12;
    EXPECT_EQ(Fill(wide, {{81, 1}, {87, -2}, {82, 2}, {88, -1}}, TRUE),
              (std::vector<std::string>{"+10\tFinance", "+1\tArts", " -1\tGeneral Interest", " -12\tBusiness"}));
}

// --- Free functions -------------------------------------------------------

TEST(AttrTableTest, FormatWeightPadsForAlignment)
{
    const struct {
        int value;
        BOOL bSigned;
        const char* text;
    } cases[] = {
        {2, TRUE, "+2"},  {2, FALSE, "  2"}, {-2, TRUE, " -2"}, {-2, FALSE, " -2"},
        {0, TRUE, "  0"}, {0, FALSE, "  0"}, {15, TRUE, "+15"}, {-15, FALSE, " -15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + (c.bSigned ? " signed" : " unsigned"));
        EXPECT_STREQ(FormatWeight(c.value, c.bSigned), c.text);
    }
}

TEST(AttrTableTest, StripEllipsisCutsAtTheFirstDots)
{
    const struct {
        const char* text;
        const char* kept;
        int cut;   // -1: nothing cut
    } cases[] = {
        {"creative...", "creative", 8}, {"a...b...", "a", 1},           {"...", "", 0},
        {"Sales 87%", "Sales 87%", -1}, {"two..dots", "two..dots", -1}, {"", "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The cut writes a terminator into the text, so each case works on its own copy. The
        // string's size stays as it was, which is why the next check reads it through c_str().
        std::string text = c.text;
        char* cut = StripEllipsis(text.data());
        EXPECT_STREQ(text.c_str(), c.kept);
        EXPECT_EQ(cut, c.cut < 0 ? nullptr : text.data() + c.cut);
    }
}

}   // namespace
