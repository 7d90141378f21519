// The main screen's Print Results: when the command is offered, which
// tests the dialog offers, the pages a job takes and what the recorded
// printer calls show of the layout; and one job written to the
// installation's PDF folder, read back as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "app/RegistryHelpers.h"
#include "app/screens/BkgndFrame.h"
#include "app/screens/BkgndView.h"
#include "framework/CurrentAccount.h"
#include "framework/ResultsPrintDlg.h"
#include "platform/base/Clock.h"
#include "platform/base/ResourceTables.h"
#include "platform/base/Time.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/harness/RecordingPrinterDC.h"
#include "platform/ui/harness/TestHarness.h"
#include "platform/ui/print/PrintDestination.h"
#include "resources/FrameworkIds.h"
#include "tests/app_screens/NewUserSession.h"
#include "tests/support/TempDir.h"
#include "vocabulary/AttrTables.h"
#include "vocabulary/CareerCategory.h"

namespace {

using harness::PrintedPage;
using harness::PrintedRect;
using harness::PrintedText;

// Drives the Print Results command through its dialog with made-up exercise results in the
// signed-in account and checks what reaches the printer. The Finish helpers write results straight
// into the account document, PrintResults sends the command and answers the dialog, and the tests
// then read the recorded job's pages, texts, lines and rectangles. Expected positions are computed
// from the line height of the main screen's own report printer, so they follow its scaling. The
// last test swaps the recording printer for the installed one and reads the written file back. The
// user name is also spelled out in the header texts the tests expect, so the two must change
// together.
constexpr const char* kUser = "Robin Vale";

// What the print dialog offered: enabled and checked, per test.
struct Offer {
    bool plane = false;
    bool ptype = false;
    bool attributes = false;
    bool journal = false;
    bool operator==(const Offer&) const = default;
};

// GoogleTest finds this by argument lookup and uses it when two offers differ, so a failure shows
// each flag as 0 or 1 instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Offer& o)
{
    return out << "plane " << o.plane << " ptype " << o.ptype << " attributes " << o.attributes << " journal "
               << o.journal;
}

// A box that is checked but disabled, or enabled but unchecked, counts as not offered. So does an
// id that is missing from the dialog or belongs to another kind of control, since the cast then
// gives null.
bool Offered(CDialog& dlg, int id)
{
    auto* box = dynamic_cast<CButton*>(dlg.GetDialogItem(id));
    return box && box->IsWindowEnabled() && box->GetCheck() == BST_CHECKED;
}

// The texts drawn inside a rectangle, in the order drawn.
std::vector<std::string> TextsIn(const PrintedPage& page, const CRect& rect)
{
    // A text belongs to the rectangle that holds its top left corner; its width is not looked at.
    // The right and bottom edges are exclusive, so two boxes sharing an edge cannot both claim one
    // text.
    std::vector<std::string> texts;
    for (const PrintedText& t : page.texts)
        if (t.topLeft.x >= rect.left && t.topLeft.x < rect.right && t.topLeft.y >= rect.top &&
            t.topLeft.y < rect.bottom)
            texts.emplace_back(t.text.GetString());
    return texts;
}

// The run that is exactly the text; null when none.
const PrintedText* Exact(const PrintedPage& page, const char* text)
{
    // The whole run must match, which keeps the code's "Social" apart from the interest "Social
    // Behavior" on the same page. The pointer refers into the page's own list and lasts no longer
    // than that list.
    for (const PrintedText& t : page.texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

bool Contains(const std::vector<std::string>& texts, const char* text)
{
    // Compares whole entries, so a name inside a longer text does not count.
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The fixture for the printing tests. GoogleTest builds a new one for each test, so the recorded
// jobs count from zero every time. The helpers work on the current account and the main window,
// both of which the base class has to have set up before a test body runs.
class ResultsPrintoutTest : public NewUserSessionTest {
protected:
    ResultsPrintoutTest() : NewUserSessionTest(kUser, "tall grass") {}

    CAccountDoc& Account() { return *GetCurrentAccount(); }
    CBkgndView* MainScreen()
    {
        // Either cast gives null when the background frame or its active view is of another type.
        // LineHeight and the footer check use the result directly, so they need the main screen to
        // be the active view.
        auto* background = dynamic_cast<CBkgndFrame*>(Main()->GetBackgroundFrame());
        return background ? dynamic_cast<CBkgndView*>(background->GetActiveView()) : nullptr;
    }
    bool CommandEnabled()
    {
        // The enabled state is optional: a command whose update leaves it unset compares unequal
        // to TRUE, just like one that was set to FALSE.
        return harness::UpdateCommand(Main(), ID_USER_PRINT_RESULTS).m_bEnabled == std::optional<BOOL>(TRUE);
    }

    // The user's results, one exercise at a time.
    void FinishPlaneFlight(bool interests = true, bool code = true)
    {
        // A list whose flag is false keeps its contents and is not emptied. Calling with (true,
        // false) and then (false, true) therefore leaves both lists filled.
        if (interests) {
            // Each item is an id and a rating from 2 to -2. The items stand in order of preference
            // and the printout numbers them in this order, so id 83 becomes row "1." and id 88 row
            // "10.".
            const RatingItem items[] = {{83, 2}, {90, 2}, {86, 1},  {81, 1},  {85, 0},
                                        {89, 0}, {87, 0}, {84, -1}, {82, -2}, {88, -2}};
            Account().m_Interests.SetItems(items, 10);
        }
        if (code) {
            // The printout shows the first three of these six, here 92, 93 and 94, as the three
            // letters of the code.
            const RatingItem items[] = {{92, 2}, {93, 1}, {94, 1}, {91, -1}, {95, -2}, {96, -2}};
            Account().m_OccCode.SetItems(items, 6);
        }
    }
    void FinishPersonalityType()
    {
        const RatingItem criteria[] = {{63, 2}, {66, 1}, {68, 1}, {70, 1}};
        Account().m_PTypeCriteria.SetItems(criteria, 4);
        // The type code is stored as given, not worked out from the scores below, so the two have
        // to be kept in step by hand. The X stands for the tied second pair, S 12 and N 12.
        Account().m_strTypeCode = "EXFP";
        const int scores[] = {30, 10, 12, 12, 8, 22, 5, 25};   // E I S N T F J P
        // Copies all eight scores without a size check, so the account's array must hold at least
        // eight. The order matters: each neighbouring pair feeds one scale of the printout.
        std::copy(std::begin(scores), std::end(scores), Account().m_nPrefScores);
    }
    void FinishAttributeRatings()
    {
        // No trait is rated -2: that level's box stays empty.
        const RatingItem traits[] = {{31, 2}, {35, 2}, {37, 1}, {32, 0}, {40, -1}};
        // The activities have one item at each level, while no context is rated 0, so the
        // contexts' column also prints an empty box.
        const RatingItem activities[] = {{16, 2}, {29, 1}, {19, 0}, {23, -1}, {26, -2}};
        const RatingItem contexts[] = {{62, 2}, {57, 1}, {58, -1}, {39, -2}};
        Account().m_AttrTraits.SetItems(traits, 5);
        Account().m_AttrActivities.SetItems(activities, 5);
        Account().m_AttrContexts.SetItems(contexts, 4);
        for (int i = 0; i < CAccountDoc::kCategoryLines; ++i) {
            CString line;
            // Builds lines such as "90%", a tab and the first category's name, then 85% for the
            // second, and so on down. The category table must have at least kCategoryLines
            // entries.
            line.Format("%d%%\t%s", 90 - 5 * i, g_CareerCategories[i].name);
            Account().m_strCategoryLines[i] = line;
        }
    }
    void FinishLifeAnalyzer()
    {
        // Every trait average sits on the neutral middle.
        const AttrScore traits[] = {{31, 0.0f}, {35, 0.0f}, {44, 0.0f}};
        const AttrScore activities[] = {{19, 1.5f}, {16, 0.25f}, {26, -1.0f}};
        const AttrScore contexts[] = {{60, 0.75f}, {58, -0.75f}};
        Account().m_AnalyzerTraitScores.SetData(traits, 3);
        Account().m_AnalyzerActivityScores.SetData(activities, 3);
        Account().m_AnalyzerContextScores.SetData(contexts, 2);
        // The entry count is a field of its own and is not derived from the scores set above, so
        // both are filled here and both are reset in ClearResults.
        Account().m_wAnalyzerEntries = 6;
    }
    void ClearResults()
    {
        CAccountDoc& a = Account();
        // The two casts give all the pointers one type; without them the braced list has no common
        // element type and the loop does not compile.
        for (CRatingList* list : {static_cast<CRatingList*>(&a.m_Interests), static_cast<CRatingList*>(&a.m_OccCode),
                                  &a.m_PTypeCriteria, &a.m_AttrTraits, &a.m_AttrActivities, &a.m_AttrContexts})
            list->RemoveAll();
        for (CAttrScoreArray* scores :
             {&a.m_AnalyzerTraitScores, &a.m_AnalyzerActivityScores, &a.m_AnalyzerContextScores})
            scores->RemoveAll();
        for (CString& line : a.m_strCategoryLines)
            line.Empty();
        // The personality type's code and preference scores are not reset here. The one test that
        // clears results fills them in the last case of its table, so no later case sees them.
        a.m_wAnalyzerEntries = 0;
    }
    void FinishEverything()
    {
        FinishPlaneFlight();
        FinishPersonalityType();
        FinishAttributeRatings();
        FinishLifeAnalyzer();
    }

    // Chooses Print Results as the user does and answers the dialog with
    // what it offered (Print, or Cancel); what was offered.
    Offer PrintResults(int answer = IDOK)
    {
        Offer offer;
        // The answer has to be registered before the command is sent, because the dialog opens and
        // closes inside SendCommand. The lambda holds references to this call's locals, which is
        // sound as long as it runs before PrintResults returns. If no dialog opens, the offer
        // stays all false.
        m_dialogs.AnswerOnce(CResultsPrintDlg::IDD, [&](CDialog& dlg) {
            // The boxes are read before the dialog is answered, so the offer shows its opening
            // state.
            offer = {Offered(dlg, IDC_PRINT_PLANE), Offered(dlg, IDC_PRINT_PTYPE), Offered(dlg, IDC_PRINT_ATTRIBUTES),
                     Offered(dlg, IDC_PRINT_JOURNAL)};
            if (answer == IDOK) {
                // Print goes through a real click so that the dialog's own OK handling runs.
                // Should the click leave no result pending, the answer falls back to Cancel and
                // the test then finds no job.
                EXPECT_TRUE(harness::ClickControl(&dlg, IDOK));
                return dlg.GetPendingModalResult().value_or(IDCANCEL);
            }
            return answer;
        });
        EXPECT_TRUE(harness::SendCommand(Main(), ID_USER_PRINT_RESULTS));
        return offer;
    }
    // The tests call this after PrintResults, when the report printer has been set up for a job.
    int LineHeight() { return MainScreen()->GetReportPrinter().GetLineHeight(); }

    // Collects the jobs for as long as the fixture lives; a test that prints several times has to
    // index them.
    harness::CRecordedPrinting m_printing;
};

TEST_F(ResultsPrintoutTest, EveryExerciseDonePrintsThreePagesBrokenAfterTheCategoriesAndTheRatings)
{
    FinishEverything();
    ASSERT_TRUE(CommandEnabled());
    EXPECT_EQ(PrintResults(), (Offer{true, true, true, true}));
    ASSERT_EQ(m_printing.JobCount(), 1);
    const harness::PrintJob& job = m_printing.Job(0);
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.reportTitle, CString("Test Results"));
    ASSERT_EQ(job.pages.size(), 3u);

    // The body's page: the report printer's rectangle a tenth of an inch
    // narrower on each side; the header's rule spans it on every page.
    const int left = 50 + 60, right = 4900 - 60;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const PrintedPage& page = job.pages[static_cast<std::size_t>(i)];
        const std::string footer = "page " + std::to_string(i + 1);
        const PrintedText* number = page.FindText(footer.c_str());
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->topLeft.x, left + (right - left) / 2 - number->width / 2);
        EXPECT_EQ(number->topLeft.y, MainScreen()->GetReportPrinter().GetFooterLine());
        ASSERT_NE(page.FindText("Robin Vale      Test Results"), nullptr);
        const int headerY = page.FindText("Robin Vale      Test Results")->topLeft.y;
        EXPECT_EQ(page.FindText("Robin Vale      Test Results")->topLeft.x, left);
        ASSERT_FALSE(page.lines.empty());
        // Relies on the header's rule being the first line drawn on the page. It lies one and a
        // quarter line heights below the header text's top, with the quarter cut to a whole unit.
        const harness::PrintedLine& rule = page.lines.front();
        EXPECT_EQ(rule.from, CPoint(left, headerY + LineHeight() + LineHeight() / 4));
        EXPECT_EQ(rule.to, CPoint(right, rule.from.y));
        EXPECT_EQ(rule.width, 3);
    }
    const std::string first = job.pages[0].AllText().GetString();
    const std::string second = job.pages[1].AllText().GetString();
    const std::string third = job.pages[2].AllText().GetString();
    for (const char* text : {"Interests", "Occupational Personality Code", "Personality Type", "EXFP",
                             "Career Categories", "Examples of Careers in a Category"})
        EXPECT_NE(first.find(text), std::string::npos) << text;
    // The missing headings matter as much as the present ones: together they show that each
    // section starts on its own page and does not run on from the one before.
    EXPECT_EQ(first.find("Attribute Ratings"), std::string::npos);
    EXPECT_NE(second.find("Attribute Ratings"), std::string::npos);
    EXPECT_EQ(second.find("Life Analysis"), std::string::npos);
    EXPECT_NE(third.find("Life Analysis"), std::string::npos);
    EXPECT_EQ(third.find("Attribute Ratings"), std::string::npos);
}

TEST_F(ResultsPrintoutTest, TheDialogOffersTheTestsWithResultsAndThePagesFollowTheChoice)
{
    const StringTableEntry* prompt = CResourceTables::FindString(ID_USER_PRINT_RESULTS);
    ASSERT_NE(prompt, nullptr);
    EXPECT_STREQ(prompt->text, "Print the test results");
    EXPECT_FALSE(CommandEnabled()) << "nothing to print yet";

    // One Plane Flight list offers the section, but does not enable the
    // command on its own.
    FinishPlaneFlight(true, false);
    EXPECT_FALSE(CommandEnabled());
    // The interests from the call before are still there, so now both lists are filled and the
    // command becomes available.
    FinishPlaneFlight(false, true);
    EXPECT_TRUE(CommandEnabled());
    // Leaves the code as the only Plane Flight list. The Life Analyzer results now enable the
    // command, and the dialog still offers the Plane Flight section for its single list.
    Account().m_Interests.RemoveAll();
    FinishLifeAnalyzer();
    EXPECT_TRUE(CommandEnabled());
    EXPECT_EQ(PrintResults(IDCANCEL), (Offer{true, false, false, true}));
    EXPECT_EQ(m_printing.JobCount(), 0) << "Cancel prints nothing";

    struct Case {
        const char* name;
        std::function<void()> finish;
        Offer offer;
        // Attribute Ratings alone takes two pages because the career categories fill a page ahead
        // of the ratings.
        std::size_t pages;
        const char* last;   // the last page's heading
    };
    const Case cases[] = {
        {"Life Analyzer only", [this] { FinishLifeAnalyzer(); }, {false, false, false, true}, 1, "Life Analysis"},
        {"Attribute Ratings only",
         [this] { FinishAttributeRatings(); },
         {false, false, true, false},
         2,
         "Attribute Ratings"},
        {"Personality Type only",
         [this] { FinishPersonalityType(); },
         {false, true, false, false},
         1,
         "Personality Type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearResults();
        c.finish();
        // Jobs pile up over the loop, so the count before printing is also the index of the new
        // job.
        const int before = m_printing.JobCount();
        EXPECT_EQ(PrintResults(), c.offer);
        ASSERT_EQ(m_printing.JobCount(), before + 1);
        const harness::PrintJob& job = m_printing.Job(before);
        ASSERT_EQ(job.pages.size(), c.pages);
        const PrintedPage& last = job.pages.back();
        EXPECT_NE(last.FindText(c.last), nullptr);
        // Page numbers start again with each job, so the last footer equals the page count.
        EXPECT_NE(last.FindText(("page " + std::to_string(c.pages)).c_str()), nullptr);
        EXPECT_NE(last.FindText("Test Results"), nullptr);
    }
}

TEST_F(ResultsPrintoutTest, LinesFollowTheCappedLineHeightAndTheScaleMarksTheStrongerPreference)
{
    FinishPlaneFlight();
    FinishPersonalityType();
    PrintResults();
    ASSERT_EQ(m_printing.JobCount(), 1);
    ASSERT_EQ(m_printing.Job(0).pages.size(), 1u);
    const PrintedPage& page = m_printing.Job(0).pages[0];

    // At 600 dpi the normal font's line would be taller than the cap.
    const int line = LineHeight();
    EXPECT_EQ(line, CReportPrinter::kMaxLineHeight);
    const PrintedText* one = page.FindText("1.");
    const PrintedText* two = page.FindText("2.");
    const PrintedText* ten = page.FindText("10.");
    ASSERT_TRUE(one && two && ten);
    // Rows are one and a quarter line heights apart, in whole units.
    EXPECT_EQ(two->topLeft.y - one->topLeft.y, line * 5 / 4);
    // The step is rounded down before it is multiplied, as each row adds the same whole step. With
    // a line of 50 the step would be 62 and nine rows 558, whereas 9 * 50 * 5 / 4 gives 562.
    EXPECT_EQ(ten->topLeft.y - one->topLeft.y, 9 * (line * 5 / 4));
    EXPECT_EQ(page.FindText("Science")->topLeft.y, one->topLeft.y);   // the preference order
    EXPECT_EQ(page.FindText("Technology")->topLeft.y, two->topLeft.y);
    const PrintedText* code = page.FindText("Investigative");
    ASSERT_NE(code, nullptr);
    ASSERT_NE(Exact(page, "Social"), nullptr);
    // The first and third letters of the code are two rows apart.
    EXPECT_EQ(Exact(page, "Social")->topLeft.y - code->topLeft.y, 2 * (line * 5 / 4));
    EXPECT_EQ(page.FindText("Realistic"), nullptr) << "only the code's three letters";

    // The scales: one centre tick per row; a marker on each row whose
    // scores differ (S 12 and N 12 are equal).
    std::vector<harness::PrintedLine> ticks;
    // Vertical lines are the centre ticks; the header's rule and the scales themselves are
    // horizontal and drop out.
    for (const auto& l : page.lines)
        if (l.from.x == l.to.x)
            ticks.push_back(l);
    ASSERT_EQ(ticks.size(), 4u);
    const std::vector<PrintedRect> markers = page.FillsOf(RGB(0, 0, 0));
    ASSERT_EQ(markers.size(), 3u);
    const auto onRow = [&](const harness::PrintedLine& tick) {
        return std::count_if(markers.begin(), markers.end(), [&](const PrintedRect& m) {
            // A marker belongs to a row when it reaches past the tick at both ends.
            return m.rect.top < tick.from.y && m.rect.bottom > tick.to.y;
        });
    };
    EXPECT_EQ(onRow(ticks[0]), 1);
    EXPECT_EQ(onRow(ticks[1]), 0);

    // E 30 against I 10: 20 of the 40 steps, half way from the centre to
    // the end at "Extraversion".
    const harness::PrintedLine* scale = nullptr;
    // The scale of the first row is the horizontal line that crosses its tick between top and
    // bottom.
    for (const auto& l : page.lines)
        if (l.from.y == l.to.y && l.from.y > ticks[0].from.y && l.from.y < ticks[0].to.y)
            scale = &l;
    ASSERT_NE(scale, nullptr);
    const CRect s(scale->from.x, 0, scale->to.x, 0);
    EXPECT_EQ(ticks[0].from.x, s.left + s.Width() / 2 - 1);
    const PrintedRect& marker = markers[0];
    const int x = (marker.rect.left + marker.rect.right) / 2;
    EXPECT_EQ(x, ScaleMarkerX(30, 10, s));
    // Half of the half scale is a quarter of its full width. The 2 units of slack take up the
    // whole-number rounding and the tick's offset of one.
    EXPECT_NEAR(ticks[0].from.x - x, s.Width() / 4, 2);
    const PrintedText* extraversion = page.FindText("Extraversion");
    ASSERT_NE(extraversion, nullptr);
    // The left label is aligned by its right edge, hence the added width. 0.083 * 600 is 49.8, cut
    // to 49.
    EXPECT_EQ(extraversion->topLeft.x + extraversion->width, s.left - 49);   // 0.083 inch before the scale
    EXPECT_EQ(page.FindText("Introversion")->topLeft.x, s.right + 49);
}

TEST(ScaleMarkerXTest, StepsAFortiethOfTheHalfScalePerPointTowardTheLargerScore)
{
    const CRect scale(1000, 0, 1800, 10);   // half 400, a step of 10
    // For 30 against 10 the marker is 20 steps of 10 left of the centre: 1400 - 200 = 1200. The
    // other way round it starts one unit further right: 1401 + 200 = 1601. Equal scores have no
    // case because the printout draws no marker for them.
    const struct {
        int a, b, x;
    } cases[] = {{30, 10, 1200}, {10, 30, 1601}, {40, 0, 1000}, {0, 40, 1801}, {21, 20, 1390}, {20, 21, 1411}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        EXPECT_EQ(ScaleMarkerX(c.a, c.b, scale), c.x);
    }
    // An odd width: half 50, 7 steps of 1.25; the sum is truncated.
    EXPECT_EQ(ScaleMarkerX(7, 0, CRect(0, 0, 101, 0)), 41);   // 50 - 8.75
    EXPECT_EQ(ScaleMarkerX(0, 7, CRect(0, 0, 101, 0)), 59);   // 51 + 8.75
}

TEST_F(ResultsPrintoutTest, RatingLevelsAndAnalysisClassesEachGetAFramedBoxEmptyOnesOneLineHigh)
{
    FinishAttributeRatings();
    FinishLifeAnalyzer();
    PrintResults();
    ASSERT_EQ(m_printing.JobCount(), 1);
    const harness::PrintJob& job = m_printing.Job(0);
    // Career categories, ratings and analysis take a page each, although neither Plane Flight nor
    // Personality Type has results.
    ASSERT_EQ(job.pages.size(), 3u);
    const int line = LineHeight();

    // The traits' column (the leftmost): five boxes from +2 to -2; the -2
    // box holds no trait, and is as high as the one-trait boxes.
    const PrintedPage& ratings = job.pages[1];
    std::vector<CRect> boxes;
    for (const PrintedRect& f : ratings.frames)
        boxes.push_back(f.rect);
    ASSERT_EQ(boxes.size(), 15u);   // a box for each level of each list
    std::vector<CRect> traits;
    // Columns are told apart by their left edge, taking the first frame drawn as part of the
    // traits' column.
    for (const CRect& b : boxes)
        if (b.left == boxes.front().left)
            traits.push_back(b);
    ASSERT_EQ(traits.size(), 5u);
    const char* captions[] = {
        "I'm almost always:", "I'm often:", "I'm sometimes:", "I'm infrequently:", "I'm almost never:"};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(captions[i]);
        const std::vector<std::string> inside = TextsIn(ratings, traits[i]);
        ASSERT_FALSE(inside.empty());
        EXPECT_EQ(inside.front(), captions[i]);
        // One caption plus the traits of that level: two at +2, none at -2 and one at each level
        // between.
        EXPECT_EQ(inside.size(), i == 0 ? 3u : i == 4 ? 1u : 2u);
        if (i > 0) {
            EXPECT_EQ(traits[i].top, traits[i - 1].bottom + line);
        }
    }
    EXPECT_TRUE(Contains(TextsIn(ratings, traits[0]), "creative"));
    EXPECT_EQ(traits[4].Height(), traits[1].Height());
    // The second trait adds exactly one line to the box.
    EXPECT_EQ(traits[0].Height(), traits[1].Height() + line);

    // The Life Analysis: the traits' averages are all 0, so all of them
    // are in the Neutral box and the other two boxes are empty.
    const PrintedPage& analysis = job.pages[2];
    std::vector<CRect> classes;
    for (const PrintedRect& f : analysis.frames)
        if (f.rect.left == analysis.frames.front().rect.left)
            classes.push_back(f.rect);
    ASSERT_EQ(classes.size(), 3u);
    EXPECT_EQ(TextsIn(analysis, classes[0]), std::vector<std::string>{"Positive"});
    EXPECT_EQ(TextsIn(analysis, classes[2]), std::vector<std::string>{"Negative"});
    const std::vector<std::string> neutral = TextsIn(analysis, classes[1]);
    ASSERT_FALSE(neutral.empty());
    EXPECT_EQ(neutral.front(), "Neutral");
    for (const char* trait : {"creative", "intellectually curious", "good with people"})
        EXPECT_TRUE(Contains(neutral, trait)) << trait;
    EXPECT_EQ(classes[0].Height(), classes[2].Height());
    // An empty box already has room for one line, so three traits make it two lines higher, not
    // three.
    EXPECT_EQ(classes[1].Height(), classes[0].Height() + 2 * line);
}

TEST_F(ResultsPrintoutTest, UnknownIdsInADamagedAccountAreLeftOutOfThePrintout)
{
    FinishEverything();
    const int unknown = 777;
    const RatingItem interests[] = {{83, 2}, {unknown, 2}, {86, 1}};
    // The damaged lists replace those from FinishEverything, so the sections and pages stay the
    // same and just the unknown entries differ.
    Account().m_Interests.SetItems(interests, 3);
    const RatingItem code[] = {{unknown, 2}, {93, 1}, {94, 1}};
    Account().m_OccCode.SetItems(code, 3);
    const RatingItem traits[] = {{31, 2}, {unknown, 2}, {40, -1}};
    Account().m_AttrTraits.SetItems(traits, 3);
    const AttrScore contexts[] = {{unknown, 1.0f}, {60, 0.75f}};
    Account().m_AnalyzerContextScores.SetData(contexts, 2);

    PrintResults();
    ASSERT_EQ(m_printing.JobCount(), 1);
    const harness::PrintJob& job = m_printing.Job(0);
    ASSERT_EQ(job.pages.size(), 3u);
    const PrintedPage& first = job.pages[0];
    // The interests keep their places in the order.
    EXPECT_NE(first.FindText("1."), nullptr);
    // The skipped entry uses up its number: 83 is "1.", the unknown id would be "2." and 86 stays
    // "3.".
    EXPECT_EQ(first.FindText("2."), nullptr);
    ASSERT_NE(first.FindText("3."), nullptr);
    EXPECT_EQ(first.FindText("Social Behavior")->topLeft.y, first.FindText("3.")->topLeft.y);
    ASSERT_TRUE(Exact(first, "Social") && Exact(first, "Artistic"));
    // The letters left after the unknown one are still one row apart.
    EXPECT_EQ(Exact(first, "Social")->topLeft.y - Exact(first, "Artistic")->topLeft.y, LineHeight() * 5 / 4);
    EXPECT_NE(job.pages[1].FindText("creative"), nullptr);
    EXPECT_NE(job.pages[2].FindText("socially interactive"), nullptr);
    // A missing name passed to text formatting could show up as "(null)"; no page may contain
    // that.
    for (const PrintedPage& page : job.pages)
        EXPECT_EQ(page.FindText("null"), nullptr);
}

TEST_F(ResultsPrintoutTest, TheCodeAloneKeepsThePersonalityTypeBelowIt)
{
    FinishPlaneFlight(false, true);
    FinishPersonalityType();
    PrintResults();
    ASSERT_EQ(m_printing.JobCount(), 1);
    const PrintedPage& page = m_printing.Job(0).pages.at(0);
    EXPECT_EQ(page.FindText("Interests"), nullptr);
    ASSERT_TRUE(Exact(page, "Social") && page.FindText("Personality Type"));
    // "Social" is the last row of the code, so the next heading has to start more than a line
    // below it and not overlap the code.
    EXPECT_GT(page.FindText("Personality Type")->topLeft.y, Exact(page, "Social")->topLeft.y + LineHeight());
}

TEST_F(ResultsPrintoutTest, AJobInTheInstallationsFolderReadsBackWithHeaderFooterAndSections)
{
    FinishEverything();
    TempDir folder;
    // The setting has to be in place before the job starts, since it decides where the file goes.
    ASSERT_TRUE(WriteRegString("Installation", "PrintFolder", folder.path().c_str(), TRUE));
    {
        // The recording printer of the fixture steps aside for this job.
        SetPrinterFactory(nullptr);
        // A fixed clock makes the date in the file name and in the page header predictable. It
        // holds until the end of this block, which covers the whole job.
        CClock::CFixedScope clock(CTime(2026, 3, 5, 14, 22, 33).GetTime());
        PrintResults();
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    // Searching backwards from position 0 tests for a prefix; the rest of the name is left open.
    EXPECT_EQ(files[0].filename().string().rfind("Test_Results_2026-03-05_", 0), 0u) << files[0];
    const std::string txt = folder.File("out.txt");
    // Needs the pdftotext tool on the path; a missing tool or a failed conversion gives a nonzero
    // status and stops the test. The quotes keep paths with spaces in one piece.
    ASSERT_EQ(std::system(("pdftotext -layout '" + files[0].string() + "' '" + txt + "'").c_str()), 0);
    const std::vector<std::uint8_t> bytes = TempDir::ReadAll(txt);
    const std::string text(bytes.begin(), bytes.end());
    // pdftotext ends every page with a form feed, so their number is the number of pages.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3) << "three pages";
    for (const char* expected : {"Robin Vale",
                                 "Test Results",
                                 "Vocatrix",
                                 "3/5/26",
                                 "page 1",
                                 "page 2",
                                 "page 3",
                                 "Interests",
                                 "Science",
                                 "General Interest",
                                 "Occupational Personality Code",
                                 "Investigative",
                                 "Personality Type",
                                 "EXFP",
                                 "Extraversion",
                                 "iNtuition",
                                 "Perception",
                                 "Career Categories",
                                 "Examples of Careers in a Category",
                                 "inspector, appraiser, analyst, accountant",
                                 "Attribute Ratings",
                                 "Character Traits",
                                 "Activities",
                                 "Work Contexts",
                                 "I'm almost always:",
                                 "I'm bad at OR hate:",
                                 "I'm neutral to work that('s):",
                                 "Life Analysis",
                                 "Positive",
                                 "Neutral",
                                 "Negative"}) {
        SCOPED_TRACE(expected);
        // Prints the whole extracted text on failure, since the file goes with its temporary
        // folder.
        EXPECT_NE(text.find(expected), std::string::npos) << text;
    }
}

}   // namespace
