// The Life Analyzer's demonstration journal: its text source and the file
// the build writes from it (system/InitAnalyzer.dat).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/analyzer/JournalTestSupport.h"
#include "tests/support/ByteWriter.h"
#include "tools/AnalyzerDemoData.h"
#include "vocabulary/AttrTable.h"

using namespace journal_test;

namespace {

// VX_BINARY_DIR is a string macro set at compile time, so the test reads the build's own output
// wherever it is run from.
const std::string kBuiltFile = std::string(VX_BINARY_DIR) + "/system/InitAnalyzer.dat";

// The week as the file must hold it; attributes "T name", "A name" or
// "C name" in the stored order (traits, activities, work contexts, each in
// list order).
struct DemoEntry {
    // From 1 to 5: the count of ratings below uses it as an index into an array of six.
    int rating;
    const char* description;
    // The letter and the space take exactly two characters, which AttributeOf cuts off before it
    // looks up the name.
    std::vector<std::string> attributes;
};
struct DemoPage {
    int day;   // of October 2025
    std::vector<DemoEntry> entries;
};
// The order of pages, entries and attributes matters here, since WeekImage writes them as they
// stand and the result is compared byte for byte. A change to the demonstration text needs the
// same change in this table.
const std::vector<DemoPage> kWeek = {
    {6,
     {{4,
       "Led the study group for the chemistry quiz",
       {"T good at communicating", "T patient/persevering", "A instructing/teaching", "A leading others",
        "C socially interactive"}},
      {2,
       "Filed returns at the hardware store after school",
       {"T organized", "A attention to details", "C involves routine"}},
      {5,
       "Fixed the chain and brakes on my little brother's bike",
       {"T manually dexterous", "T patient/persevering", "A using equipment", "A problem solving",
        "C allows independence"}}}},
    {7,
     {{3,
       "Wrote the first draft of my college application essay",
       {"T self-motivated", "T good at writing", "A abstract thinking", "A concentrating", "C allows independence",
        "C allows self-expression"}},
      {1,
       "Crammed for the calculus test the night before",
       {"T good at math", "A concentrating", "A quick thinking", "C emotionally charged"}},
      {4,
       "Practiced a new song with the school jazz band",
       {"T creative", "T talented at performing", "A active listening", "C allows self-expression",
        "C socially interactive"}}}},
    {8,
     {{5,
       "Coached the third-grade soccer team at the park",
       {"T patient/persevering", "T good with people", "T sensitive to others", "A instructing/teaching",
        "A leading others", "A motivating others", "C socially interactive", "C outdoors", "C with young people"}},
      {2,
       "Sat through the student council budget meeting",
       {"T organized", "A making decisions", "A negotiating", "C involves routine", "C competitive"}},
      {4,
       "Helped my grandmother set up her new phone",
       {"T patient/persevering", "T sensitive to others", "A gaining trust/confidence", "A helping others",
        "C allows independence"}}}},
    {9,
     {{5,
       "Built the set for the fall play with the stage crew",
       {"T creative", "T manually dexterous", "T good with people", "A coordinating/planning", "A using equipment",
        "A spatial visualization", "C allows self-expression", "C socially interactive"}},
      {3,
       "Tutored a ninth grader in algebra during lunch",
       {"T patient/persevering", "T good at math", "A instructing/teaching", "A active listening",
        "C with young people"}},
      {1,
       "Sold raffle tickets door to door for the band trip",
       {"T assertive/aggressive", "T tolerant of rejection", "A negotiating", "A persuading others", "C competitive",
        "C emotionally charged"}},
      {4,
       "Walked the dogs at the animal shelter",
       {"T sensitive to others", "A helping others", "C outdoors", "C with animals"}}}},
    {10,
     {{4,
       "Ran the robotics club's test of our new arm design",
       {"T intellectually curious", "T manually dexterous", "T organized", "A analyzing", "A attention to details",
        "A using equipment", "A problem solving", "C allows independence", "C competitive"}},
      {2,
       "Copied the notes I missed in history class",
       {"T organized", "A concentrating", "A attention to details", "C involves routine"}}}},
    {11,
     {{5,
       "Volunteered at the county track meet for athletes with disabilities",
       {"T open-minded", "T good with people", "T sensitive to others", "A helping others", "A motivating others",
        "C socially interactive", "C outdoors", "C with disabled people"}},
      {3,
       "Worked the Saturday shift at the hardware store register",
       {"T good with people", "A gaining trust/confidence", "A quick thinking", "C involves routine",
        "C socially interactive"}}}},
    {12,
     {{4,
       "Planned next week's schedule and a budget for the band trip",
       {"T driven/ambitious", "T organized", "A coordinating/planning", "A making decisions", "C allows independence"}},
      {3,
       "Read two chapters of a book on how bridges are built",
       {"T intellectually curious", "A abstract thinking", "A spatial visualization", "C allows independence"}}}},
};
// Must be the day of one of the pages above; October 9, 2025 is the Thursday of the test's name.
// The first entry of that page is also checked by its text below, so moving the day means changing
// that text too.
constexpr int kShowDay = 9;

// Writes objects in the archive encoding: a class's first object brings
// its tag (0xFFFF, schema 1, name), later ones a reference 0x8000 | the
// class's index; classes and objects are counted together from 1.
class CImageWriter {
public:
    // Writes only the tag; the caller writes the object's fields to w straight afterwards. In
    // WeekImage the year's class gets 1 and the year 2, the month's class 3 and the month 4, the
    // first day's class 5 and the day 6, the first entry's class 7 and the entry 8. CTrait is then
    // 9 and the first trait 10, so the second trait is written as 0x8009 and becomes object 11.
    void Object(const std::string& className)
    {
        auto known = m_classes.find(className);
        if (known == m_classes.end()) {
            // The name goes out with a two-byte length and no terminator, unlike the descriptions,
            // whose length is a single byte.
            w.Word(0xFFFF).Word(1).Word(static_cast<unsigned>(className.size())).Chars(className);
            // The class takes its number before its first object does, the order in which a reader
            // meets them.
            m_classes[className] = ++m_nIndex;
        } else {
            // The class's number shares the word with the top bit, so it must stay below 0x7FFF:
            // that number would give 0xFFFF, the mark of a new class.
            w.Word(0x8000 | known->second);
        }
        // The object counts whether its class was new or known. Without this step the numbers of
        // classes first met later would be too low, and so would the references to them.
        ++m_nIndex;
    }

