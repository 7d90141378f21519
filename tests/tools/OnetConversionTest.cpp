/*
 * Checks the path from occupation tables to a loadable career database: OnetTables reads a folder,
 * OnetConverter turns its occupations into careers, CareerTableReader reads the converter's text,
 * WriteCareerDb packs the result into bytes and CareerTable loads them. The OnetFixture tests
 * share one set of tables and one converter, filled once for the suite and not refilled by a test,
 * so their order doesn't matter. The plain tests call the converter's and OnetAttributeModel's
 * functions directly, or read a spoiled copy of the tables. The last one takes the full tables
 * down the whole path and is skipped where they are absent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "brainstormer/CareerDbWriter.h"
#include "brainstormer/CareerTable.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TempDir.h"
#include "tools/CareerTableReader.h"
#include "tools/OnetAttributeModel.h"
#include "tools/OnetConverter.h"
#include "tools/OnetTables.h"
#include "vocabulary/AttrTables.h"
#include "vocabulary/CareerCategory.h"

namespace {

// Six made-up occupations in the tables' formats, and one BLS occupation
// without interest scores.
const std::string kFixture = std::string(VX_FIXTURES_DIR) + "/onet";
// The real tables beside the repository, when this machine has them.
const std::string kFullTables = std::string(VX_FIXTURES_DIR) + "/../../../shared/data";

// Puts a newline after each message, so a list of errors can be streamed into one assertion
// message; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Compares the whole title, case included, and returns the first match or null. The pointer leads
// into the caller's vector, so it lasts only as long as that vector stays unchanged.
const OnetCareer* Find(const std::vector<OnetCareer>& careers, const std::string& title)
{
    for (const OnetCareer& c : careers)
        if (c.spec.title == title)
            return &c;
    return nullptr;
}

bool Holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

std::string ReadText(const std::string& path)
{
    // Binary mode keeps tabs and line ends as they are on disk, so a text written back by
    // WriteText differs only where the test changed it. A file that can't be opened reads as an
    // empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteText(const std::string& path, const std::string& text)
{
    // The stream is a temporary that closes at the end of this statement, so the text is on file
    // before the caller's next step reads the folder.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The fixture, read and converted once.
class OnetFixture : public ::testing::Test {
protected:
    // Runs once before the suite's first test. ReadFolder has to succeed before Convert, which
    // works on the occupations it read; the ASSERT leaves this function early otherwise, with the
    // table's errors in the message.
    static void SetUpTestSuite()
    {
        s_tables = new OnetTables;
        ASSERT_TRUE(s_tables->ReadFolder(kFixture)) << Joined(s_tables->GetErrors());
        s_converter = new OnetConverter;
        s_converter->Convert(s_tables->GetOccupations());
    }
    // Runs once after the suite's last test, deletes in the reverse order of creation and clears
    // both pointers, so that a later run of the suite in the same process starts from null.
    static void TearDownTestSuite()
    {
        delete s_converter;
        delete s_tables;
        s_converter = nullptr;
        s_tables = nullptr;
    }
    const std::vector<OnetCareer>& Careers() const { return s_converter->GetCareers(); }
    // Throws for an unknown title because ASSERT macros need a function that returns void.
    // GoogleTest reports the exception as a failure of the calling test, so callers can use the
    // reference without a check of their own.
    const OnetCareer& Career(const std::string& title) const
    {
        const OnetCareer* c = Find(Careers(), title);
        if (!c)
            throw std::runtime_error("no career " + title);
        return *c;
    }

    // Static because GoogleTest makes a new fixture object for each test, while these two must
    // outlive them all. The suite owns both objects; tests only look at them.
    static OnetTables* s_tables;
    static OnetConverter* s_converter;
};

OnetTables* OnetFixture::s_tables = nullptr;
OnetConverter* OnetFixture::s_converter = nullptr;

}   // namespace

TEST_F(OnetFixture, EachBlsOccupationWithInterestScoresBecomesOneCareerSortedByTitle)
{
    // The comparison covers the order as well as the set. The two Wire Installers entries differ
    // first after the bracket, where '4' sorts before 'A', so the one told apart by its code
    // precedes the one told apart by its BLS title.
    std::vector<std::string> titles;
    for (const OnetCareer& c : Careers())
        titles.push_back(c.spec.title);
    // Two BLS occupations whose O*NET titles are the same are told apart by
    // the BLS title, or by the O*NET code where that title is the same too.
    EXPECT_EQ(titles, (std::vector<std::string>{"Bedside Nurses", "Courtroom Advocates", "Kennel Keepers",
                                                "Pot Scrubbers", "Wire Installers (47-2111.00)",
                                                "Wire Installers (Assembly workers, all other)"}));
    // An occupation without interest scores yields no career but isn't dropped silently: it is
    // listed as its BLS code, a space and its title.
    EXPECT_EQ(s_tables->GetLeftOut(), (std::vector<std::string>{"13-2099 Money specialists, all other"}));

    // The .00 code speaks for its BLS occupation even when the crosswalk
    // lists another code first; without a .00 code with scores, the first
    // code with scores does.
    const OnetCareer& nurses = Career("Bedside Nurses");
    EXPECT_EQ(nurses.onetCode, "29-1141.00");
    // The crosswalk text is the O*NET code, a tab and the O*NET title. The full-table test relies
    // on the same layout when it looks for the tab at position 10.
    EXPECT_EQ(nurses.spec.crosswalk1, "29-1141.00\tBedside Nurses");
    EXPECT_EQ(nurses.spec.crosswalk2, "");
    EXPECT_EQ(Career("Wire Installers (Assembly workers, all other)").onetCode, "51-9199.01");
    EXPECT_EQ(nurses.spec.description, "Care for ill or injured patients, give medicines and treatments, and teach "
                                       "patients and families how to manage an illness.");
}

TEST_F(OnetFixture, CareersCarryTheCodeInterestsOutlookEducationAndSelfEmploymentOfTheirTables)
{
    // The four outlook levels run downwards: 0 is the highest bracket, 3 the lowest and 4 stands
    // for no figure. A category of -1 means that the case doesn't check the category.
    struct Case {
        const char* title;
        std::vector<int> code;
        std::vector<int> interests;
        int growth, growthPercent, openings, earnings;
        int education;
        float selfEmployed;
        const char* oohPath;
        int category;
    };
    const Case cases[] = {
        // Bachelor's degree; handbook page; nurses are "Helping" by name.
        {"Bedside Nurses", {94, 92, 96}, {89, 83, 86}, 1, 2, 0, 0, 1, 0.5f, "healthcare/bedside-nurses.htm", 7},
        // Professional degree in law; a top-coded wage; 2022 self-employment
        // preferred to 2019's.
        {"Courtroom Advocates", {95, 96, 92}, {84, 87}, 2, 2, 1, 0, 7, 12.5f, "legal/courtroom-advocates.htm", 9},
        // Just under 14,000 jobs and just over 14.6% once scaled; the 2019
        // share where 2022 has none; no handbook page.
        {"Kennel Keepers", {91, 94}, {85}, 3, 1, 2, 3, 4, 8.2f, "", -1},
        // No formal credential; neither table has a share; no category
        // suits food serving.
        {"Pot Scrubbers", {91, 96}, {88}, 3, 3, 0, 3, 4, 0.0f, "food-preparation-and-serving/pot-scrubbers.htm", 16},
        // High school and an apprenticeship.
        {"Wire Installers (47-2111.00)",
         {91, 96, 92},
         {90},
         2,
         2,
         1,
         1,
         2,
         7.9f,
         "construction-and-extraction/wire-installers.htm",
         15},
        // Jobs lost; no wage; work experience in a related occupation.
        {"Wire Installers (Assembly workers, all other)", {91, 96}, {90}, 3, 3, 2, 4, 10, 3.0f, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const CareerSpec& s = Career(c.title).spec;
        // Both id lists are compared as vectors, so order counts: {94, 92, 96} for the nurses
        // would not match {92, 94, 96}.
        EXPECT_EQ(s.codeIds, c.code);
        EXPECT_EQ(s.interestIds, c.interests);
        EXPECT_EQ(s.growthLevel, c.growth);
        EXPECT_EQ(s.growthPercentLevel, c.growthPercent);
        EXPECT_EQ(s.openingsLevel, c.openings);
        EXPECT_EQ(s.earningsLevel, c.earnings);
        // The cases have no column for these two levels, since every fixture career is expected to
        // have no data for unemployment and part-time work.
        EXPECT_EQ(s.unemploymentLevel, OUTLOOK_NO_DATA);
        EXPECT_EQ(s.partTimeLevel, OUTLOOK_NO_DATA);
        EXPECT_EQ(s.education, c.education);
        EXPECT_FLOAT_EQ(s.selfEmployedPercent, c.selfEmployed);
        EXPECT_EQ(s.oohPath, c.oohPath);
        // Skips the careers marked -1, such as Kennel Keepers. The 16 of Pot Scrubbers is a real
        // expectation and is compared.
        if (c.category >= 0) {
            EXPECT_EQ(s.category, c.category);
        }
    }
}

TEST_F(OnetFixture, ListsHoldTheFewIdsTheOccupationsDataStressBestFirst)
{
    // The first three lists name ids that must be present, not the complete contents, so a career
    // may hold others. The last names ids that must be missing from all three of its lists at
    // once.
    struct Case {
        const char* title;
        std::vector<int> activities;   // ids the list must hold
        std::vector<int> traits;
        std::vector<int> contexts;
        std::vector<int> absent;   // ids no list may hold
    };
    const Case cases[] = {
        // negotiating, has strict ethical code, competitive
        {"Courtroom Advocates", {23}, {}, {28, 39}, {41, 61, 55}},
        // helping others; sensitive to others; emotionally charged
        {"Bedside Nurses", {18}, {42}, {59}, {61, 25}},
        // with animals, from the statements and the description
        {"Kennel Keepers", {}, {}, {61}, {55, 56}},
        // using equipment; manually dexterous
        {"Wire Installers (47-2111.00)", {25}, {41}, {}, {18, 59, 61}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const CareerSpec& s = Career(c.title).spec;
        for (int id : c.activities)
            EXPECT_TRUE(Holds(s.activityIds, id)) << id;
        for (int id : c.traits)
            EXPECT_TRUE(Holds(s.traitIds, id)) << id;
        for (int id : c.contexts)
            EXPECT_TRUE(Holds(s.contextIds, id)) << id;
        // One id found in any of the three lists fails the check. For Courtroom Advocates, 61 may
        // therefore turn up neither among the contexts nor, by a mix-up of lists, among the
        // activities or traits.
        for (int id : c.absent)
            EXPECT_FALSE(Holds(s.activityIds, id) || Holds(s.traitIds, id) || Holds(s.contextIds, id)) << id;
    }
    // Presence alone wouldn't show the order; negotiating has to come first among the advocate's
    // activities.
    EXPECT_EQ(Career("Courtroom Advocates").spec.activityIds.front(), 23);
    for (const OnetCareer& c : Careers()) {
        SCOPED_TRACE(c.spec.title);
        // Holds for every fixture career, not just those in the cases: each list has one to six
        // ids. The set drops repeats, so equal sizes mean that no id occurs twice.
        for (const std::vector<int>* list : {&c.spec.activityIds, &c.spec.traitIds, &c.spec.contextIds}) {
            EXPECT_GE(list->size(), 1u);
            EXPECT_LE(list->size(), 6u);
            EXPECT_EQ(std::set<int>(list->begin(), list->end()).size(), list->size());
        }
    }
}

TEST_F(OnetFixture, MissingWorkStylesActivitiesAndContextComeFromRelatedOccupationsAndAreMarked)
{
    // Pot scrubbers have none of the three: they take their neighbours'.
    const OnetCareer& scrubbers = Career("Pot Scrubbers");
    // The three flags are separate, one for each kind of data, and this career needs all of them.
    // The lists and percentages below must still be filled, so borrowed data goes through the same
    // conversion as a career's own.
    EXPECT_TRUE(scrubbers.derivedStyles);
    EXPECT_TRUE(scrubbers.derivedActivities);
    EXPECT_TRUE(scrubbers.derivedContext);
    EXPECT_FALSE(scrubbers.spec.activityIds.empty());
    EXPECT_FALSE(scrubbers.spec.traitIds.empty());
    EXPECT_NE(scrubbers.spec.stylePercent[0], 0);

    // Bedside nurses lack work styles of their own, but the other O*NET
    // code of their BLS occupation has them.
    const OnetCareer& nurses = Career("Bedside Nurses");
    // Styles taken from another O*NET code of the same BLS occupation don't count as derived; the
    // source is recorded as Sibling instead. That is why the summary line checked below counts one
    // career for work styles, the pot scrubbers, and not two.
    EXPECT_FALSE(nurses.derivedStyles);
    for (const OnetOccupation& o : s_tables->GetOccupations())
        if (o.onetCode == "29-1141.00") {
            EXPECT_EQ(o.stylesSource, OnetSource::Sibling);
        }

    // The counts are matched as part of the whole sentence, so a change of its wording in
    // TableText fails here as well as a change of the numbers.
    const std::string text = s_converter->TableText();
    EXPECT_NE(
        text.find(
            "# Derived from the nearest occupations: work styles of 1 careers, activities of 1, work context of 1."),
        std::string::npos);
}

TEST_F(OnetFixture, PersonalityPercentagesAreEstimatedPairsSummingToAHundred)
{
    for (const OnetCareer& c : Careers()) {
        SCOPED_TRACE(c.spec.title);
        // Eight percentages form four pairs, at indexes 0 and 1, 2 and 3, 4 and 5, 6 and 7. With
        // p[0] kept within 1 to 99 and the pair adding up to 100, p[1] is within 1 to 99 too.
        const auto& p = c.spec.stylePercent;
        EXPECT_GE(p[0], 1);
        EXPECT_LE(p[0], 99);
        for (int pair = 0; pair < 4; ++pair)
            EXPECT_EQ(p[2 * pair] + p[2 * pair + 1], 100);
    }
    // Enterprising and social interests lean towards extraversion, caring
    // work towards feeling, realistic work towards sensing.
    EXPECT_GT(Career("Courtroom Advocates").spec.stylePercent[0], Career("Kennel Keepers").spec.stylePercent[0]);
    // Index 5 is the second half of the third pair, the feeling side, and index 2 below is the
    // first half of the second pair, the sensing side. Only the direction between two careers is
    // checked, so the estimates can be retuned without new numbers here.
    EXPECT_GT(Career("Bedside Nurses").spec.stylePercent[5],
              Career("Wire Installers (47-2111.00)").spec.stylePercent[5]);
    EXPECT_GT(Career("Wire Installers (47-2111.00)").spec.stylePercent[2],
              Career("Courtroom Advocates").spec.stylePercent[2]);
    // The text table itself has to say that the percentages are estimates, for whoever reads it
    // without the program.
    EXPECT_NE(s_converter->TableText().find("are estimates"), std::string::npos);
}

TEST_F(OnetFixture, TheTableIsOneTheBuilderAcceptsAndTheProgramLoads)
{
    // The first half of the round trip: the converter's own text must pass the reader without
    // errors and lose no career on the way.
    CareerTableReader reader;
    ASSERT_TRUE(reader.Read(s_converter->TableText(), "onet-careers.tsv")) << Joined(reader.GetErrors());
    ASSERT_EQ(reader.GetCareers().size(), Careers().size());

    const std::vector<std::uint8_t> bytes = WriteCareerDb(reader.GetCareers());
    CareerTable table;
    MessageLog log;
    DWORD version = 0;
    // Loads from memory, so no file is needed. An ASSERT is used because the loop below can't do
    // anything useful with a table that didn't load; the logged messages explain a failure.
    ASSERT_TRUE(table.LoadFromBytes(bytes.data(), bytes.size(), "occ.db", &version)) << Joined(log.texts);
    ASSERT_EQ(table.GetCount(), 6);
    for (int i = 0; i < table.GetCount(); ++i) {
        SCOPED_TRACE(table.GetTitle(i));
        // Careers are matched by position, which also proves that neither the reader, the writer
        // nor the loader changes the order by title.
        const CareerSpec& spec = Careers()[static_cast<std::size_t>(i)].spec;
        const CareerRecord& r = table.GetRecord(i);
        EXPECT_EQ(std::string(table.GetTitle(i)), spec.title);
        EXPECT_EQ(std::string(table.GetCrosswalk1(i)), spec.crosswalk1);
        // An empty second crosswalk in the spec comes back from the loaded table as null, not as
        // an empty string.
        EXPECT_EQ(table.GetCrosswalk2(i), nullptr);
        // The path is null for a career without a handbook page, and a std::string must not be
        // built from null, so null is turned into the empty string that the spec holds.
        EXPECT_EQ(table.GetOohPath(i) ? std::string(table.GetOohPath(i)) : std::string(), spec.oohPath);
        EXPECT_EQ(r.category, spec.category);
        EXPECT_EQ(r.education, spec.education);
        for (int s = 0; s < CAREER_STYLE_COUNT; ++s)
            EXPECT_EQ(r.stylePercent[s], spec.stylePercent[static_cast<std::size_t>(s)]);
        std::vector<int> activities;
        // The record keeps its ids in a fixed array closed by ATTR_END; the ids before that mark
        // must equal the spec's list, order included.
        for (int k = 0; r.activityIds[k] != ATTR_END; ++k)
            activities.push_back(r.activityIds[k]);
        EXPECT_EQ(activities, spec.activityIds);
    }
}

TEST(OnetConversionTest, OutlookLevelsScaleTheProjectionsToTheBracketsPeriodAndWorkforce)
{
    // Holding the level function in each case lets one loop test four functions. The values sit
    // close to both sides of a limit: 387.0 thousand jobs become 387,000 x 1.1 x 0.74725, about
    // 318,104, which is level 0, while 386.8 gives about 317,940 and level 1. For percent, 20.6
    // over ten years becomes 1.206 to the power 1.1, about 22.9 over eleven, above 22.6, and 20.3
    // becomes about 22.5, below it.
    struct Case {
        const char* what;
        int (*level)(double);
        double value;
        int expected;
    };
    // Jobs: x 1000 x 11/10 x 127.0 / 169.9564 million; percent: the same
    // yearly rate over 11 years; openings: x 1000 x 127.0 / 169.9564;
    // wages: x 148.2 / 313.689.
    const Case cases[] = {
        {"growth just over 318,000", OnetConverter::GrowthLevel, 387.0, 0},
        {"growth just under 318,000", OnetConverter::GrowthLevel, 386.8, 1},
        {"growth reaching 98,000", OnetConverter::GrowthLevel, 119.3, 1},
        {"growth under 98,000", OnetConverter::GrowthLevel, 119.1, 2},
        {"growth reaching 14,000", OnetConverter::GrowthLevel, 17.04, 2},
        {"growth under 14,000", OnetConverter::GrowthLevel, 17.0, 3},
        {"jobs lost", OnetConverter::GrowthLevel, -40.0, 3},
        {"no growth figure", OnetConverter::GrowthLevel, NAN, 4},
        {"percent over 22.6", OnetConverter::GrowthPercentLevel, 20.6, 0},
        {"percent under 22.6", OnetConverter::GrowthPercentLevel, 20.3, 1},
        {"percent reaching 14.6", OnetConverter::GrowthPercentLevel, 13.3, 1},
        {"percent reaching 4.2", OnetConverter::GrowthPercentLevel, 3.85, 2},
        {"percent under 4.2", OnetConverter::GrowthPercentLevel, 3.8, 3},
        {"decline", OnetConverter::GrowthPercentLevel, -12.0, 3},
        {"openings over 67,000", OnetConverter::OpeningsLevel, 89.7, 0},
        {"openings under 67,000", OnetConverter::OpeningsLevel, 89.6, 1},
        {"openings reaching 9,000", OnetConverter::OpeningsLevel, 12.05, 2},
        {"openings under 9,000", OnetConverter::OpeningsLevel, 12.0, 3},
        {"wage over $30,700", OnetConverter::EarningsLevel, 65000, 0},
        {"wage under $30,700", OnetConverter::EarningsLevel, 64900, 1},
        {"wage reaching $22,000", OnetConverter::EarningsLevel, 46600, 1},
        {"wage under $22,000", OnetConverter::EarningsLevel, 46500, 2},
        {"wage under $16,800", OnetConverter::EarningsLevel, 35500, 3},
        {"no wage", OnetConverter::EarningsLevel, NAN, 4},
    };
    // A wage of 65,000 scales to about 30,709, above 30,700, and 64,900 to about 30,661, below it.
    // Changing a scale factor even slightly moves some of these cases across their limit.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.level(c.value), c.expected);
    }
}

TEST(OnetConversionTest, EducationIndexFollowsEntryEducationExperienceAndTraining)
{
    struct Case {
        const char* code;
        int education, experience, training;
        int expected;
    };
    // Pairs of cases show which argument decides. With 1, 4, 6 the result is 6 for 19-1042.00 but
    // 7 for 23-1011.00, so the code matters there. With education 3, experience 1 gives 0 and
    // experience 4 gives 1. With education 7 and experience 4, training 2 or 3 gives 2 and
    // training 4 gives 4.
    const Case cases[] = {
        {"19-1042.00", 1, 4, 6, 6},    // doctoral degree
        {"23-1011.00", 1, 4, 6, 7},    // law: first professional degree
        {"29-1215.00", 1, 4, 1, 7},    // medicine, with a residency
        {"23-1023.00", 1, 1, 5, 0},    // and five years of experience
        {"21-1013.00", 2, 4, 1, 3},    // master's
        {"11-3031.00", 3, 1, 6, 0},    // bachelor's plus experience
        {"13-2011.00", 3, 4, 6, 1},    // bachelor's
        {"29-2034.00", 4, 4, 6, 9},    // associate's
        {"31-9011.00", 5, 4, 6, 5},    // postsecondary nondegree award
        {"43-1011.00", 7, 2, 6, 10},   // high school and experience
        {"47-2111.00", 7, 4, 2, 2},    // apprenticeship
        {"51-4041.00", 7, 4, 3, 2},    // long-term training
        {"43-4051.00", 7, 4, 4, 4},    // moderate-term training: under a year
        {"41-2011.00", 8, 4, 5, 4},    // short-term training
        {"15-1232.00", 6, 4, 6, 5},    // some college, no more training
        {"27-2011.00", 6, 4, 3, 2},    // some college and long-term training
        {"99-9999.00", 0, 0, 0, 8},    // nothing known
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(OnetConverter::EducationIndex(c.code, c.education, c.experience, c.training), c.expected);
    }
}

TEST(OnetConversionTest, HandbookPathsJoinTheInstalledBaseAddressWithoutASeparator)
{
    // The installation's Url_OOH, which the program joins with the path.
    const std::string base = "https://www.bls.gov/ooh/";
    // The base ends in a slash, so the path must not begin with one. The input has "OOH" in
    // capitals and the base has it in small letters; the part up to and including that folder is
    // cut off in either spelling, and with http as well as https.
    const std::string path = OnetConverter::HandbookPath("https://www.bls.gov/OOH/healthcare/registered-nurses.htm");
    EXPECT_EQ(path, "healthcare/registered-nurses.htm");
    EXPECT_EQ(base + path, "https://www.bls.gov/ooh/healthcare/registered-nurses.htm");
    EXPECT_EQ(OnetConverter::HandbookPath("http://www.bls.gov/ooh/legal/lawyers.htm"), "legal/lawyers.htm");
    EXPECT_EQ(OnetConverter::HandbookPath(""), "");
    // Without a page after the folder there is no path, and an address outside the handbook gives
    // an empty path too, not a piece of the foreign address.
    EXPECT_EQ(OnetConverter::HandbookPath("https://www.bls.gov/OOH/"), "");
    EXPECT_EQ(OnetConverter::HandbookPath("https://www.onetonline.org/link/details/29-1141.00"), "");
}

TEST(OnetConversionTest, TheCodeIsTheHighPointsInOrderUpToTheFirstMissingOne)
{
    // Each id is 90 plus the number of the interest, in the order given, so 5, 6, 2 become 95, 96,
    // 92. A 0 ends the code: 3, 0, 2 keeps only 93, though a 2 follows. A repeat ends it as well:
    // 4, 4, 1 gives just 94.
    EXPECT_EQ(OnetAttributeModel::CodeIds({5, 6, 2}), (std::vector<int>{95, 96, 92}));
    EXPECT_EQ(OnetAttributeModel::CodeIds({1, 4, 0}), (std::vector<int>{91, 94}));
    EXPECT_EQ(OnetAttributeModel::CodeIds({3, 0, 2}), (std::vector<int>{93}));
    EXPECT_EQ(OnetAttributeModel::CodeIds({4, 4, 1}), (std::vector<int>{94}));
}

TEST(OnetConversionTest, TheCategoryIsTheCandidateWhoseListsOverlapMostOrNone)
{
    // Copies one of the category table's arrays into a vector up to its ATTR_END mark, which is
    // left out, as BestCategory takes vectors.
    auto ids = [](const int* list) {
        std::vector<int> v;
        for (; *list != ATTR_END; ++list)
            v.push_back(*list);
        return v;
    };
    // The expected results below are the indexes into this table, so reordering its rows changes
    // what these checks must expect.
    const CareerCategory& analytical = g_CareerCategories[0];
    const CareerCategory& technical = g_CareerCategories[15];
    // A category's own lists fit it best of all.
    EXPECT_EQ(
        OnetAttributeModel::BestCategory(ids(analytical.activities), ids(analytical.traits), ids(analytical.contexts)),
        0);
    EXPECT_EQ(
        OnetAttributeModel::BestCategory(ids(technical.activities), ids(technical.traits), ids(technical.contexts)),
        15);
    // Only candidates count; without one that fits, no category.
    const unsigned notAnalytical = 0xFFFFu & ~1u;
    // The last argument is a bit mask in which bit n admits category n. 0xFFFF without bit 0 is
    // 0xFFFE, so category 0 is ruled out although its own lists are passed in.
    EXPECT_NE(OnetAttributeModel::BestCategory(ids(analytical.activities), ids(analytical.traits), {}, notAnalytical),
              0);
    // Only category 9 is admitted here and the lists of category 0 don't fit it well enough. The
    // answer is then no category, not the least bad candidate.
    EXPECT_EQ(OnetAttributeModel::BestCategory(ids(analytical.activities), ids(analytical.traits), {}, 1u << 9),
              CAREER_CATEGORY_NONE);
    EXPECT_EQ(OnetAttributeModel::BestCategory({}, {}, {}), CAREER_CATEGORY_NONE);
    // One shared id among many is not enough.
    EXPECT_EQ(OnetAttributeModel::BestCategory({25, 18, 19, 21, 22, 23}, {51, 53, 49}, {61, 55}, 1u << 15),
              CAREER_CATEGORY_NONE);
}

TEST(OnetConversionTest, AMissingOrFaultyTableIsRefusedNamingFileLineAndColumn)
{
    struct Case {
        const char* file;
        const char* from;   // text replaced in the file; null: the file is removed
        const char* to;
        const char* reported;
    };
    // The tabs around a search text make it match a whole field: "850.0" between tabs can't hit
    // part of a longer number. In the last case the replacement puts a tab inside a description,
    // which splits it and gives the line four fields instead of three.
    const Case cases[] = {
        {"bls_self_employed_2019.tsv", nullptr, nullptr, "/bls_self_employed_2019.tsv: cannot open the table"},
        {"onet_interests.tsv", "Data Value", "Value", "onet_interests.tsv:1: the header lacks the column 'Data Value'"},
        {"bls_projections_2024_34.tsv", "\t850.0\t", "\tmany\t",
         "bls_projections_2024_34.tsv:4: column 'Employment 2024': 'many' is not a number"},
        {"onet_work_styles.tsv", "\tInnovation\t", "\tInventiveness\t", "is not a work style"},
        {"onet_occupations.tsv", "Advise clients", "Advise\tclients",
         "onet_occupations.tsv:3: 4 fields where the header has 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case gets a fresh copy of all the tables, so exactly one fault is present and the
        // shared fixture folder is never written to.
        TempDir dir;
        for (const std::string& name : OnetTables::FileNames())
            std::filesystem::copy_file(kFixture + "/" + name, dir.File(name));
        if (!c.from) {
            std::filesystem::remove(dir.File(c.file));
        } else {
            std::string text = ReadText(dir.File(c.file));
            const std::size_t at = text.find(c.from);
            // Makes sure the fault is really put in. If the fixture changes and the text is gone,
            // the test stops here instead of going on with an unspoiled table.
            ASSERT_NE(at, std::string::npos);
            text.replace(at, std::strlen(c.from), c.to);
            WriteText(dir.File(c.file), text);
        }
        OnetTables tables;
        EXPECT_FALSE(tables.ReadFolder(dir.path()));
        // Looks for the expected text anywhere in the joined messages, so neither the folder in
        // front of the file name nor further errors matter.
        EXPECT_NE(Joined(tables.GetErrors()).find(c.reported), std::string::npos) << Joined(tables.GetErrors());
        // After a refusal no occupations are offered, so a caller can't convert a half-read set by
        // accident.
        EXPECT_TRUE(tables.GetOccupations().empty());
    }
}

TEST(OnetConversionTest, TheFullTablesGiveADatabaseOfAboutEightHundredCompleteCareers)
{
    // One file stands for the whole set. If it is there but another table is missing, the test
    // fails at ReadFolder instead of being skipped.
    if (!std::filesystem::exists(kFullTables + "/bls_projections_2024_34.tsv"))
        GTEST_SKIP() << "no O*NET and BLS tables in " << kFullTables;
    OnetTables tables;
    ASSERT_TRUE(tables.ReadFolder(kFullTables)) << Joined(tables.GetErrors());
    OnetConverter converter;
    converter.Convert(tables.GetOccupations());

    CareerTableReader reader;
    ASSERT_TRUE(reader.Read(converter.TableText(), "onet-careers.tsv")) << Joined(reader.GetErrors());
    const std::vector<std::uint8_t> bytes = WriteCareerDb(reader.GetCareers());
    CareerTable table;
    MessageLog log;
    DWORD version = 0;
    ASSERT_TRUE(table.LoadFromBytes(bytes.data(), bytes.size(), "occ.db", &version)) << Joined(log.texts);
    const int count = table.GetCount();
    EXPECT_GE(count, 750);

    int activities = 0, traits = 0, contexts = 0, handbook = 0;
    // One counter for each category and one for careers without any, which the share check after
    // the loop reads.
    std::vector<int> perCategory(CAREER_CATEGORY_ROWS, 0);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(table.GetTitle(i));
        const CareerRecord& r = table.GetRecord(i);
        EXPECT_GT(std::strlen(table.GetTitle(i)), 0u);
        EXPECT_GT(std::strlen(table.GetDescription(i)), 20u);
        // The O*NET-SOC code, then its title.
        const std::string crosswalk = table.GetCrosswalk1(i);
        // A code such as 29-1141.00 has ten characters, so the tab is at index 10 and the dot at
        // index 7.
        EXPECT_EQ(crosswalk.find('\t'), 10u) << crosswalk;
        EXPECT_EQ(crosswalk.compare(7, 1, "."), 0) << crosswalk;
        int letters = 0;
        // Counts the ids before the end mark; the slot limit is tested first, so the loop never
        // reads past the array.
        while (letters < CAREER_ID_SLOTS && r.codeIds[letters] != ATTR_END)
            ++letters;
        EXPECT_GE(letters, 1);
        EXPECT_LE(letters, 3);
        EXPECT_NE(r.interestIds[0], ATTR_END);
        EXPECT_GE(r.stylePercent[0], 1);
        EXPECT_LE(r.stylePercent[0], 99);
        for (int pair = 0; pair < 4; ++pair)
            EXPECT_EQ(r.stylePercent[2 * pair] + r.stylePercent[2 * pair + 1], 100);
        EXPECT_GE(r.category, 0);
        EXPECT_LE(r.category, CAREER_CATEGORY_NONE);
        ++perCategory[static_cast<std::size_t>(r.category)];
        for (LONG level : {r.growthLevel, r.growthPercentLevel, r.openingsLevel, r.earningsLevel, r.unemploymentLevel,
                           r.partTimeLevel}) {
            EXPECT_GE(level, 0);
            EXPECT_LE(level, OUTLOOK_NO_DATA);
        }
        EXPECT_GE(r.education, 0);
        EXPECT_LT(r.education, CAREER_EDUCATION_COUNT);
        // The comparison adds 1 for a career whose list has at least one id and 0 for one whose
        // list ends at once.
        activities += r.activityIds[0] != ATTR_END;
        traits += r.traitIds[0] != ATTR_END;
        contexts += r.contextIds[0] != ATTR_END;
        handbook += table.GetOohPath(i) != nullptr;
    }
    // Multiplying both sides keeps the 95 percent test in whole numbers: of 750 careers, 713 pass
    // (71,300 against 71,250) and 712 don't.
    EXPECT_GE(activities * 100, count * 95);
    EXPECT_GE(traits * 100, count * 95);
    EXPECT_GE(contexts * 100, count * 95);
    EXPECT_GE(handbook, 500);
    // Every category has careers, and most careers have a category.
    for (int c = 0; c < CAREER_CATEGORY_COUNT; ++c)
        EXPECT_GT(perCategory[static_cast<std::size_t>(c)], 0) << g_CareerCategories[c].name;
    // Fewer than one career in five may lack a category: with 750 careers, 149 is accepted and 150
    // is not.
    EXPECT_LT(perCategory[CAREER_CATEGORY_NONE] * 5, count);

    // When the build converted the tables, its program folder's database is
    // the full one.
    const std::string converted = std::string(VX_BINARY_DIR) + "/onet-careers.tsv";
    // The built database is held to the full size only when the converted table lies beside it;
    // without that table nothing is expected of it here.
    const std::string built = std::string(VX_BINARY_DIR) + "/system/occ.db";
    if (std::filesystem::exists(converted) && std::filesystem::exists(built)) {
        CareerTable installed;
        ASSERT_TRUE(installed.Load(built.c_str(), &version)) << Joined(log.texts);
        EXPECT_GE(installed.GetCount(), 750);
    }
}
