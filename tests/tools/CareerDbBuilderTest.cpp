/*
 * Feeds tab-separated career tables to CareerTableReader and checks either the error lines it
 * reports or the careers that come out at the far end. The good path runs the whole chain: text is
 * read into careers, WriteCareerDb turns them into occ.db bytes, and CareerTable loads that file,
 * so the expectations are on what the program sees after loading. The refusal tests start from one
 * acceptable row, spoil part of it and compare the complete error text. The last test reads the
 * sample table and asks that its careers between them use the full range of categories, ids and
 * levels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "brainstormer/CareerDbWriter.h"
#include "brainstormer/CareerTable.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TempDir.h"
#include "tools/CareerTableReader.h"
#include "vocabulary/CareerCategory.h"

namespace {

using Row = std::map<std::string, std::string>;

// A row every check accepts; the refusal cases change one field of it.
Row GoodRow()
{
    // The personality columns go in pairs that must sum to 100: E 40 and I 60, S 70 and N 30, T 70
    // and F 30, J 65 and P 35. Changing one of a pair without its partner gives a row that is
    // refused.
    return {
        {"title", "Surveyors"},
        {"description", "Measure land. They fix boundaries."},
        {"crosswalk1", "17-1022 | Surveyors"},
        {"crosswalk2", ""},
        {"oohPath", ""},
        {"E", "40"},
        {"I", "60"},
        {"S", "70"},
        {"N", "30"},
        {"T", "70"},
        {"F", "30"},
        {"J", "65"},
        {"P", "35"},
        {"code", "RCI"},
        {"interests", "Technology"},
        {"activities", "using equipment"},
        {"traits", "good at math"},
        {"contexts", "outdoors"},
        {"category", "15"},
        {"growth", "3"},
        {"growthPercent", "3"},
        {"openings", "3"},
        {"earnings", "0"},
        {"unemployment", "2"},
        {"partTime", "3"},
        {"education", "1"},
        {"selfEmployed", "5"},
    };
}

// The row's fields follow the order of the columns given, not the map's own alphabetical order, so
// a header and its rows agree when both get the same list. A column the row lacks makes at()
// throw.
std::string Line(const std::vector<std::string>& columns, const Row& row)
{
    std::string line;
    for (std::size_t i = 0; i < columns.size(); ++i)
        line += (i ? "\t" : "") + row.at(columns[i]);
    return line + "\n";
}

// Takes the same column list as Line and separates with tabs in the same way; the first name has
// no tab before it, which would otherwise add an empty column.
std::string Header(const std::vector<std::string>& columns)
{
    std::string line;
    for (std::size_t i = 0; i < columns.size(); ++i)
        line += (i ? "\t" : "") + columns[i];
    return line + "\n";
}

// Header on line 1, then one line per row.
std::string Table(const std::vector<Row>& rows, std::vector<std::string> columns = CareerTableReader::ColumnNames())
{
    std::string text = Header(columns);
    for (const Row& row : rows)
        text += Line(columns, row);
    return text;
}

// Stops at ATTR_END or after CAREER_ID_SLOTS entries, whichever comes first, so a list without its
// end mark fails a comparison instead of being read past its array.
std::vector<int> Ids(const LONG* list)
{
    std::vector<int> ids;
    for (int i = 0; i < CAREER_ID_SLOTS && list[i] != ATTR_END; ++i)
        ids.push_back(list[i]);
    return ids;
}

// The order is that of the record: E, I, S, N, T, F, J, P.
std::vector<int> Styles(const CareerRecord& r)
{
    return std::vector<int>(std::begin(r.stylePercent), std::end(r.stylePercent));
}

// Puts a newline after each message, the last one too, so expected error texts end in a newline
// and no messages at all give an empty string.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Builds occ.db from the reader's careers and loads it as the program does.
void BuildAndLoad(const CareerTableReader& reader, const TempDir& dir, CareerTable& table)
{
    // The log keeps the messages that a failed load shows, and they become the text of the
    // assertion. A failed ASSERT_TRUE returns from this helper only; the calling test runs on with
    // the table as it is.
    const std::string path = dir.File("occ.db");
    TempDir::WriteAll(path, WriteCareerDb(reader.GetCareers()));
    MessageLog log;
    DWORD version = 0;
    ASSERT_TRUE(table.Load(path.c_str(), &version)) << Joined(log.texts);
    EXPECT_EQ(version, 0x00020000u);
}

// One row fills all the columns and the other leaves out whatever may be left out; both go through
// reading, writing and loading.
TEST(CareerDbBuilderTest, EveryFieldOfATableRowArrivesInTheLoadedDatabase)
{
    // Columns in an order of their own, CRLF line ends, a byte-order mark,
    // a comment and a blank line: all as an editor may leave them.
    std::vector<std::string> columns = CareerTableReader::ColumnNames();
    // Starts the header at the eighth name and moves the first seven to the end, so fields land
    // correctly only if the reader goes by the header's names and not by position.
    std::rotate(columns.begin(), columns.begin() + 7, columns.end());
    Row full = {
        {"title", "Caf\xC3\xA9 Owners"},
        {"description", "Run a caf\xC3\xA9. Prices in \xE2\x82\xAC and \xC2\xA3."},
        {"crosswalk1", " 11-9051 | Food Service Managers ||  | 35-1011 "},
        {"crosswalk2", "185.137-010 | Manager, Fast Food Services"},
        {"oohPath", "management/food-service-managers.htm"},
        {"E", "99"},
        {"I", "1"},
        {"S", "0"},
        {"N", "100"},
        {"T", " 55 "},
        {"F", "45"},
        {"J", "50"},
        {"P", "50"},
        {"code", "e c r"},
        {"interests", "Business; finance; 88;"},
        {"activities", "coordinating/planning;LEADING OTHERS ; 30"},
        // All nineteen traits: the most a list holds.
        {"traits", "assertive/aggressive; good at communicating; self-confident; creative; intellectually curious; "
                   "driven/ambitious; self-motivated; manually dexterous; open-minded; organized; patient/persevering; "
                   "good with people; tolerant of rejection; sensitive to others; aware of trends; good at math; "
                   "talented artistically; talented at performing; good at writing"},
        {"contexts", "socially interactive; competitive"},
        {"category", "managerial/administrative"},
        {"growth", "0"},
        {"growthPercent", "1"},
        {"openings", "2"},
        {"earnings", "3"},
        {"unemployment", "4"},
        {"partTime", "1"},
        {"education", "11"},
        {"selfEmployed", "35.5"},
    };
    // Empties the eight personality columns together, since a partly filled set is refused. The
    // crosswalk of the good row stays, because that column may not be empty.
    Row bare = GoodRow();
    bare["title"] = "Hermits";
    for (const char* style : {"E", "I", "S", "N", "T", "F", "J", "P"})
        bare[style] = "";
    for (const char* list : {"code", "interests", "activities", "traits", "contexts"})
        bare[list] = "";
    bare["category"] = "Not in a category";
    bare["education"] = "0";
    bare["selfEmployed"] = "0";

    std::string text = "\xEF\xBB\xBF" + Header(columns) + "# a comment\n\n" + Line(columns, full) + Line(columns, bare);
    // Inserting the carriage return moves the newline found at `at` to at + 1, so the search goes
    // on from at + 2. A step of one would find the same newline again and never finish.
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2)
        text.insert(at, "\r");
    TempDir dir;
    TempDir::WriteAll(dir.File("careers.tsv"), std::vector<std::uint8_t>(text.begin(), text.end()));

    CareerTableReader reader;
    ASSERT_TRUE(reader.ReadFile(dir.File("careers.tsv"))) << Joined(reader.GetErrors());
    CareerTable table;
    BuildAndLoad(reader, dir, table);
    ASSERT_EQ(table.GetCount(), 2);

    const CareerRecord& a = table.GetRecord(0);
    // The database holds Windows-1252 text: the two UTF-8 bytes C3 A9 become the single byte E9,
    // and in the description the three bytes of the euro sign become 80.
    EXPECT_STREQ(table.GetTitle(0), "Caf\xE9 Owners");
    EXPECT_STREQ(table.GetDescription(0), "Run a caf\xE9. Prices in \x80 and \xA3.");
    // Crosswalk items are split at the bars, trimmed and joined by tabs. The empty items between
    // the bars vanish, so three remain of the five pieces in the source.
    EXPECT_STREQ(table.GetCrosswalk1(0), "11-9051\tFood Service Managers\t35-1011");
    EXPECT_STREQ(table.GetCrosswalk2(0), "185.137-010\tManager, Fast Food Services");
    EXPECT_STREQ(table.GetOohPath(0), "management/food-service-managers.htm");
    EXPECT_EQ(Styles(a), (std::vector<int>{99, 1, 0, 100, 55, 45, 50, 50}));
    // The letters R I A S E C stand for ids 91 to 96, so "e c r" gives 95, 96, 91: case and blanks
    // don't matter and the order of the source is kept.
    EXPECT_EQ(Ids(a.codeIds), (std::vector<int>{95, 96, 91}));
    // Names and plain ids may be mixed in one list: Business is 87, finance 82, and 88 is taken as
    // it stands. The semicolon at the end adds no item.
    EXPECT_EQ(Ids(a.interestIds), (std::vector<int>{87, 82, 88}));
    EXPECT_EQ(Ids(a.activityIds), (std::vector<int>{24, 21, 30}));
    EXPECT_EQ(Ids(a.traitIds),
              (std::vector<int>{40, 52, 43, 31, 35, 47, 48, 41, 37, 32, 33, 44, 36, 42, 38, 46, 49, 51, 53}));
    EXPECT_EQ(Ids(a.contextIds), (std::vector<int>{60, 39}));
    // Given by name in lower case; the row below gives its category by name too, while the good
    // row uses an index.
    EXPECT_EQ(a.category, 10);
    EXPECT_EQ(a.growthLevel, 0);
    EXPECT_EQ(a.growthPercentLevel, 1);
    EXPECT_EQ(a.openingsLevel, 2);
    EXPECT_EQ(a.earningsLevel, 3);
    EXPECT_EQ(a.unemploymentLevel, 4);
    EXPECT_EQ(a.partTimeLevel, 1);
    EXPECT_EQ(a.education, 11);
    EXPECT_FLOAT_EQ(a.selfEmployedPercent, 35.5f);
    // No column supplies the score; it arrives as 0.
    EXPECT_EQ(a.score, 0.0f);

    const CareerRecord& b = table.GetRecord(1);
    EXPECT_STREQ(table.GetTitle(1), "Hermits");
    EXPECT_STREQ(table.GetCrosswalk1(1), "17-1022\tSurveyors");
    // An optional text left empty comes back as a null pointer and not as an empty string, so
    // callers have to test for it before use.
    EXPECT_EQ(table.GetCrosswalk2(1), nullptr);
    EXPECT_EQ(table.GetOohPath(1), nullptr);
    // Eight zeros mean no personality data. They can't be mistaken for a real rating, because a
    // filled E must lie in 1..99.
    EXPECT_EQ(Styles(b), std::vector<int>(8, 0));
    for (const LONG* list : {b.codeIds, b.interestIds, b.activityIds, b.traitIds, b.contextIds})
        EXPECT_EQ(list[0], ATTR_END);
    EXPECT_EQ(b.category, CAREER_CATEGORY_NONE);
    EXPECT_EQ(b.education, 0);
    EXPECT_EQ(b.selfEmployedPercent, 0.0f);
}

TEST(CareerDbBuilderTest, AFaultyRowIsRefusedNamingItsLineAndColumn)
{
    struct Case {
        const char* column;   // the field changed in the bad row
        std::string value;
        const char* reported;   // the column the message names
        std::string reason;
    };
    // There are only nineteen traits, so a twentieth entry has to repeat one. The message expected
    // is the one about the count, not the one about an item listed twice.
    const std::string nineteenTraitsAndOneMore =
        "assertive/aggressive; good at communicating; self-confident; creative; intellectually curious; "
        "driven/ambitious; "
        "self-motivated; manually dexterous; open-minded; organized; patient/persevering; good with people; tolerant "
        "of "
        "rejection; sensitive to others; aware of trends; good at math; talented artistically; talented at performing; "
        "good at writing; creative";
    // Some rules show only in the values: titles are compared without regard to case, the position
    // of a bad byte counts from 1, and 81 is a known id but an interest, so the activities column
    // refuses it. With N at 31 the pair makes 70 + 31 = 101.
    const Case cases[] = {
        {"title", "SURVEYORS", "title", "'SURVEYORS' repeats the title of line 2"},
        {"title", "", "title", "is empty"},
        {"title", "\xCE\xA9 Engineers", "title", "the character U+03A9 has no place in Windows-1252"},
        {"description", "Bad \xFF byte", "description", "byte 0xFF at position 5 is not UTF-8 text"},
        {"description", "Bell\x07", "description", "holds a control character"},
        {"crosswalk1", "", "crosswalk1", "is empty"},
        {"crosswalk1", " | ", "crosswalk1", "holds separators but no item"},
        {"interests", "Cooking", "interests", "'Cooking' is not an interest (vxoccdb --help lists them)"},
        {"activities", "81", "activities", "'81' is not an activity (vxoccdb --help lists them)"},
        {"contexts", "outdoors; Outdoors", "contexts", "'Outdoors' is listed twice"},
        {"traits", nineteenTraitsAndOneMore, "traits", "20 ids; a list holds at most 19"},
        {"code", "RXA", "code", "'X' is not one of the letters R I A S E C"},
        {"code", "RIr", "code", "the letter R repeats"},
        {"category", "17", "category", "17 is out of range 0..16"},
        {"category", "Cooking", "category", "'Cooking' is neither a category index 0..16 nor a category name"},
        {"growth", "5", "growth", "5 is out of range 0..4"},
        {"growthPercent", "-1", "growthPercent", "-1 is out of range 0..4"},
        {"openings", "high", "openings", "'high' is not a whole number"},
        {"earnings", "", "earnings", "'' is not a whole number"},
        {"unemployment", "2.0", "unemployment", "'2.0' is not a whole number"},
        {"partTime", "9", "partTime", "9 is out of range 0..4"},
        {"education", "12", "education", "12 is out of range 0..11"},
        {"selfEmployed", "12,5", "selfEmployed", "'12,5' is not a number"},
        {"selfEmployed", "100.5", "selfEmployed", "'100.5' is out of range 0..100"},
        {"E", "0", "E", "0 is out of range 1..99 (leave all eight empty for no personality data)"},
        {"I", "", "I",
         "is empty while other personality columns are filled (leave all eight empty for no personality data)"},
        {"N", "31", "N", "S 70 and N 31 do not sum to 100"},
        {"T", "seventy", "T", "'seventy' is not a whole number"},
        {"P", "101", "P", "101 is out of range 0..100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.value);
        Row bad = GoodRow();
        bad["title"] = "Land Surveyors";
        bad[c.column] = c.value;
        CareerTableReader reader;
        EXPECT_FALSE(reader.Read(Table({GoodRow(), bad}), "t.tsv"));
        EXPECT_EQ(Joined(reader.GetErrors()), "t.tsv:3: column " + std::string(c.reported) + ": " + c.reason + "\n");
        // One bad row discards the whole result, including the good row before it.
        EXPECT_TRUE(reader.GetCareers().empty());
    }
}

TEST(CareerDbBuilderTest, EveryFaultyRowOfATableIsReportedWithTheFileLine)
{
    Row second = GoodRow();
    second["title"] = "Mapmakers";
    second["education"] = "x";
    second["category"] = "99";
    // Line 1 header, 2 a comment, 3 good, 4 short by one column, 5 blank,
    // 6 two faults.
    std::string text =
        Header(CareerTableReader::ColumnNames()) + "# comment\n" + Line(CareerTableReader::ColumnNames(), GoodRow());
    std::string shortLine = Line(CareerTableReader::ColumnNames(), GoodRow());
    shortLine.erase(shortLine.rfind('\t'));
    text += shortLine + "\n\n" + Line(CareerTableReader::ColumnNames(), second);

    CareerTableReader reader;
    EXPECT_FALSE(reader.Read(text, "t.tsv"));
    EXPECT_EQ(Joined(reader.GetErrors()), "t.tsv:4: 26 columns where the header has 27\n"
                                          "t.tsv:6: column category: 99 is out of range 0..16\n"
                                          "t.tsv:6: column education: 'x' is not a whole number\n");
}

TEST(CareerDbBuilderTest, AHeaderMustNameEveryColumnOnce)
{
    std::vector<std::string> missing = CareerTableReader::ColumnNames();
    missing.erase(std::find(missing.begin(), missing.end(), "oohPath"));
    std::vector<std::string> twice = CareerTableReader::ColumnNames();
    // Written in capitals to show that header names are matched without regard to case; the
    // message gives the reader's own spelling, 'title'.
    twice.push_back("TITLE");
    std::vector<std::string> unknown = CareerTableReader::ColumnNames();
    unknown.push_back("salary");
    struct Case {
        std::string text;
        std::string errors;
    };
    const Case cases[] = {
        {Header(missing), "t.tsv:1: the header lacks the column 'oohPath'\n"},
        {Header(twice), "t.tsv:1: the header names the column 'title' twice\n"},
        {Header(unknown), "t.tsv:1: the header names an unknown column 'salary'\n"},
        {"# only a comment\n\n", "t.tsv: the table has no header row\n"},
        {Table({}), "t.tsv: the table holds no careers\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errors);
        CareerTableReader reader;
        EXPECT_FALSE(reader.Read(c.text, "t.tsv"));
        EXPECT_EQ(Joined(reader.GetErrors()), c.errors);
    }
    CareerTableReader reader;
    EXPECT_FALSE(reader.ReadFile("/nonexistent/careers.tsv"));
    EXPECT_EQ(Joined(reader.GetErrors()), "/nonexistent/careers.tsv: cannot open the career table\n");
}

TEST(CareerDbBuilderTest, TheSampleTableBuildsADatabaseCoveringEveryValue)
{
    CareerTableReader reader;
    const std::string path = std::string(VX_FIXTURES_DIR) + "/../../data/careers.tsv";
    ASSERT_TRUE(reader.ReadFile(path)) << Joined(reader.GetErrors());
    TempDir dir;
    CareerTable table;
    BuildAndLoad(reader, dir, table);
    table.Prepare();
    EXPECT_GE(table.GetCount(), 40);

    // These sets collect the values met in the whole table and are compared after the loop, so a
    // value that no career uses fails the test. The six outlook fields share one set: a level
    // missing from one field goes unnoticed if another field has it.
    std::set<int> categories, interests, codes, education, levels;
    int withPersonality = 0;
    for (int i = 0; i < table.GetCount(); ++i) {
        SCOPED_TRACE(table.GetTitle(i));
        const CareerRecord& r = table.GetRecord(i);
        categories.insert(r.category);
        for (int id : Ids(r.interestIds))
            interests.insert(id);
        for (int id : Ids(r.codeIds))
            codes.insert(id);
        education.insert(r.education);
        for (LONG level : {r.growthLevel, r.growthPercentLevel, r.openingsLevel, r.earningsLevel, r.unemploymentLevel,
                           r.partTimeLevel})
            levels.insert(level);
        // E is zero only when a career has no personality data, so the first percentage is enough
        // to tell.
        withPersonality += r.stylePercent[0] != 0;
        // Every career is described by a few attributes of each kind.
        EXPECT_FALSE(Ids(r.codeIds).empty());
        EXPECT_FALSE(Ids(r.interestIds).empty());
        EXPECT_FALSE(Ids(r.activityIds).empty());
        EXPECT_FALSE(Ids(r.traitIds).empty());
        EXPECT_FALSE(Ids(r.contextIds).empty());
        // Descriptions of two to four sentences.
        const std::string description = table.GetDescription(i);
        // Sentences are counted by their full stops, so an abbreviation or a decimal point in a
        // description counts as one more.
        const auto sentences = std::count(description.begin(), description.end(), '.');
        EXPECT_TRUE(sentences >= 2 && sentences <= 4) << description;
        EXPECT_EQ(description.back(), '.');
        // A tab separates crosswalk items, so this asks for at least two of them.
        EXPECT_NE(std::string(table.GetCrosswalk1(i)).find('\t'), std::string::npos);
    }
    // Both ends are included: range(91, 96) holds six ids.
    auto range = [](int first, int last) {
        std::set<int> all;
        for (int v = first; v <= last; ++v)
            all.insert(v);
        return all;
    };
    EXPECT_EQ(categories, range(0, CAREER_CATEGORY_ROWS - 1));
    EXPECT_EQ(interests, range(81, 90));
    EXPECT_EQ(codes, range(91, 96));
    EXPECT_EQ(education, range(0, CAREER_EDUCATION_COUNT - 1));
    EXPECT_EQ(levels, range(0, OUTLOOK_NO_DATA));
    // The sample must contain careers of both kinds, with personality data and without.
    EXPECT_GT(withPersonality, 0);
    EXPECT_LT(withPersonality, table.GetCount());
}

}   // namespace