    // Public, because plain fields and object tags alternate in one buffer.
    ByteWriter w;

private:
    // Class name to the number given at its first object.
    std::map<std::string, unsigned> m_classes;
    // The last number given out, to a class or an object; 0 before the first.
    unsigned m_nIndex = 0;
};

// The attribute's class name and id.
std::pair<std::string, int> AttributeOf(const std::string& tagged)
{
    // "T good at math" becomes "good at math".
    const std::string name = tagged.substr(2);
    // The letter picks both the class written to the archive and the table searched, so the two
    // cannot disagree. Any letter other than T or A is taken as a work context.
    switch (tagged[0]) {
    case 'T': return {"CTrait", CAttrTable(g_TraitTable).IdFromName(name.c_str())};
    case 'A': return {"CActivity", CAttrTable(g_ActivityTable).IdFromName(name.c_str())};
    default: return {"CContext", CAttrTable(g_ContextTable).IdFromName(name.c_str())};
    }
}

// InitAnalyzer.dat of the week, field by field: one year (2025) with one
// month (October) of seven pages, then the page to show.
Bytes WeekImage()
{
    CImageWriter image;
    // A reference, not a copy: the fields have to land in the same buffer as the tags that
    // image.Object writes.
    ByteWriter& w = image.w;
    // The count of years opens the image. No version or tip tour bytes come before it, as they do
    // in the data file.
    w.Word(1);
    image.Object("CYearEntry");
    // The year's number, then its count of months; the months follow directly, nested inside the
    // year.
    w.Word(2025).Word(1);
    image.Object("CMonthEntry");
    // The page count is taken from the table, so an added day needs no change here.
    w.Word(10).Word(static_cast<unsigned>(kWeek.size()));
    for (const DemoPage& page : kWeek) {
        image.Object("CDayEntry");
        // Day of the month, then the count of entries on that page. The first page gives 6 and 3.
        w.Word(static_cast<unsigned>(page.day)).Word(static_cast<unsigned>(page.entries.size()));
        for (const DemoEntry& entry : page.entries) {
            image.Object("CEntryInfo");
            // The description's length must fit in one byte, so it can have at most 255
            // characters.
            w.ShortString(entry.description).Word(static_cast<unsigned>(entry.attributes.size()));
            for (const std::string& attribute : entry.attributes) {
                const auto [className, id] = AttributeOf(attribute);
                // A name that its table does not hold is reported here by its own text, which is
                // easier to trace than a difference somewhere in the image.
                EXPECT_NE(id, ATTR_END) << attribute;
                image.Object(className);
                w.Word(static_cast<unsigned>(id));
            }
            // After the rating come the entry's reserved fields: two 32-bit zeros and an empty
            // string, which is a single zero length byte.
            w.Word(static_cast<unsigned>(entry.rating)).Dword(0).Dword(0).ShortString("");
        }
    }
    // The page to show follows the whole tree as year, month and day, two bytes each.
    w.Word(2025).Word(10).Word(kShowDay);
    return w.bytes();
}

// Checks the file twice: first against an image built without the journal's own storing code, then
// by loading it through the journal. An error shared by storing and loading would pass the second
// check but not the first.
TEST(AnalyzerDemoDataTest, TheBuiltFileHoldsTheStudentsWeekAndOpensOnThursday)
{
    const Bytes built = TempDir::ReadAll(kBuiltFile);
    // ReadAll gives no bytes for a missing file, so this stops with the path instead of a long
    // comparison against nothing.
    ASSERT_FALSE(built.empty()) << kBuiltFile;
    EXPECT_EQ(built, WeekImage());

    // The journal reads it back whole, unpruned, on the page to show.
    Today today(2026, 1, 15);
    CJournal journal;
    EXPECT_EQ(Load(built, [&](CArchive& ar) { journal.LoadInitData(ar); }), 0u);
    // Each page is its date, without leading zeros, and its number of entries: 19 entries in all
    // over the seven days.
    EXPECT_EQ(Pages(journal), "2025-10-6:3 2025-10-7:3 2025-10-8:3 2025-10-9:4 2025-10-10:2 2025-10-11:2 2025-10-12:2");
    // Packs the date into one number so that a single comparison covers it: 2025 * 10000 + 10 *
    // 100 + 9 = 20251009.
    EXPECT_EQ(journal.GetYear() * 10000 + journal.GetMonth() * 100 + journal.GetDay(), 20251009);
    CDayEntry* shown = nullptr;
    // Only the day is wanted, so the other two results are passed as null. The assertion has to
    // stop the test on failure, because shown is dereferenced next.
    ASSERT_TRUE(journal.FindPage(nullptr, nullptr, &shown, FIND_ONLY));
    EXPECT_STREQ(shown->GetEntryAt(0)->m_strDescription.GetString(),
                 "Built the set for the fall play with the stage crew");
    // Traits are stored first, so the first attribute is the entry's first trait.
    EXPECT_STREQ(shown->GetEntryAt(0)->GetAttributeAt(0)->GetName(), "creative");

    // Every rating occurs, so the analysis shows liked, neutral and
    // disliked attributes.
    int byRating[6] = {};
    // Indexed by the rating itself; element 0 stays unused.
    for (const DemoPage& page : kWeek)
        for (const DemoEntry& entry : page.entries)
            ++byRating[entry.rating];
    for (int rating = 1; rating <= 5; ++rating)
        EXPECT_GT(byRating[rating], 0) << rating;
}

// The source names contexts, then activities, then traits, and reverses the names within two of
// the lists. The ids expected below come out by kind and ascending within each kind: "organized;
// creative" is stored as 31, 32 and "analyzing ;abstract thinking" as 13, 16.
TEST(AnalyzerDemoDataTest, ASourceStoresAttributesInTheEntryDialogsOrderWhateverItsOrder)
{
    // Also covers what the parser tolerates: indentation, trailing spaces, a comment after #,
    // spaces around a semicolon and a month with or without its leading zero. February 31 is
    // accepted, as a day is only held to 1-31.
    const std::string text = "  show 1998-2-31   # comment\n"
                             "page 1998-02-31\n"
                             "entry 5   called Mom  \n"
                             "  contexts with animals\n"
                             "  activities analyzing ;abstract thinking\n"
                             "  traits organized; creative\n"
                             "entry 1 paid the bills\n"
                             "  activities helping others\n"
                             "page 1997-12-01\n";
    CJournal journal;
    std::string error;
    ASSERT_TRUE(ParseAnalyzerDemoJournal(text, journal, &error)) << error;
    // The pages keep the source's order, 1998 before 1997, and a page without entries is kept with
    // a count of 0.
    EXPECT_EQ(Pages(journal), "1998-2-31:2 1997-12-1:0");
    // The spaces around "called Mom" in the source are gone from the stored description.
    EXPECT_EQ(Entries(journal), "called Mom/5/CTrait 31,CTrait 32,CActivity 13,CActivity 16,CContext 61;"
                                "paid the bills/1/CActivity 18;");
    EXPECT_EQ(journal.GetYear() * 10000 + journal.GetMonth() * 100 + journal.GetDay(), 19980231);
    EXPECT_EQ(CountJournalPages(journal), 2);
}

// Each case pairs a source with the exact message it must give, line number included.
TEST(AnalyzerDemoDataTest, AFaultySourceIsRefusedWithItsLineAndLeavesTheJournalEmpty)
{
    const std::string page = "show 2025-10-09\npage 2025-10-09\n";   // lines 1 and 2
    const std::string entry = "entry 3 walked\n activities analyzing\n";
    // The line named is the one at fault, not the one where the fault comes to light: an entry
    // without attributes is reported at its own line although the next entry or the end of the
    // text reveals it. Names must match in case, and are sought only in the table of their own
    // kind, so "analyzing" is no trait.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "no show line names the page to show"},
        {"show 2025-10-08\npage 2025-10-09\n" + entry, "line 1: the page to show is not in the journal"},
        {page + "show 2025-10-09\n", "line 3: a second show line"},
        {"show 2025-13-09\n", "line 1: expected a date YYYY-MM-DD (month 1-12, day 1-31)"},
        {"show 2025-10-32\n", "line 1: expected a date YYYY-MM-DD (month 1-12, day 1-31)"},
        {"show 25-10-09\n", "line 1: expected a date YYYY-MM-DD (month 1-12, day 1-31)"},
        {"show 2025/10/09\n", "line 1: expected a date YYYY-MM-DD (month 1-12, day 1-31)"},
        {page + "page 2025-10-9\n", "line 3: a second page 2025-10-9"},
        {"show 2025-10-09\n" + entry, "line 2: an entry before the first page"},
        {page + "entry 6 walked\n", "line 3: expected a rating of 1 to 5 and the description"},
        {page + "entry 0 walked\n", "line 3: expected a rating of 1 to 5 and the description"},
        {page + "entry walked\n", "line 3: expected a rating of 1 to 5 and the description"},
        {page + "entry 3\n", "line 3: the entry has no description"},
        {page + "entry 3 caf\xC3\xA9\n", "line 3: the description holds a character other than printable ASCII"},
        {page + "activities analyzing\n", "line 3: activities before the first entry"},
        {page + "entry 3 walked\n traits Creative\n", "line 4: no character trait \"Creative\""},
        {page + "entry 3 walked\n traits analyzing\n", "line 4: no character trait \"analyzing\""},
        {page + "entry 3 walked\n contexts outdoors;; with animals\n", "line 4: no work context \"\""},
        {page + "entry 3 walked\n activities analyzing\n activities analyzing\n",
         "line 5: \"analyzing\" twice in the entry"},
        {page + "entry 3 walked\n contexts\n", "line 4: contexts without a name"},
        {page + "entry 3 walked\nentry 4 ran\n activities analyzing\n", "line 3: the entry names no attribute"},
        {page + entry + "entry 4 ran\n", "line 5: the entry names no attribute"},
        {page + entry + "note walked\n", "line 5: expected show, page, entry, traits, activities or contexts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        CJournal journal;
        // The journal starts with a page, so that the empty journal expected below shows that a
        // refused source clears it, rather than that nothing was ever added.
        AddEntry(journal, 1999, 1, 5, "called Mom", 5, {Activity(16)});
        std::string error;
        EXPECT_FALSE(ParseAnalyzerDemoJournal(c.text, journal, &error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(journal.GetYearCount(), 0);
    }
}

}   // namespace
