/*
 * Exercises the journal's tree of years, months, days and entries, and the attributes that entries
 * carry, on plain objects without a frame. Several tests build a journal with the FIND_CREATE
 * look-ups, act on it and compare the string from Pages, so list order, entry counts and emptied
 * parents are checked in one go. SetPageDate chooses the date that FindPage and RemoveCurrentPage
 * then work on, so it has to come first. The last test makes attributes by kind and lets each
 * report itself to a recording selector.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyzer/AttrListSelector.h"
#include "tests/analyzer/JournalTestSupport.h"

using namespace journal_test;

namespace {

TEST(JournalTreeTest, LookUpsFindOrAppendButNeverSort)
{
    CJournal journal;
    // This FIND_ONLY miss must leave nothing behind: the count of 2 below would otherwise be
    // reached with a stray year in the list.
    EXPECT_EQ(journal.FindYear(1999, FIND_ONLY), nullptr);
    CYearEntry* later = journal.FindYear(1999, FIND_CREATE);
    CYearEntry* earlier = journal.FindYear(1998, FIND_CREATE);
    EXPECT_EQ(journal.FindYear(1999, FIND_CREATE), later);   // found, not made again
    ASSERT_EQ(journal.GetYearCount(), 2);
    EXPECT_EQ(journal.GetYearAt(0), later);
    EXPECT_EQ(journal.GetYearAt(1), earlier);

    EXPECT_EQ(earlier->FindMonth(11, FIND_ONLY), nullptr);
    CMonthEntry* november = earlier->FindMonth(11, FIND_CREATE);
    earlier->FindMonth(2, FIND_CREATE);
    earlier->FindMonth(7, FIND_CREATE);
    // The months were made as 11, 2, 7 and the list keeps that order. The sorted numbers go to a
    // separate vector, and GetFirstMonth and GetLastMonth go by month number, so they answer 2 and
    // 11 rather than the list's ends 11 and 7.
    EXPECT_EQ(earlier->GetMonthAt(0), november);
    std::vector<int> months;
    EXPECT_EQ(earlier->GetSortedMonths(months), 3);
    EXPECT_EQ(months, (std::vector<int>{2, 7, 11}));
    EXPECT_EQ(earlier->GetFirstMonth()->GetMonth(), 2);
    EXPECT_EQ(earlier->GetLastMonth()->GetMonth(), 11);

    for (int day : {30, 4, 17})
        november->FindDay(day, FIND_CREATE);
    // Made in the order 30, 4, 17, so day 4 stands at index 1.
    EXPECT_EQ(november->FindDay(4, FIND_ONLY), november->GetDayAt(1));
    EXPECT_EQ(november->FindDay(5, FIND_ONLY), nullptr);
    std::vector<int> days;
    EXPECT_EQ(november->GetSortedDays(days), 3);
    EXPECT_EQ(days, (std::vector<int>{4, 17, 30}));
    EXPECT_EQ(november->GetFirstDay(), 4);
    EXPECT_EQ(november->GetLastDay(), 30);

    // An empty year has no month to return and gives null; an empty month gives 0, which is no day
    // of a month.
    CYearEntry empty(2000);
    EXPECT_EQ(empty.GetFirstMonth(), nullptr);
    CMonthEntry noPages(3);
    EXPECT_EQ(noPages.GetFirstDay(), 0);
}

TEST(JournalTreeTest, FindPageStopsAtTheFirstMissingLevelOrMakesThemAll)
{
    CJournal journal;
    AddPage(journal, 1998, 2, 27);
    struct Case {
        int year, month, day;
        BOOL found;
    };
    // The first date has a page; the others miss at the year, at the month and at the day, in that
    // turn.
    const Case cases[] = {{1998, 2, 27, TRUE}, {1997, 2, 27, FALSE}, {1998, 3, 27, FALSE}, {1998, 2, 28, FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        journal.SetPageDate(c.year, c.month, c.day);
        // The pointers start as null in each round, so a day that is set afterwards can come from
        // this look-up alone.
        CYearEntry* year = nullptr;
        CMonthEntry* month = nullptr;
        CDayEntry* day = nullptr;
        EXPECT_EQ(journal.FindPage(&year, &month, &day, FIND_ONLY), c.found);
        EXPECT_EQ(day != nullptr, c.found == TRUE);
        if (day) {
            EXPECT_EQ(year->GetYear(), 1998);
            EXPECT_EQ(month->GetMonth(), 2);
            EXPECT_EQ(day->GetDay(), 27);
        }
    }
    // Four look-ups with FIND_ONLY, three of them misses, have added nothing to the tree.
    EXPECT_EQ(Pages(journal), "1998-2-27:0");
    journal.SetPageDate(1999, 1, 5);
    // A caller that needs none of the three levels may pass null for them; the page is still made.
    EXPECT_TRUE(journal.FindPage(nullptr, nullptr, nullptr, FIND_CREATE));
    EXPECT_EQ(Pages(journal), "1998-2-27:0 1999-1-5:0");
}

TEST(JournalTreeTest, RemovingTheCurrentPageTakesEmptiedMonthsAndYearsWithIt)
{
    struct Case {
        const char* what;
        int year, month, day;
        const char* after;
    };
    // Pages would show a month left empty as "1998-3:-" and a year left empty as "1999:-", so
    // these strings also prove that the emptied parents are gone. The last date has no page, and
    // removing it changes nothing.
    const Case cases[] = {
        {"a page among others", 1998, 2, 27, "1998-2-28:0 1998-3-2:1 1999-1-5:2"},
        {"the only page of its month", 1998, 3, 2, "1998-2-27:1 1998-2-28:0 1999-1-5:2"},
        {"the only page of its year", 1999, 1, 5, "1998-2-27:1 1998-2-28:0 1998-3-2:1"},
        {"a date without a page", 1998, 4, 1, "1998-2-27:1 1998-2-28:0 1998-3-2:1 1999-1-5:2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removal changes the tree, so each case starts from a newly built journal.
        CJournal journal;
        AddEntry(journal, 1998, 2, 27, "a", 3);
        AddPage(journal, 1998, 2, 28);
        AddEntry(journal, 1998, 3, 2, "b", 3);
        AddEntry(journal, 1999, 1, 5, "c", 3);
        AddEntry(journal, 1999, 1, 5, "d", 3);
        journal.SetPageDate(c.year, c.month, c.day);
        journal.RemoveCurrentPage();
        EXPECT_EQ(Pages(journal), c.after);
    }
}

TEST(JournalTreeTest, TodaysPageIsMadeAndBecomesTheCurrentPage)
{
    Today today(2001, 6, 15);
    int year = 0, month = 0, day = 0;
    GetToday(year, month, day);
    // Packs the date into one number so that a single comparison covers all three parts: 2001 *
    // 10000 + 6 * 100 + 15.
    EXPECT_EQ(year * 10000 + month * 100 + day, 20010615);

    CJournal journal;
    AddEntry(journal, 2001, 6, 15, "already there", 4);
    journal.SelectToday();
    // The count is still 1: SelectToday found the page with its entry and neither replaced it nor
    // added a second one.
    EXPECT_EQ(Pages(journal), "2001-6-15:1");
    CJournal fresh;
    fresh.InitNewData();
    EXPECT_EQ(Pages(fresh), "2001-6-15:0");
    EXPECT_EQ(fresh.GetYear() * 10000 + fresh.GetMonth() * 100 + fresh.GetDay(), 20010615);
}

TEST(JournalTreeTest, APageDateCanBeTakenBackOnce)
{
    CJournal journal;
    journal.SetPageDate(1998, 2, 27);
    journal.SetPageDate(1998, 3, 5);
    // Two dates were set and one is taken back, which leads to the first of them. Neither date
    // needs a page for this.
    journal.RestorePageDate();
    EXPECT_EQ(journal.GetYear() * 10000 + journal.GetMonth() * 100 + journal.GetDay(), 19980227);
}

TEST(JournalTreeTest, TheEntryCountSumsAllPagesInSixteenBits)
{
    CJournal journal;
    EXPECT_EQ(journal.CountEntries(), 0);
    AddEntry(journal, 1998, 2, 27, "a", 3);
    AddEntry(journal, 1998, 2, 28, "b", 3);
    AddEntry(journal, 1999, 1, 5, "c", 3);
    EXPECT_EQ(journal.CountEntries(), 3);
    CDayEntry* page = journal.FindYear(2000, FIND_CREATE)->FindMonth(1, FIND_CREATE)->FindDay(1, FIND_CREATE);
    // 0x10000 entries are exactly one full turn of a 16-bit counter, so the sum comes back to the
    // 3 it had before.
    for (int i = 0; i < 0x10000; ++i)
        page->AddNewEntry();
    EXPECT_EQ(journal.CountEntries(), 3);   // 65539 keeps its low 16 bits
}

TEST(JournalTreeTest, APageAddsRemovesAndReordersItsEntries)
{
    CDayEntry page(5);
    CEntryInfo* a = page.AddNewEntry();
    EXPECT_TRUE(a->m_strDescription.IsEmpty());
    EXPECT_EQ(a->GetAttributeCount(), 0);
    EXPECT_EQ(a->m_nRating, CEntryInfo::kRatingUnset);
    CEntryInfo* b = page.AddNewEntry();
    CEntryInfo* c = page.AddNewEntry();
    // The order goes from a, b, c to c, b, a. Taking out b leaves c, a, and removing index 0 then
    // leaves a alone.
    page.SwapEntries(0, 2);
    EXPECT_EQ(page.GetEntryAt(0), c);
    EXPECT_EQ(page.GetEntryAt(2), a);
    page.RemoveEntry(b);
    EXPECT_EQ(page.GetEntryCount(), 2);
    CEntryInfo stranger;
    page.RemoveEntry(&stranger);   // not on the page: nothing happens
    EXPECT_EQ(page.GetEntryCount(), 2);
    page.RemoveEntryAt(0);
    EXPECT_EQ(page.GetEntryAt(0), a);
    // The helpers allocate the attributes and the test keeps no pointer to them once they are
    // added.
    a->AddAttribute(Trait(31));
    a->AddAttribute(Activity(13));
    a->RemoveAllAttributes();
    EXPECT_EQ(a->GetAttributeCount(), 0);
    page.RemoveAllEntries();
    EXPECT_TRUE(page.IsEmpty());
}

// Notes each selection as "list:name;", so an empty log proves that no list was asked at all.
class RecordingLists : public IAttrListSelector {
public:
    void SelectActivity(const char* name) override { log += std::string("activity:") + name + ";"; }
    void SelectTrait(const char* name) override { log += std::string("trait:") + name + ";"; }
    void SelectContext(const char* name) override { log += std::string("context:") + name + ";"; }
    std::string log;
};

TEST(JournalTreeTest, AttributesAreMadeByKindNamedFromTheirTableAndSelectThemselvesInTheirList)
{
    struct Case {
        int kind;
        const char* name;
        int id;
        const char* className;
        const char* selected;
    };
    const Case cases[] = {
        {KIND_ACTIVITY, "abstract thinking", 13, "CActivity", "activity:abstract thinking;"},
        {KIND_TRAIT, "creative", 31, "CTrait", "trait:creative;"},
        {KIND_CONTEXT, "involves routine", 58, "CContext", "context:involves routine;"},
        // A name of another table is unknown to this one.
        {KIND_TRAIT, "abstract thinking", ATTR_END, "CTrait", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The caller owns what CreateAttribute returns, hence the unique_ptr.
        std::unique_ptr<CAttribute> attribute(CreateAttribute(c.kind));
        ASSERT_NE(attribute, nullptr);
        attribute->SetName(c.name);
        EXPECT_EQ(attribute->GetId(), c.id);
        EXPECT_STREQ(attribute->GetRuntimeClass()->m_lpszClassName, c.className);
        EXPECT_EQ(attribute->GetIndex(), 12);   // the base's; the analysis uses the id
        RecordingLists lists;
        attribute->SelectInList(lists);
        EXPECT_EQ(lists.log, c.selected);
        if (c.id != ATTR_END)
            EXPECT_STREQ(attribute->GetName(), c.name);
        else
            EXPECT_EQ(attribute->GetName(), nullptr);
    }
    // A number that is no attribute kind gives null, not an attribute of some default kind.
    EXPECT_EQ(CreateAttribute(1), nullptr);
    EXPECT_EQ(CreateAttribute(4), nullptr);
}

}   // namespace
