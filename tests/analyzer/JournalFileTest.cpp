/*
 * Checks the journal's stored form byte by byte. ByteWriter builds expected and damaged images by
 * hand, Store and Load run a journal through an archive, and Pages, Entries and State turn the
 * tree into text that can be compared. Two formats are covered: the data file, with a header and
 * with pruning on load, and the demonstration file, which has neither but ends with the date of
 * the page to show. Loading a data file depends on the current date, so the tests set it with a
 * Today object first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/analyzer/JournalTestSupport.h"
#include "tests/support/ByteWriter.h"

using namespace journal_test;

namespace {

// A tag that brings in a class not yet seen: 0xFFFF, schema 1, the name.
ByteWriter& NewClass(ByteWriter& w, const std::string& name, unsigned schema = 1)
{
    // The name follows its length without a terminator. A tag like this takes two numbers in the
    // archive's count, one for the class and one for the object whose fields the caller writes
    // next.
    return w.Word(0xFFFF).Word(schema).Word(static_cast<unsigned>(name.size())).Chars(name);
}

// The journal of the image below.
void BuildSample(CJournal& journal)
{
    journal.m_bEntriesTip = TRUE;
    journal.m_bAnalysisTip = FALSE;
    // Two traits, then an activity: the entry dialog's order.
    AddEntry(journal, 1998, 2, 31, "biked with Joe", 4, {Trait(31), Trait(52), Activity(13)});
    // The same date as the entry before, so this one joins that page, which Pages then gives as
    // 1998-2-31:2.
    AddEntry(journal, 1998, 2, 31, "paid the bills", 2, {Context(58)});
    AddEntry(journal, 1999, 1, 5, "called Mom", 5, {Activity(16)});
}

// analyzer.dat of the sample, field by field. Indexes count classes and
// objects together from 1.
Bytes SampleImage()
{
    // Objects are written depth first: a parent's own fields and its child count, then the
    // children. After a class's first use, a WORD of 0x8000 plus the class number announces
    // another object of it, so adding or removing an object early on shifts the numbers needed
    // further down.
    ByteWriter w;
    w.Byte(1).Byte(1).Byte(0);                     // version, entries tip, analysis tip
    w.Word(1 + 1);                                 // years
    NewClass(w, "CYearEntry");                     // class 1, year object 2
    w.Word(1998).Word(1);                          //   year, months
    NewClass(w, "CMonthEntry");                    // class 3, month object 4
    w.Word(2).Word(1);                             //   February, pages
    NewClass(w, "CDayEntry");                      // class 5, page object 6
    w.Word(31).Word(2);                            //   day 31, entries
    NewClass(w, "CEntryInfo");                     // class 7, entry object 8
    w.ShortString("biked with Joe").Word(3);       //   description, plain attribute count
    NewClass(w, "CTrait");                         //   class 9, object 10
    w.Word(31);                                    //     creative
    w.Word(0x8000 | 9).Word(52);                   //   CTrait again: object 11, good at communicating
    NewClass(w, "CActivity");                      //   class 12, object 13
    w.Word(13);                                    //     abstract thinking
    w.Word(4).Dword(0).Dword(0).ShortString("");   // rating, reserved
    w.Word(0x8000 | 7);                            // CEntryInfo: object 14
    w.ShortString("paid the bills").Word(1);
    NewClass(w, "CContext");   //   class 15, object 16
    w.Word(58);                //     involves routine
    w.Word(2).Dword(0).Dword(0).ShortString("");
    w.Word(0x8000 | 1);   // CYearEntry: object 17
    w.Word(1999).Word(1);
    w.Word(0x8000 | 3);   // CMonthEntry: object 18
    w.Word(1).Word(1);
    w.Word(0x8000 | 5);   // CDayEntry: object 19
    w.Word(5).Word(1);
    w.Word(0x8000 | 7);   // CEntryInfo: object 20
    w.ShortString("called Mom").Word(1);
    // Class numbers hold for the whole archive: CActivity was introduced in a 1998 entry and is
    // referred to here from 1999.
    w.Word(0x8000 | 12).Word(16);   //   CActivity: object 21, analyzing
    w.Word(5).Dword(0).Dword(0).ShortString("");
    return w.bytes();
}

const char kSampleEntries[] =
    "biked with Joe/4/CTrait 31,CTrait 52,CActivity 13;paid the bills/2/CContext 58;called Mom/5/CActivity 16;";

TEST(JournalFileTest, AFullSaveWritesTheHeaderAndTheTaggedTree)
{
    CJournal journal;
    BuildSample(journal);
    EXPECT_EQ(Store([&](CArchive& ar) { journal.StoreDataFile(ar, TRUE); }), SampleImage());
}

// The flags are the reverse of the sample's, so the expected bytes 0 and 1 cannot come from
// BuildSample's settings. The entries in the journal must leave no trace in the output.
TEST(JournalFileTest, AHeaderOnlySaveWritesTheVersionAndTheTipFlags)
{
    CJournal journal;
    BuildSample(journal);
    journal.m_bEntriesTip = FALSE;
    journal.m_bAnalysisTip = TRUE;
    EXPECT_EQ(Store([&](CArchive& ar) { journal.StoreDataFile(ar, FALSE); }), (Bytes{1, 0, 1}));
}

TEST(JournalFileTest, LoadingReadsTheTreeInFileOrderAndKeepsAttributeKinds)
{
    Today today(1999, 1, 5);   // a page with entries: nothing is pruned or added
    CJournal journal;
    BOOL body = FALSE;
    EXPECT_EQ(Load(SampleImage(), [&](CArchive& ar) { body = journal.LoadDataFile(ar); }), 0u);
    EXPECT_TRUE(body);
    EXPECT_EQ(journal.m_bEntriesTip, 1);
    EXPECT_EQ(journal.m_bAnalysisTip, 0);
    EXPECT_EQ(Pages(journal), "1998-2-31:2 1999-1-5:1");
    EXPECT_EQ(Entries(journal), kSampleEntries);
    // Each kind names its attribute from its own table.
    const CEntryInfo* first = journal.GetYearAt(0)->GetMonthAt(0)->GetDayAt(0)->GetEntryAt(0);
    EXPECT_STREQ(first->GetAttributeAt(0)->GetName(), "creative");
    EXPECT_STREQ(first->GetAttributeAt(2)->GetName(), "abstract thinking");
    EXPECT_EQ(first->GetAttributeAt(2)->GetTable(), g_ActivityTable);
    // The date packed into one number: 1999 * 10000 + 1 * 100 + 5 = 19990105. After a load the
    // journal stands on today's page.
    EXPECT_EQ(journal.GetYear() * 10000 + journal.GetMonth() * 100 + journal.GetDay(), 19990105);
}

// Equality also rests on the date set here: a day without a page in the sample would get one on
// loading, and the image would grow.
TEST(JournalFileTest, ALoadedJournalIsSavedAgainByteForByte)
{
    Today today(1999, 1, 5);
    CJournal journal;
    Load(SampleImage(), [&](CArchive& ar) { journal.LoadDataFile(ar); });
    EXPECT_EQ(Store([&](CArchive& ar) { journal.StoreDataFile(ar, TRUE); }), SampleImage());
}

// Zero bytes or the header alone make LoadDataFile return FALSE, while a year count of 0 behind
// the header is a body and gives TRUE. Either way the old entry goes and today's page is made.
TEST(JournalFileTest, ShortFilesStartANewJournalOrAnEmptyOne)
{
    struct Case {
        const char* what;
        Bytes image;
        BOOL body;
        int entriesTip, analysisTip;
    };
    const Case cases[] = {
        {"an empty file is new data", {}, FALSE, 1, 1},
        {"a header alone is new data", {1, 0, 7}, FALSE, 0, 7},
        {"a header and an empty year list is an empty journal", {1, 1, 0, 0, 0}, TRUE, 1, 0},
        {"any version byte is accepted", {9, 1, 1, 0, 0}, TRUE, 1, 1},
    };
    Today today(2001, 6, 15);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CJournal journal;
        AddEntry(journal, 1998, 2, 27, "old", 3);   // replaced by what the file holds
        // -1 is neither TRUE nor FALSE, so a result that was not assigned would fail in both kinds
        // of case.
        BOOL body = -1;
        Load(c.image, [&](CArchive& ar) { body = journal.LoadDataFile(ar); });
        EXPECT_EQ(body, c.body);
        EXPECT_EQ(journal.m_bEntriesTip, c.entriesTip);
        EXPECT_EQ(journal.m_bAnalysisTip, c.analysisTip);
        EXPECT_EQ(Pages(journal), "2001-6-15:0");
        EXPECT_EQ(journal.GetYear() * 10000 + journal.GetMonth() * 100 + journal.GetDay(), 20010615);
    }
}

// Pruning works from the bottom up: an empty page goes, then a month without pages, then a year
// without months. Today's page is kept where it stands, or appended at the end if it is missing.
TEST(JournalFileTest, LoadingDropsEmptyPagesOfOtherDaysAndMakesTodaysPage)
{
    struct Case {
        const char* what;
        std::function<void(CJournal&)> build;
        const char* after;
    };
    const Case cases[] = {
        {"an empty page of an earlier day goes with its month and year", [](CJournal& j) { AddPage(j, 1998, 2, 27); },
         "2001-6-15:0"},
        {"today's empty page stays, in its place",
         [](CJournal& j) {
             AddPage(j, 2001, 6, 15);
             AddEntry(j, 1998, 2, 27, "x", 3);
         },
         "2001-6-15:0 1998-2-27:1"},
        {"a month keeps its pages with entries",
         [](CJournal& j) {
             AddPage(j, 1998, 2, 27);
             AddEntry(j, 1998, 2, 28, "x", 3);
         },
         "1998-2-28:1 2001-6-15:0"},
        {"a year keeps its months with entries",
         [](CJournal& j) {
             AddPage(j, 1998, 2, 27);
             AddEntry(j, 1998, 3, 1, "x", 3);
         },
         "1998-3-1:1 2001-6-15:0"},
        {"consecutive empty pages all go",
         [](CJournal& j) {
             AddPage(j, 1998, 2, 1);
             AddPage(j, 1998, 2, 2);
             AddEntry(j, 1998, 2, 3, "x", 3);
             AddPage(j, 1998, 2, 4);
         },
         "1998-2-3:1 2001-6-15:0"},
        {"a month or year stored without anything in it goes",
         [](CJournal& j) {
             j.AddYear(1997);
             j.AddYear(1998)->AddMonth(4);
             AddEntry(j, 1999, 1, 1, "x", 3);
         },
         "1999-1-1:1 2001-6-15:0"},
        {"February 31 is a page like any other", [](CJournal& j) { AddEntry(j, 1998, 2, 31, "x", 3); },
         "1998-2-31:1 2001-6-15:0"},
    };
    Today today(2001, 6, 15);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CJournal stored;
        c.build(stored);
        const Bytes image = Store([&](CArchive& ar) { stored.StoreDataFile(ar, TRUE); });
        CJournal journal;
        Load(image, [&](CArchive& ar) { journal.LoadDataFile(ar); });
        EXPECT_EQ(Pages(journal), c.after);
        CDayEntry* page = nullptr;
        // The lookup is given no date and goes by the journal's own, so day 15 shows that the date
        // was moved to today along with the page.
        EXPECT_TRUE(journal.FindPage(nullptr, nullptr, &page, FIND_ONLY));
        EXPECT_EQ(page->GetDay(), 15);
    }
}

// Header, then a year list of one year 1998 whose months follow.
ByteWriter OneYear(unsigned months)
{
    // The helpers from here on build on one another and stop at a child count, so the caller adds
    // whatever follows, well formed or not. They return by value, which lets a case extend its own
    // copy. The numbers beside the class names are the class number and the object number.
    ByteWriter w;
    w.Byte(1).Byte(1).Byte(1).Word(1);
    NewClass(w, "CYearEntry");   // 1, 2
    w.Word(1998).Word(months);
    return w;
}

// ... with one month 2 whose pages follow.
ByteWriter OneMonth(unsigned days)
{
    ByteWriter w = OneYear(1);
    NewClass(w, "CMonthEntry");   // 3, 4
    w.Word(2).Word(days);
    return w;
}

// ... with one page, day 5, whose entries follow.
ByteWriter OneDay(unsigned entries)
{
    ByteWriter w = OneMonth(1);
    NewClass(w, "CDayEntry");   // 5, 6
    w.Word(5).Word(entries);
    return w;
}

// ... with one entry whose attribute count follows.
ByteWriter OneEntry(unsigned attributes)
{
    ByteWriter w = OneDay(1);
    NewClass(w, "CEntryInfo");   // 7, 8
    w.ShortString("x").Word(attributes);
    return w;
}

struct BadFile {
    const char* what;
    Bytes image;
    const char* reason;
};

// The part of an image before its fault has to be valid. Otherwise the load could fail earlier for
// another reason, and the case would prove nothing about its own.
std::vector<BadFile> BadFiles()
{
    std::vector<BadFile> cases;
    auto add = [&cases](const char* what, ByteWriter w, const char* reason) {
        cases.push_back({what, w.bytes(), reason});
    };
    {
        ByteWriter w = OneYear(1);
        NewClass(w, "CMonthEntry");
        add("month 0", w.Word(0).Word(0), "month 0 out of range 1-12");
    }
    {
        ByteWriter w = OneYear(1);
        NewClass(w, "CMonthEntry");
        add("month 13", w.Word(13).Word(0), "month 13 out of range 1-12");
    }
    {
        ByteWriter w = OneMonth(1);
        NewClass(w, "CDayEntry");
        add("day 0", w.Word(0).Word(0), "day 0 out of range 1-31");
    }
    {
        ByteWriter w = OneMonth(1);
        NewClass(w, "CDayEntry");
        add("day 32", w.Word(32).Word(0), "day 32 out of range 1-31");
    }
    {
        ByteWriter w = OneYear(2);
        NewClass(w, "CMonthEntry");
        // 0x8003 announces a second object of class 3, CMonthEntry, and both carry month 3.
        // OneYear(2) promises two months, so the duplicate is the one fault.
        add("a month twice in a year", w.Word(3).Word(0).Word(0x8003).Word(3).Word(0), "month 3 twice in year 1998");
    }
    {
        ByteWriter w = OneMonth(2);
        NewClass(w, "CDayEntry");
        add("a day twice in a month", w.Word(9).Word(0).Word(0x8005).Word(9).Word(0), "day 9 twice in month 2");
    }
    {
        ByteWriter w;
        w.Byte(1).Byte(1).Byte(1).Word(2);
        NewClass(w, "CYearEntry");
        add("a year twice", w.Word(1998).Word(0).Word(0x8001).Word(1998).Word(0), "year 1998 twice");
    }
    // A tag of 0 is how an archive writes a null pointer, and the year list must not accept it as
    // a year.
    add("no object in the year list", ByteWriter().Byte(1).Byte(1).Byte(1).Word(1).Word(0),
        "no object where a year was expected");
    add("no object among the attributes", OneEntry(1).Word(0), "no object where an attribute was expected");
    {
        // The second entry names the first entry's attribute (object 10).
        ByteWriter w = OneDay(2);
        NewClass(w, "CEntryInfo");
        w.ShortString("a").Word(1);
        NewClass(w, "CTrait");   // 9, 10
        w.Word(31).Word(3).Dword(0).Dword(0).ShortString("");
        // So far the classes are 1, 3, 5, 7 and 9, and their objects 2, 4, 6, 8 and 10. The second
        // entry is object 11, and the WORD 10 without the 0x8000 bit points back to the trait
        // already read.
        w.Word(0x8007).ShortString("b").Word(1).Word(10);
        add("one attribute in two entries", w, "an attribute stored in two places");
    }
    {
        // The second year names the first year's month (object 4).
        ByteWriter w;
        w.Byte(1).Byte(1).Byte(1).Word(2);
        NewClass(w, "CYearEntry");
        w.Word(1998).Word(1);
        NewClass(w, "CMonthEntry");
        w.Word(3).Word(0);
        w.Word(0x8001).Word(1999).Word(1).Word(4);
        add("one month in two years", w, "a month stored in two places");
    }
    {
        ByteWriter w;
        w.Byte(1).Byte(1).Byte(1).Word(1);
        NewClass(w, "CMonthEntry");
        add("a month where a year belongs", w.Word(3).Word(0), "unexpected or unknown class. (CMonthEntry)");
    }
    {
        ByteWriter w = OneEntry(1);
        NewClass(w, "CDayEntry");
        add("a page among the attributes", w.Word(5).Word(0), "unexpected or unknown class. (CDayEntry)");
    }
    {
        ByteWriter w = OneEntry(1);
        // MFC uses 0xFFFF as the schema of a class that cannot be serialized. With that value the
        // case is about the class itself and not about a schema mismatch.
        NewClass(w, "CAttribute", 0xFFFF);
        add("an attribute of no kind", w.Word(31), "unexpected or unknown class. (CAttribute)");
    }
    {
        ByteWriter w = OneYear(1);
        NewClass(w, "CBogus");
        add("an unknown class", w, "unexpected or unknown class. (CBogus)");
    }
    {
        ByteWriter w;
        w.Byte(1).Byte(1).Byte(1).Word(1);
        NewClass(w, "CYearEntry", 2);
        add("another schema", w.Word(1998).Word(0), "different schema. (CYearEntry)");
    }
    add("a header cut short", ByteWriter().Byte(1).Byte(1), "end of the archive");
    // 0xFFFF in the count's WORD says that a DWORD count follows, here 2147483647. The zero WORD
    // after it would read as a null object, yet the expected reason is the end of the archive, so
    // the count has to be weighed against the bytes left before a tag is read. The page count
    // 0xFFFE below works the same way.
    add("a year count beyond the file", ByteWriter().Byte(1).Byte(1).Byte(1).Word(0xFFFF).Dword(0x7FFFFFFF).Word(0),
        "end of the archive");
    add("a page count beyond the file", OneMonth(0xFFFE).Word(0), "end of the archive");
    add("an attribute count beyond the file", OneEntry(0xFFFF).Word(0xFFFF), "end of the archive");
    {
        ByteWriter w = OneDay(1);
        NewClass(w, "CEntryInfo");
        // The length escapes twice, 255 to a WORD and 0xFFFF to a DWORD, and so claims 2147483647
        // characters where three follow.
        add("a description longer than the file", w.Byte(255).Word(0xFFFF).Dword(0x7FFFFFFF).Chars("abc"),
            "end of the archive");
    }
    return cases;
}

// What a load must leave alone when it fails.
std::string State(const CJournal& journal)
{
    // Pages, entries, flags and current date go into one string, so that a single comparison
    // covers them.
    return Pages(journal) + "|" + Entries(journal) + "|" + std::to_string(journal.m_bEntriesTip) +
           std::to_string(journal.m_bAnalysisTip) + "|" + std::to_string(journal.GetYear()) + "-" +
           std::to_string(journal.GetMonth()) + "-" + std::to_string(journal.GetDay());
}

TEST(JournalFileTest, ADamagedFileFailsWithItsReasonAndLeavesTheJournal)
{
    Today today(2001, 6, 15);
    for (const BadFile& c : BadFiles()) {
        SCOPED_TRACE(c.what);
        CJournal journal;
        BuildSample(journal);
        // This date differs from today's, so a load that moved the date before it failed would
        // show in State.
        journal.SetPageDate(1998, 2, 31);
        const std::string before = State(journal);
        try {
            Load(c.image, [&](CArchive& ar) { journal.LoadDataFile(ar); });
            ADD_FAILURE() << "loaded";
        } catch (const CArchiveException& e) {
            EXPECT_NE(e.GetErrorMessage().str().find(c.reason), std::string::npos) << e.GetErrorMessage().str();
        }
        EXPECT_EQ(State(journal), before);
    }
}

// The loop starts one byte past the header, since a file of just the header loads as new data, and
// ends one byte short of the full image, which would load.
TEST(JournalFileTest, EveryCutOfTheBodyIsRefused)
{
    Today today(1999, 1, 5);
    const Bytes image = SampleImage();
    for (std::size_t length = CJournal::kHeaderSize + 1; length < image.size(); ++length) {
        SCOPED_TRACE(length);
        CJournal journal;
        EXPECT_THROW(Load(Bytes(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(length)),
                          [&](CArchive& ar) { journal.LoadDataFile(ar); }),
                     CArchiveException);
        EXPECT_EQ(journal.GetYearCount(), 0);
    }
}

TEST(JournalFileTest, AnEntryCountsItsAttributesInAPlainWord)
{
    // 0xFFFF is where a plain WORD and an object-list count part: the list
    // count would escape to a DWORD there.
    Today today(1998, 2, 5);
    CJournal journal;
    CEntryInfo* entry = AddEntry(journal, 1998, 2, 5, "x", 3);
    for (int i = 0; i < 0xFFFF; ++i)
        entry->AddAttribute(Activity(13));
    const Bytes image = Store([&](CArchive& ar) { journal.StoreDataFile(ar, TRUE); });
    ByteWriter start = OneEntry(0xFFFF);
    NewClass(start, "CActivity");
    ASSERT_GT(image.size(), start.size());
    EXPECT_EQ(Bytes(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(start.size())), start.bytes());
    // After the prefix come the first attribute's id (2), 65534 attributes of 4 bytes, each a
    // class tag and an id, the rating (2), two DWORDs (8) and the length byte of an empty string
    // (1): 262149 bytes in all. The class number stays small however many objects follow, so its
    // tag remains a WORD.
    EXPECT_EQ(image.size(), start.size() + 2 + (0xFFFF - 1) * 4 + 2 + 4 + 4 + 1);

    CJournal loaded;
    Load(image, [&](CArchive& ar) { loaded.LoadDataFile(ar); });
    EXPECT_EQ(loaded.GetYearAt(0)->GetMonthAt(0)->GetDayAt(0)->GetEntryAt(0)->GetAttributeCount(), 0xFFFF);

    entry->AddAttribute(Activity(13));   // one more than the count can say
    // 65536 would wrap to 0 in a WORD, and a reader would then take the first attribute's tag for
    // the rating, so storing must throw.
    EXPECT_THROW(Store([&](CArchive& ar) { journal.StoreDataFile(ar, TRUE); }), CArchiveException);
}

TEST(JournalFileTest, ReservedFieldsAreReadAndWrittenAsZero)
{
    Today today(1998, 2, 5);
    // With no attributes the rating 3 follows the count directly. The reserved values stay in the
    // loaded entry, but saving puts zeros and an empty string in their place.
    ByteWriter w = OneEntry(0);
    w.Word(3).Dword(7).Dword(0xFFFFFFFF).ShortString("old");
    CJournal journal;
    Load(w.bytes(), [&](CArchive& ar) { journal.LoadDataFile(ar); });
    const CEntryInfo* entry = journal.GetYearAt(0)->GetMonthAt(0)->GetDayAt(0)->GetEntryAt(0);
    EXPECT_EQ(entry->m_dwReserved1, 7u);
    EXPECT_EQ(entry->m_strReserved, "old");
    ByteWriter expected = OneEntry(0);
    expected.Word(3).Dword(0).Dword(0).ShortString("");
    EXPECT_EQ(Store([&](CArchive& ar) { journal.StoreDataFile(ar, TRUE); }), expected.bytes());
}

// InitAnalyzer.dat: no header; the years, then the page to show.
Bytes DemoImage()
{
    ByteWriter w;
    w.Word(1);
    NewClass(w, "CYearEntry");
    w.Word(1998).Word(1);
    NewClass(w, "CMonthEntry");
    w.Word(2).Word(2);
    NewClass(w, "CDayEntry");
    w.Word(27).Word(0);   // an empty page: a demonstration is not pruned
    w.Word(0x8005).Word(28).Word(1);
    NewClass(w, "CEntryInfo");
    w.ShortString("raked leaves").Word(1);
    NewClass(w, "CActivity");
    w.Word(17).Word(3).Dword(0).Dword(0).ShortString("");
    w.Word(1998).Word(2).Word(28);   // the page to show
    return w.bytes();
}

TEST(JournalFileTest, TheDemonstrationFileHoldsTheYearsAndThePageToShow)
{
    CJournal demo;
    AddPage(demo, 1998, 2, 27);
    AddEntry(demo, 1998, 2, 28, "raked leaves", 3, {Activity(17)});
    demo.SetPageDate(1998, 2, 28);
    EXPECT_EQ(Store([&](CArchive& ar) { demo.StoreInitData(ar); }), DemoImage());
}

// Today is 2001-6-15, yet no page is made for it, and the empty page of February 27 stays; loading
// a data file would do the opposite in both respects. The format holds no tip flags, so
// BuildSample's FALSE must survive.
TEST(JournalFileTest, TheDemonstrationReplacesTheJournalUnprunedAndKeepsTheTipFlags)
{
    Today today(2001, 6, 15);
    CJournal journal;
    BuildSample(journal);
    Load(DemoImage(), [&](CArchive& ar) { journal.LoadInitData(ar); });
    EXPECT_EQ(Pages(journal), "1998-2-27:0 1998-2-28:1");
    EXPECT_EQ(Entries(journal), "raked leaves/3/CActivity 17;");
    EXPECT_EQ(journal.GetYear() * 10000 + journal.GetMonth() * 100 + journal.GetDay(), 19980228);
    EXPECT_EQ(journal.m_bAnalysisTip, FALSE);
}

TEST(JournalFileTest, AFailedDemonstrationLeavesTheJournal)
{
    Bytes missingPage = DemoImage();
    // WORDs are stored low byte first, so the second byte from the end is the low half of the day:
    // 28 becomes 29.
    missingPage[missingPage.size() - 2] = 29;   // no page on February 29
    Bytes cut = DemoImage();
    cut.resize(cut.size() - 1);
    Bytes damaged = DemoImage();
    // The first letter of the class name is replaced in place. The name keeps its length, so the
    // tag is still well formed and just names an unknown class.
    const std::string name = "CActivity";
    *std::search(damaged.begin(), damaged.end(), name.begin(), name.end()) = 'X';
    const struct {
        const char* what;
        Bytes image;
        const char* reason;
    } cases[] = {
        {"the page to show is not in the file", missingPage, "the page to show, 1998-2-29, is not in the journal"},
        {"the date is cut short", cut, "end of the archive"},
        {"a damaged class tag", damaged, "unknown class"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CJournal journal;
        BuildSample(journal);
        journal.SetPageDate(1999, 1, 5);
        const std::string before = State(journal);
        try {
            Load(c.image, [&](CArchive& ar) { journal.LoadInitData(ar); });
            ADD_FAILURE() << "loaded";
        } catch (const CArchiveException& e) {
            EXPECT_NE(e.GetErrorMessage().str().find(c.reason), std::string::npos) << e.GetErrorMessage().str();
        }
        EXPECT_EQ(State(journal), before);
    }
}

}   // namespace
