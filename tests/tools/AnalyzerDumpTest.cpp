/*
 * Checks the text, the errors and the status that DumpFile gives for the Life Analyzer's two kinds
 * of file. BuildJournal fills one journal, which two tests store through Write, each with a
 * different store method; both then expect the shared text kYears inside the lines particular to
 * their kind of file. The last test writes raw bytes instead, to reach short and damaged files
 * that the journal's own storing would not give.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "analyzer/Activity.h"
#include "analyzer/Context.h"
#include "analyzer/Journal.h"
#include "analyzer/Trait.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "tests/support/ByteWriter.h"
#include "tests/support/TempDir.h"
#include "tools/FileDumper.h"

namespace {

// Kind decides the class name in the archive and table the names looked up, so the caller must
// pass a matching pair. The tests hand the new object to an entry and do not delete it themselves.
template <typename Kind>
CAttribute* Attr(const AttrEntry* table, int id)
{
    auto* attribute = new Kind(table);
    attribute->SetId(id);
    return attribute;
}

// Calls with the same date add to the same page, which is how February 31 gets its two entries.
// The entry is returned so that attributes can be added to it.
CEntryInfo* AddEntry(CJournal& journal, int year, int month, int day, const char* description, int rating)
{
    // FIND_CREATE makes whatever year, month or day is still absent, so the chain can run without
    // checks between its steps.
    CEntryInfo* entry =
        journal.FindYear(year, FIND_CREATE)->FindMonth(month, FIND_CREATE)->FindDay(day, FIND_CREATE)->AddNewEntry();
    entry->m_strDescription = description;
    entry->m_nRating = rating;
    return entry;
}

// A journal with a page of two entries on February 31, an empty page and a
// second year.
void BuildJournal(CJournal& journal)
{
    // The quotes and the tab are there for the dump's escaping: it must print them as \" and \t.
    CEntryInfo* first = AddEntry(journal, 1998, 2, 31, "biked with \"Joe\"\tfast", 4);
    first->AddAttribute(Attr<CTrait>(g_TraitTable, 31));
    first->AddAttribute(Attr<CActivity>(g_ActivityTable, 13));
    first->AddAttribute(Attr<CContext>(g_ContextTable, 999));   // an id no table holds
    // The single byte 0xE9 must come out as the two UTF-8 bytes 0xC3 0xA9.
    AddEntry(journal, 1998, 2, 31, "caf\xE9", 1);
    // Making the day without adding an entry leaves the empty page.
    journal.FindYear(1998, FIND_CREATE)->FindMonth(3, FIND_CREATE)->FindDay(2, FIND_CREATE);
    AddEntry(journal, 1999, 1, 5, "called Mom", 5)->AddAttribute(Attr<CActivity>(g_ActivityTable, 16));
}

// ASSERT_TRUE returns from the function it stands in, which must therefore return void. A failed
// open ends only this helper, and the calling test goes on.
void Write(const std::string& path, const std::function<void(CArchive&)>& fn)
{
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
    CArchive ar(&file, CArchive::store);
    fn(ar);
    // The archive is closed before its file, since closing it writes out what it still buffers.
    ar.Close();
    file.Close();
}

// The part that both kinds of file have in common. It holds singular and plural counts side by
// side, such as "1 month" and "2 months", and the id 999 that has no name.
const char kYears[] = "years: 2\n"
                      "  year 1998: 2 months\n"
                      "    month 2 February: 1 page\n"
                      "      day 31: 2 entries\n"
                      "        entry 1: \"biked with \\\"Joe\\\"\\tfast\"\n"
                      "          rating: 4\n"
                      "          attributes: 3\n"
                      "            CTrait 31 creative\n"
                      "            CActivity 13 abstract thinking\n"
                      "            CContext 999 (unknown id)\n"
                      "          reserved: 0, 0, \"\"\n"
                      "        entry 2: \"caf\xC3\xA9\"\n"
                      "          rating: 1\n"
                      "          attributes: 0\n"
                      "          reserved: 0, 0, \"\"\n"
                      "    month 3 March: 1 page\n"
                      "      day 2: 0 entries\n"
                      "  year 1999: 1 month\n"
                      "    month 1 January: 1 page\n"
                      "      day 5: 1 entry\n"
                      "        entry 1: \"called Mom\"\n"
                      "          rating: 5\n"
                      "          attributes: 1\n"
                      "            CActivity 16 analyzing\n"
                      "          reserved: 0, 0, \"\"\n";

TEST(AnalyzerDumpTest, TheDataFileIsPrintedAsStoredWithEveryField)
{
    TempDir dir;
    const std::string path = dir.File("analyzer.dat");
    CJournal journal;
    BuildJournal(journal);
    // With one tour off and the other left on, exchanged flags would show in the output.
    journal.m_bAnalysisTip = FALSE;
    Write(path, [&](CArchive& ar) { journal.StoreDataFile(ar, TRUE); });
    std::ostringstream out, err;
    ASSERT_EQ(DumpFile(path, "", out, err), 0) << err.str();
    // The size is read from the stored file, so the expected first line follows the journal's
    // content.
    const std::uint64_t size = TempDir::ReadAll(path).size();
    EXPECT_EQ(out.str(), path + ": Life Analyzer data file, " + std::to_string(size) + " bytes\n" +
                             "format version: 1\n"
                             "entries screen tip tour: 1 (starts by itself)\n"
                             "analysis screen tip tour: 0\n" +
                             kYears + "entries in all: 3\n");
    EXPECT_EQ(err.str(), "");
}

TEST(AnalyzerDumpTest, TheDemonstrationFileShowsThePageToShow)
{
    TempDir dir;
    const std::string path = dir.File("InitAnalyzer.dat");
    CJournal journal;
    BuildJournal(journal);
    // The date chosen is that of the empty page, and the dump must pad it with zeros to
    // 1998-03-02.
    journal.SetPageDate(1998, 3, 2);
    Write(path, [&](CArchive& ar) { journal.StoreInitData(ar); });
    std::ostringstream out, err;
    ASSERT_EQ(DumpFile(path, "", out, err), 0) << err.str();
    const std::uint64_t size = TempDir::ReadAll(path).size();
    // This kind of file has no version or tour lines before the years and no total after them.
    EXPECT_EQ(out.str(), path + ": Life Analyzer demonstration file, " + std::to_string(size) + " bytes\n" + kYears +
                             "page to show: 1998-03-02\n");
}

TEST(AnalyzerDumpTest, ShortAndDamagedFilesSayWhat)
{
    TempDir dir;
    // A month 13, written field by field.
    ByteWriter bad;
    // A header of version 1 with both tours on, one year, then the year's class tag with its
    // 10-letter name, the year 1998 and a count of one month.
    bad.Byte(1).Byte(1).Byte(1).Word(1).Word(0xFFFF).Word(1).Word(10).Chars("CYearEntry").Word(1998).Word(1);
    // The 11-letter class name, then month 13 with no pages; only the month's number is out of
    // range.
    bad.Word(0xFFFF).Word(1).Word(11).Chars("CMonthEntry").Word(13).Word(0);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> image;
        int status;
        // With status 0, everything printed after the first line; otherwise the start of the error
        // message after the path.
        std::string text;
    };
    // In the third case three header bytes and a zero count of years make a whole image of five
    // bytes, which leaves 0xAB as the one byte after it.
    const Case cases[] = {
        {"an empty file", {}, 0, "empty: a new journal (today's page only)\n"},
        {"a header alone",
         {1, 0, 1},
         0,
         "format version: 1\nentries screen tip tour: 0\nanalysis screen tip tour: 1 (starts by itself)\n"
         "no body: a new journal (today's page only)\n"},
        {"bytes after the image",
         {1, 1, 1, 0, 0, 0xAB},
         0,
         "format version: 1\nentries screen tip tour: 1 (starts by itself)\nanalysis screen tip tour: 1 (starts by "
         "itself)\n"
         "years: 0\nentries in all: 0\nafter the image: 1 byte that readers ignore\n"},
        {"a month 13", bad.bytes(), 1, "invalid Life Analyzer data file: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.File("analyzer.dat");
        // Each case reuses the path; WriteAll truncates, so nothing of the previous image remains.
        TempDir::WriteAll(path, c.image);
        std::ostringstream out, err;
        EXPECT_EQ(DumpFile(path, "", out, err), c.status);
        if (c.status == 0) {
            EXPECT_EQ(out.str(), path + ": Life Analyzer data file, " + std::to_string(c.image.size()) +
                                     (c.image.size() == 1 ? " byte\n" : " bytes\n") + c.text);
        } else {
            // A damaged file must print nothing at all, not even the lines for the parts read
            // before the fault.
            EXPECT_EQ(out.str(), "");
            EXPECT_EQ(err.str(),
                      path + ": " + c.text + "An unspecified archive error occurred. (month 13 out of range 1-12)\n");
        }
    }
}

}   // namespace
