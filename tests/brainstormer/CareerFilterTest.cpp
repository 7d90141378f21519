/*
 * Checks which careers a CCareerFilter lets through, what score it leaves, and the bytes it is
 * stored as. The fixture writes a small career database into memory, loads it into a CareerTable
 * and keeps the index of each career, so a test sets filter fields and then runs the filter on
 * chosen careers. A pass leaves the score alone, a failed criterion sets -999 and a search text
 * that cannot be parsed sets -9999. The text is parsed once by BeginSearch or else for each
 * career, and the message log shows how often an error was reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brainstormer/CareerDbWriter.h"
#include "brainstormer/CareerFilter.h"
#include "brainstormer/CareerTable.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "tests/support/ByteWriter.h"
#include "tests/support/MessageLog.h"
#include "tests/support/ObjectImage.h"
#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Put into the score before each run, so that a pass can be told from a filter that wrote
// something. The value is exact as a float, which makes comparing with EXPECT_EQ sound.
constexpr float kUntouched = 12345.0f;

// The image holds every filter value but not m_bEnabled, so comparing two images compares all the
// values at once and ignores whether the filters are on.
Bytes StoreFilter(CCareerFilter& filter) { return StoreObject(filter); }

// Loads filter from bytes; the image must be used up exactly.
void LoadFilter(CCareerFilter& filter, const Bytes& bytes) { LoadObject(filter, bytes); }

// The filter page's education rows and the career education index each
// stands for.
constexpr int kBoxEducation[CAREER_EDUCATION_BOXES] = {4, 2, 10, 5, 9, 1, 0, 3, 7, 6};

// A small career database with careers for every level, for self-employed
// percentages around the thresholds, for every education index, and a few
// texts to search.
class CareerFilterTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::vector<CareerSpec> specs;
        // Fills in the texts a spec leaves empty and returns its position in specs. The tests use
        // that position as the career's index in the table, so loading and Prepare must keep the
        // order.
        auto add = [&specs](CareerSpec spec) {
            if (spec.description.empty())
                spec.description = "No particular text.";
            if (spec.crosswalk1.empty())
                spec.crosswalk1 = "None";
            specs.push_back(std::move(spec));
            return static_cast<int>(specs.size()) - 1;
        };
        // One career per level, with the same level in all four fields. A single career can then
        // serve each threshold test, because the other thresholds stay at their reset values. The
        // last level, OUTLOOK_NO_DATA, marks missing data.
        for (int level = 0; level <= OUTLOOK_NO_DATA; ++level) {
            CareerSpec spec;
            spec.title = "Level " + std::to_string(level);
            spec.openingsLevel = spec.earningsLevel = spec.partTimeLevel = spec.unemploymentLevel = level;
            m_level[level] = add(spec);
        }
        for (float percent : kPercents) {
            CareerSpec spec;
            spec.title = "Self-employed " + std::to_string(percent);
            spec.selfEmployedPercent = percent;
            m_percent.push_back(add(spec));
        }
        for (int education = 0; education < CAREER_EDUCATION_COUNT; ++education) {
            CareerSpec spec;
            spec.title = "Education " + std::to_string(education);
            spec.education = education;
            m_education[education] = add(spec);
        }
        CareerSpec nurse;
        nurse.title = "Registered Nurse";
        nurse.description = "Cares for patients in hospitals.";
        nurse.crosswalk1 = "Staff nurses";
        nurse.crosswalk2 = "Licensed practitioners";
        nurse.openingsLevel = 3;   // fails a strict openings threshold
        m_nurse = add(nurse);
        CareerSpec teacher;
        teacher.title = "Teacher";
        teacher.description = "Teaches pupils in schools.";
        teacher.crosswalk1 = "Instructors";   // no second crosswalk
        m_teacher = add(teacher);

        // Building the table through the writer and the loader gives the filter the same kind of
        // table that a database file would.
        const Bytes db = WriteCareerDb(specs);
        DWORD version = 0;
        // A failed assertion ends SetUp here, before anything reads from a table that did not
        // load.
        ASSERT_TRUE(m_table.LoadFromBytes(db.data(), db.size(), "occ.db", &version));
        m_table.Prepare();
        ASSERT_EQ(m_table.GetCount(), static_cast<int>(specs.size()));
        // A disabled filter passes everything, so the tests that expect a rejection need it on.
        m_filter.m_bEnabled = TRUE;
    }

    // Runs the filter on one career: whether it passes, and the score it
    // leaves.
    std::pair<bool, float> Run(int career)
    {
        float score = kUntouched;
        // BOOL is an integer type, so the result is compared with FALSE to accept any nonzero
        // value as a pass.
        const bool passes = m_filter.PassesFilter(m_table, career, &score) != FALSE;
        return {passes, score};
    }

    // Covers passes and ordinary rejections only. A syntax error leaves -9999 instead of -999, so
    // the tests for it call Run themselves.
    void ExpectPasses(int career, bool passes)
    {
        const auto [result, score] = Run(career);
        EXPECT_EQ(result, passes);
        EXPECT_EQ(score, passes ? kUntouched : -999.0f);
    }

    // Runs parallel to m_percent: the career for kPercents[i] has the index m_percent[i].
    static constexpr float kPercents[] = {0.0f, 24.9f, 25.0f, 25.1f, 49.99f, 74.9f, 75.0f};

    CareerTable m_table;
    CCareerFilter m_filter;
    // Collects the messages reported during a test; the tests count its texts to see whether and
    // how often the search text was parsed in vain.
    MessageLog m_messages;
    int m_level[OUTLOOK_NO_DATA + 1] = {};
    std::vector<int> m_percent;   // by kPercents
    // Indexed by the career education index, not by the row of the filter page; kBoxEducation
    // translates between the two.
    int m_education[CAREER_EDUCATION_COUNT] = {};
    int m_nurse = -1;
    int m_teacher = -1;
};

TEST_F(CareerFilterTest, ResetLetsEveryCareerPass)
{
    // Settings that would each reject some careers, so that anything Reset forgets shows up in the
    // loop below.
    m_filter.m_bEnabled = TRUE;
    m_filter.m_nOpeningsThreshold = 0;
    m_filter.m_bEducationAllowed[3] = FALSE;
    m_filter.m_strText = "nurse";
    m_filter.m_bSearchTitle = TRUE;
    m_filter.Reset();
    EXPECT_FALSE(m_filter.m_bEnabled);

    // Enabled but at the reset values, the filter still removes nothing.
    m_filter.m_bEnabled = TRUE;
    for (int i = 0; i < m_table.GetCount(); ++i) {
        SCOPED_TRACE(m_table.GetTitle(i));
        ExpectPasses(i, true);
    }
}

TEST_F(CareerFilterTest, ADisabledFilterPassesEveryCareerUnscored)
{
    m_filter.m_bEnabled = FALSE;
    // Every criterion is set to reject: the strictest thresholds, no education allowed and a text
    // that does not parse. Only the disabled flag can let the careers pass.
    m_filter.m_nOpeningsThreshold = m_filter.m_nEarningsThreshold = m_filter.m_nPartTimeThreshold = 0;
    m_filter.m_nUnemploymentThreshold = 3;
    m_filter.m_nSelfEmployedThreshold = 75;
    for (BOOL& allowed : m_filter.m_bEducationAllowed)
        allowed = FALSE;
    m_filter.m_strText = "\"unterminated";
    m_filter.m_bSearchTitle = TRUE;
    for (int i = 0; i < m_table.GetCount(); ++i) {
        SCOPED_TRACE(m_table.GetTitle(i));
        ExpectPasses(i, true);
    }
    // An empty log shows that the broken text was not even parsed.
    EXPECT_TRUE(m_messages.texts.empty());
}

// Names the threshold a case sets, so that one table of cases can cover all four fields.
enum class Level { Openings, Earnings, PartTime, Unemployment };

TEST_F(CareerFilterTest, LevelThresholdsRemoveWorseCareersAndKeepThoseWithoutData)
{
    struct Case {
        Level field;
        int threshold;
        int level;
        bool passes;
    };
    // Openings, earnings and part-time work: a higher level is worse.
    // Unemployment: a lower level is worse (more unemployment).
    const Case cases[] = {
        {Level::Openings, 0, 0, true},      {Level::Openings, 0, 1, false},    {Level::Openings, 0, 4, true},
        {Level::Openings, 2, 2, true},      {Level::Openings, 2, 3, false},    {Level::Earnings, 1, 1, true},
        {Level::Earnings, 1, 2, false},     {Level::Earnings, 0, 4, true},     {Level::PartTime, 1, 1, true},
        {Level::PartTime, 1, 2, false},     {Level::PartTime, 0, 4, true},     {Level::Unemployment, 0, 0, true},
        {Level::Unemployment, 2, 1, false}, {Level::Unemployment, 2, 2, true}, {Level::Unemployment, 2, 3, true},
        {Level::Unemployment, 3, 2, false}, {Level::Unemployment, 3, 3, true}, {Level::Unemployment, 3, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << static_cast<int>(c.field) << " threshold " << c.threshold
                                        << " level " << c.level);
        // Clears the threshold of the previous case. Unlike Reset, this leaves m_bEnabled alone,
        // so the filter stays on.
        m_filter.ResetValues();
        switch (c.field) {
        case Level::Openings: m_filter.m_nOpeningsThreshold = c.threshold; break;
        case Level::Earnings: m_filter.m_nEarningsThreshold = c.threshold; break;
        case Level::PartTime: m_filter.m_nPartTimeThreshold = c.threshold; break;
        case Level::Unemployment: m_filter.m_nUnemploymentThreshold = c.threshold; break;
        }
        ExpectPasses(m_level[c.level], c.passes);
    }
}

TEST_F(CareerFilterTest, SelfEmploymentComparesThePercentAsAFloat)
{
    struct Case {
        int threshold;
        float percent;
        bool passes;
    };
    // The values just below a threshold guard against rounding: 49.99 rounded to a whole percent
    // would be 50 and wrongly pass a threshold of 50.
    const Case cases[] = {
        {0, 0.0f, true},     {25, 24.9f, false}, {25, 25.0f, true}, {25, 25.1f, true},
        {50, 49.99f, false}, {75, 74.9f, false}, {75, 75.0f, true}, {75, 25.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "threshold " << c.threshold << " percent " << c.percent);
        int career = -1;
        // Comparing floats exactly works here because the cases and kPercents use the same
        // literals.
        for (std::size_t i = 0; i < std::size(kPercents); ++i)
            if (kPercents[i] == c.percent)
                career = m_percent[i];
        // Catches a case whose percentage has no career in kPercents, before -1 is used as an
        // index.
        ASSERT_GE(career, 0);
        m_filter.ResetValues();
        m_filter.m_nSelfEmployedThreshold = c.threshold;
        ExpectPasses(career, c.passes);
    }
}

TEST_F(CareerFilterTest, EachEducationBoxAdmitsItsOwnEducationIndex)
{
    for (int box = 0; box < CAREER_EDUCATION_BOXES; ++box) {
        SCOPED_TRACE(testing::Message() << "only box " << box);
        // Leaves exactly one box set. With only box 0 set, education index 4 passes and all others
        // fail, including 8 and 11, which belong to no box.
        for (int j = 0; j < CAREER_EDUCATION_BOXES; ++j)
            m_filter.m_bEducationAllowed[j] = j == box;
        for (int education = 0; education < CAREER_EDUCATION_COUNT; ++education) {
            SCOPED_TRACE(testing::Message() << "education " << education);
            ExpectPasses(m_education[education], education == kBoxEducation[box]);
        }
    }
}

TEST_F(CareerFilterTest, CareersWithoutEducationDataPassOnlyWhileEveryBoxIsSet)
{
    // The two education indices that are missing from kBoxEducation. No box can admit them, so
    // they pass only while the education criterion as a whole is unrestricted.
    for (int noData : {8, 11}) {
        SCOPED_TRACE(noData);
        m_filter.ResetValues();
        ExpectPasses(m_education[noData], true);
        // Clearing any single box is enough to make education a real restriction, whichever box it
        // is.
        for (int box = 0; box < CAREER_EDUCATION_BOXES; ++box) {
            SCOPED_TRACE(testing::Message() << "box " << box << " cleared");
            m_filter.ResetValues();
            m_filter.m_bEducationAllowed[box] = FALSE;
            ExpectPasses(m_education[noData], false);
        }
    }
    // With no box set nothing passes, so an empty choice does not count as no restriction.
    for (BOOL& allowed : m_filter.m_bEducationAllowed)
        allowed = FALSE;
    for (int education = 0; education < CAREER_EDUCATION_COUNT; ++education) {
        SCOPED_TRACE(education);
        ExpectPasses(m_education[education], false);
    }
}

TEST_F(CareerFilterTest, CopyFromTakesEveryValueAndEnablesTheCopy)
{
    CCareerFilter source;
    // Off on purpose: the copy must come out enabled even though its source is not.
    source.m_bEnabled = FALSE;
    source.m_strText = "nurse -aide";
    source.m_bSearchTitle = TRUE;
    source.m_bSearchCrosswalks = TRUE;
    source.m_bEducationAllowed[0] = FALSE;
    source.m_bEducationAllowed[9] = FALSE;
    source.m_nEarningsThreshold = 1;
    source.m_nOpeningsThreshold = 2;
    source.m_nPartTimeThreshold = 0;
    source.m_nUnemploymentThreshold = 3;
    source.m_nSelfEmployedThreshold = 50;

    CCareerFilter copy;
    copy.CopyFrom(source);
    EXPECT_TRUE(copy.m_bEnabled);
    // Comparing the images covers every copied value, so a field added to the filter and its image
    // but forgotten in CopyFrom fails here once the source gives it a value other than the
    // default.
    EXPECT_EQ(StoreFilter(copy), StoreFilter(source));

    copy.ResetValues();   // values only: the copy stays enabled
    EXPECT_TRUE(copy.m_bEnabled);
    // The fixture's filter still has its initial values; only its enabled flag was changed, and
    // that is not in the image.
    EXPECT_EQ(StoreFilter(copy), StoreFilter(m_filter));
}

TEST(CareerFilterImageTest, TheResetFilterIsThirtyThreeBytes)
{
    CCareerFilter filter;
    // 1 byte for the empty text, 3 search flags, 10 education boxes, 5 thresholds of 2 bytes, two
    // reserved values of 4 bytes and 1 byte for the reserved string: 1 + 3 + 10 + 10 + 8 + 1 = 33.
    // The reset thresholds are 3 where a high level is worse and 0 for unemployment and
    // self-employment, the loosest setting of each.
    const Bytes expected = ByteWriter()
                               .Byte(0)   // text ""
                               .Byte(0)
                               .Byte(0)
                               .Byte(0)   // search flags
                               .Byte(1)
                               .Byte(1)
                               .Byte(1)
                               .Byte(1)
                               .Byte(1)   // education boxes
                               .Byte(1)
                               .Byte(1)
                               .Byte(1)
                               .Byte(1)
                               .Byte(1)
                               .Word(3)
                               .Word(3)
                               .Word(3)
                               .Word(0)
                               .Word(0)   // thresholds
                               .Dword(0)
                               .Dword(0)
                               .Byte(0)   // reserved string
                               .bytes();
    ASSERT_EQ(expected.size(), 33u);
    EXPECT_EQ(StoreFilter(filter), expected);
    filter.m_bEnabled = TRUE;   // not part of the image
    EXPECT_EQ(StoreFilter(filter), expected);
}

TEST(CareerFilterImageTest, EveryFieldHasItsPlaceInTheImage)
{
    // The five thresholds all get different values and the flags are mixed, so fields stored in
    // the wrong order change the bytes. The thresholds are stored as earnings, openings,
    // part-time, unemployment and self-employed.
    CCareerFilter filter;
    filter.m_strText = "+nurse \"intensive care\"";
    filter.m_bSearchTitle = TRUE;
    filter.m_bSearchCrosswalks = TRUE;
    for (int box = 0; box < CAREER_EDUCATION_BOXES; ++box)
        filter.m_bEducationAllowed[box] = box % 3 == 0;
    filter.m_nEarningsThreshold = 1;
    filter.m_nOpeningsThreshold = 2;
    filter.m_nPartTimeThreshold = 0;
    filter.m_nUnemploymentThreshold = 3;
    filter.m_nSelfEmployedThreshold = 75;
    const Bytes expected = ByteWriter()
                               .ShortString("+nurse \"intensive care\"")
                               .Byte(1)
                               .Byte(0)
                               .Byte(1)
                               .Byte(1)
                               .Byte(0)
                               .Byte(0)
                               .Byte(1)
                               .Byte(0)
                               .Byte(0)
                               .Byte(1)
                               .Byte(0)
                               .Byte(0)
                               .Byte(1)
                               .Word(1)
                               .Word(2)
                               .Word(0)
                               .Word(3)
                               .Word(75)
                               .Dword(0)
                               .Dword(0)
                               .Byte(0)
                               .bytes();
    const Bytes image = StoreFilter(filter);
    EXPECT_EQ(image, expected);

    CCareerFilter back;
    LoadFilter(back, image);
    // The image has no enabled flag, so loading cannot turn on a filter that was off.
    EXPECT_FALSE(back.m_bEnabled);
    EXPECT_STREQ(back.m_strText, "+nurse \"intensive care\"");
    EXPECT_EQ(back.m_nSelfEmployedThreshold, 75);
    EXPECT_EQ(StoreFilter(back), image);
}

TEST(CareerFilterImageTest, LoadingWidensWithoutSignAndSkipsTheReservedFields)
{
    // Bytes and words with the top bit set show the widening: 0xFF has to load as 255 and 0xFFFF
    // as 65535, not as -1. The reserved fields hold nonzero data that must be read past, since the
    // image has to be used up exactly.
    const Bytes image = ByteWriter()
                            .ShortString("x")
                            .Byte(0xFF)
                            .Byte(0x80)
                            .Byte(0)
                            .Byte(0xFF)
                            .Byte(0)
                            .Byte(0)
                            .Byte(0)
                            .Byte(0)
                            .Byte(0)
                            .Byte(0)
                            .Byte(0)
                            .Byte(0)
                            .Byte(2)
                            .Word(0xFFFF)
                            .Word(0x8000)
                            .Word(2)
                            .Word(1)
                            .Word(50)
                            .Dword(0xDEADBEEF)
                            .Dword(7)
                            .ShortString("reserved")
                            .bytes();
    CCareerFilter filter;
    filter.m_bEnabled = TRUE;
    LoadFilter(filter, image);
    EXPECT_TRUE(filter.m_bEnabled);   // left as it was
    EXPECT_STREQ(filter.m_strText, "x");
    // The flag keeps the stored value and is not reduced to TRUE, so code that tests it must
    // compare with FALSE, not with TRUE.
    EXPECT_EQ(filter.m_bSearchTitle, 0xFF);
    EXPECT_EQ(filter.m_bSearchDescription, 0x80);
    EXPECT_EQ(filter.m_bSearchCrosswalks, 0);
    EXPECT_EQ(filter.m_bEducationAllowed[0], 0xFF);
    EXPECT_EQ(filter.m_bEducationAllowed[9], 2);
    EXPECT_EQ(filter.m_nEarningsThreshold, 0xFFFF);
    EXPECT_EQ(filter.m_nOpeningsThreshold, 0x8000);
    EXPECT_EQ(filter.m_nPartTimeThreshold, 2);
    EXPECT_EQ(filter.m_nUnemploymentThreshold, 1);
    EXPECT_EQ(filter.m_nSelfEmployedThreshold, 50);

    // The reserved fields are written as zeros and an empty string again.
    const Bytes rewritten = StoreFilter(filter);
    // The text "x" takes 2 bytes, its length and one character; the rest is as long as in the
    // reset image, making 34.
    ASSERT_EQ(rewritten.size(), 2u + 3 + 10 + 10 + 8 + 1);
    // The last 9 bytes are the two reserved values of 4 bytes and the length byte of the empty
    // string.
    EXPECT_EQ(Bytes(rewritten.end() - 9, rewritten.end()), Bytes(9, 0));
}

// ---- the search text ----

TEST_F(CareerFilterTest, WithoutASearchBoxTheTextIsNotEvenParsed)
{
    // This text is a syntax error, so success and an empty log below prove that it was never
    // looked at while no search box is set.
    m_filter.m_strText = "\"unterminated";
    EXPECT_TRUE(m_filter.BeginSearch());
    ExpectPasses(m_nurse, true);
    ExpectPasses(m_teacher, true);
    EXPECT_TRUE(m_messages.texts.empty());
}

TEST_F(CareerFilterTest, TheSearchTextLooksOnlyInTheChosenTexts)
{
    struct Case {
        const char* text;
        BOOL title, description, crosswalks;
        bool nursePasses, teacherPasses;
    };
    // Each word occurs in only some of a career's texts, so a hit shows which text was searched.
    // Case is ignored: "nurse" finds "Registered Nurse". In "teacher pupils" the first word is
    // found in the title and the second in the description.
    const Case cases[] = {
        {"nurse", TRUE, FALSE, FALSE, true, false},
        {"patients", TRUE, FALSE, FALSE, false, false},
        {"patients", FALSE, TRUE, FALSE, true, false},
        {"nurse", FALSE, TRUE, FALSE, false, false},
        {"practitioners", FALSE, FALSE, TRUE, true, false},   // the second crosswalk
        {"instructors", FALSE, FALSE, TRUE, false, true},
        {"teacher pupils", TRUE, TRUE, TRUE, false, true},
        {"   ", TRUE, TRUE, TRUE, true, true},   // no terms: everything passes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" " << c.title << c.description << c.crosswalks);
        // Both with one parse for the whole search and parsing per career.
        for (bool begin : {true, false}) {
            SCOPED_TRACE(begin ? "after BeginSearch" : "parsed per career");
            m_filter.ResetValues();
            m_filter.m_strText = c.text;
            m_filter.m_bSearchTitle = c.title;
            m_filter.m_bSearchDescription = c.description;
            m_filter.m_bSearchCrosswalks = c.crosswalks;
            if (begin) {
                EXPECT_TRUE(m_filter.BeginSearch());
            }
            ExpectPasses(m_nurse, c.nursePasses);
            ExpectPasses(m_teacher, c.teacherPasses);
        }
    }
    EXPECT_TRUE(m_messages.texts.empty());
}

TEST_F(CareerFilterTest, ASyntaxErrorStopsBeforeTheLevelTests)
{
    m_filter.m_strText = "\"unterminated";
    m_filter.m_bSearchTitle = TRUE;
    // Had the thresholds been tested first, the nurse's score would be -999; the -9999 below shows
    // that the text comes first.
    m_filter.m_nOpeningsThreshold = 0;   // the nurse would fail this
    for (int career : {m_nurse, m_teacher}) {
        const auto [passes, score] = Run(career);
        EXPECT_FALSE(passes);
        EXPECT_EQ(score, -9999.0f);
    }
    // Parsed for each career, so reported for each.
    EXPECT_EQ(m_messages.texts.size(), 2u);
}

TEST_F(CareerFilterTest, BeginSearchReportsASyntaxErrorOnceForTheWholeSearch)
{
    m_filter.m_strText = "\"unterminated";
    m_filter.m_bSearchDescription = TRUE;
    EXPECT_FALSE(m_filter.BeginSearch());
    ASSERT_EQ(m_messages.texts.size(), 1u);
    // BeginSearch has failed, yet the filter is still run. It must remember the failure and reject
    // each career with the syntax error score, without parsing or reporting again.
    for (int i = 0; i < m_table.GetCount(); ++i) {
        SCOPED_TRACE(m_table.GetTitle(i));
        const auto [passes, score] = Run(i);
        EXPECT_FALSE(passes);
        EXPECT_EQ(score, -9999.0f);
    }
    // Still the one message from BeginSearch, however many careers were run.
    EXPECT_EQ(m_messages.texts.size(), 1u);
}

TEST_F(CareerFilterTest, BeginSearchParsesNothingWhileTheFilterIsOff)
{
    m_filter.m_strText = "\"unterminated";
    m_filter.m_bSearchTitle = TRUE;
    m_filter.m_bEnabled = FALSE;
    // TRUE although the text is broken: a filter that is off has nothing to search for, so this is
    // no failure.
    EXPECT_TRUE(m_filter.BeginSearch());
    EXPECT_TRUE(m_messages.texts.empty());
}

TEST_F(CareerFilterTest, ANewTextIsSearchedEvenAfterBeginSearch)
{
    m_filter.m_strText = "nurse";
    m_filter.m_bSearchTitle = TRUE;
    // Each part of this test first lets BeginSearch keep a parsed text and then changes the text
    // in another way. If the old parse were still used, the expectations for the nurse and the
    // teacher would come out swapped.
    ASSERT_TRUE(m_filter.BeginSearch());
    ExpectPasses(m_nurse, true);
    ExpectPasses(m_teacher, false);

    // Set directly...
    m_filter.m_strText = "teacher";
    // m_strText is assigned directly, with no setter to drop the kept parse, so PassesFilter has
    // to notice the change itself.
    ExpectPasses(m_nurse, false);
    ExpectPasses(m_teacher, true);

    // ...copied from the editable filter...
    ASSERT_TRUE(m_filter.BeginSearch());
    CCareerFilter edited;
    edited.m_strText = "nurse";
    edited.m_bSearchTitle = TRUE;
    // CopyFrom also enables the filter, so it does not matter that the edited filter was never
    // turned on.
    m_filter.CopyFrom(edited);
    ExpectPasses(m_nurse, true);
    ExpectPasses(m_teacher, false);

    // ...or loaded from a file.
    ASSERT_TRUE(m_filter.BeginSearch());
    edited.m_strText = "teacher";
    // Loading replaces the text and search flags but leaves m_bEnabled, so the filter is still on
    // for the checks below.
    LoadFilter(m_filter, StoreFilter(edited));
    ExpectPasses(m_nurse, false);
    ExpectPasses(m_teacher, true);

    // A text fixed after a failed BeginSearch is parsed afresh.
    m_filter.m_strText = "\"nurse";
    // Leaves a remembered failure behind, which must not outlive the broken text.
    EXPECT_FALSE(m_filter.BeginSearch());
    m_filter.m_strText = "\"registered nurse\"";
    ExpectPasses(m_nurse, true);
    ExpectPasses(m_teacher, false);
    // Only the failed BeginSearch reported anything; the corrected phrase parses without a
    // message.
    EXPECT_EQ(m_messages.texts.size(), 1u);
}

}   // namespace
