// Printing from the Career Brainstormer's results: the career titles as
// the print dialog chooses them, in two columns after the criteria line,
// and the description of the career that is open, its text wrapped over
// the pages it needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "app/CareerDatabase.h"
#include "app/RegistryHelpers.h"
#include "brainstormer/CareerDbWriter.h"
#include "brainstormer/CareerSearch.h"
#include "brainstormer/CareerTable.h"
#include "brainstormer/screens/BrainstormerScreens.h"
#include "brainstormer/screens/CareerInfoDlg.h"
#include "brainstormer/screens/CareerList.h"
#include "brainstormer/screens/SearchFrame.h"
#include "brainstormer/screens/SearchResults.h"
#include "framework/CareerListPrintDlg.h"
#include "framework/CurrentAccount.h"
#include "framework/PrintFolderSetting.h"
#include "framework/StockBrushes.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "platform/base/Clock.h"
#include "platform/base/Registry.h"
#include "platform/base/Time.h"
#include "platform/ui/core/CmdUI.h"
#include "platform/ui/core/CommandIds.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/frames/MDIFrameWnd.h"
#include "platform/ui/harness/RecordingPrinterDC.h"
#include "platform/ui/harness/TestHarness.h"
#include "platform/ui/print/PrintDestination.h"
#include "resources/BrainstormerIds.h"
#include "resources/FrameworkIds.h"
#include "tests/support/TempDir.h"

namespace {

using harness::PrintedPage;
using harness::PrintedText;

// These ids stand both in the careers' activity lists and in the ratings RateActivities sets, so
// the two must use the same constants for a career to score.
constexpr int kHelping = 10;
constexpr int kTeaching = 11;
constexpr int kRepairing = 12;
// Must stay within 1 to 100, since the titles run from "Career 100" upwards and TitleLines knows
// them by the text "Career 1".
constexpr int kCareerCount = 30;

// On the recording printer's page (600 dpi, 100 pixels unprintable): the
// body runs from a quarter inch less the offset, narrowed by a third of an
// inch on each side; the right column starts half the width from the
// right.
constexpr int kPageLeft = 50 + 198;
constexpr int kPageRight = 4900 - 198;
// With the left edge at 248 and the right at 4702 the body is 4454 wide, so the right column
// starts at 4702 - 2227 = 2475.
constexpr int kRightColumn = kPageRight - (kPageRight - kPageLeft) / 2;

// Builds a career whose fields are fixed apart from the three passed in, so careers in a test
// differ in score through their activities alone, unless the test changes more.
CareerSpec Career(const std::string& title, std::vector<int> activities, std::string description = "Works.")
{
    CareerSpec career;
    career.title = title;
    career.description = std::move(description);
    career.crosswalk1 = "11-1011.00";
    career.activityIds = std::move(activities);
    career.stylePercent = {60, 40, 30, 70, 55, 45, 20, 80};
    career.codeIds = {93, 95};
    career.education = 6;
    // The long description test looks for this on paper as "12.5%".
    career.selfEmployedPercent = 12.5f;
    return career;
}

// Thirty careers over six activity mixes, so their matches spread from
// none to all and each rating level has careers.
std::vector<CareerSpec> ThirtyCareers()
{
    // Career i takes mix i % 6, so "Career 100" and "Career 106" both have helping and teaching
    // and "Career 103" has nothing. Five careers share each mix and can tie in score, which is why
    // the tests read the order from the list instead of working it out.
    const std::vector<std::vector<int>> mixes = {{kHelping, kTeaching},   {kHelping},  {kTeaching}, {},
                                                 {kRepairing, kTeaching}, {kRepairing}};
    std::vector<CareerSpec> careers;
    for (int i = 0; i < kCareerCount; ++i)
        careers.push_back(Career("Career " + std::to_string(100 + i), mixes[static_cast<std::size_t>(i % 6)]));
    return careers;
}

// The sentence repeated count times: words that wrap at spaces.
std::string Sentences(int count)
{
    // A single space goes between sentences and none at the end, so the printed lines joined again
    // with single spaces can be compared with this string directly.
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? " " : "") + std::string("Sentence ") + std::to_string(i) + " of the career's long description.";
    return text;
}

// A search frame whose toolbar and data steps do nothing but report success. The careers come from
// the table that Open fills beforehand, so the frame must not be loaded before that.
class CPlainSearchFrame : public CSearchFrame {
public:
    BOOL SetupToolbar() override { return TRUE; }
    BOOL LoadData() override { return TRUE; }
};

// The default criteria for Open: helping and teaching count for a career, repairing counts against
// it. The count passed to SetItems has to match the array. Including the type also puts
// "Activities" in the printed criteria line.
void RateActivities(CSearchFrame& frame)
{
    const RatingItem activities[] = {{kHelping, 2}, {kTeaching, 1}, {kRepairing, -2}};
    frame.GetCriteriaList(CRITERIA_ACTIVITIES).SetItems(activities, 3);
    frame.SetIncluded(CRITERIA_ACTIVITIES, TRUE);
}

// A title line of the list report: the text after the percentage.
struct TitleLine {
    // Holds the whole run as printed, percentage included where there is one, so it compares
    // directly with the strings from ListedLines.
    std::string text;
    CPoint at;
    int width = 0;
};

// Picks the title runs out of everything on the page and keeps the order in which they were
// recorded, which the column checks depend on.
std::vector<TitleLine> TitleLines(const PrintedPage& page)
{
    std::vector<TitleLine> lines;
    for (const PrintedText& run : page.texts) {
        const std::string text = run.text.GetString();
        // "Career 1" fits the numbered titles and "Career W" the overlong one. A plain "Career"
        // would also catch the heading "Career Titles" and the criteria name "Career Filter".
        if (text.find("Career 1") != std::string::npos || text.find("Career W") != std::string::npos)
            lines.push_back({text, run.topLeft, run.width});
    }
    return lines;
}

std::vector<std::string> TextsOf(const std::vector<TitleLine>& lines)
{
    std::vector<std::string> texts;
    for (const TitleLine& line : lines)
        texts.push_back(line.text);
    return texts;
}

// Gives each test a main window, a fixed clock and a career table loaded from bytes. A test calls
// Open first, since PrintTitles sends its command to the frame made there, and the print helpers
// then answer the modal dialogs by script.
class CareerListPrintTest : public testing::Test {
protected:
    // Runs once, before the first fixture object is built, so the resources, pictures, screens and
    // brushes are there when the constructor and Open create windows.
    static void SetUpTestSuite()
    {
        RegisterFrameworkResources();
        RegisterFrameworkPictures();
        RegisterBrainstormerScreens();
        GetStockBrushes().CreateBrushes();
    }

    CareerListPrintTest()
    {
        // The window object is a member of the fixture, so it must not delete itself when its
        // window is destroyed.
        m_main.m_bAutoDelete = FALSE;
        m_main.Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 1000, 720});
        m_main.ShowWindow(SW_SHOW);
        m_app.m_pMainWnd = &m_main;
    }
    // Windows go first, while the career table they show still exists. The search frame is a child
    // of the main window and goes down with it. Messages still posted are delivered before the
    // table is freed, and the current account is cleared last because it may point at m_account,
    // which is about to be destroyed.
    ~CareerListPrintTest() override
    {
        if (m_main.GetSafeHwnd())
            m_main.DestroyWindow();
        m_app.m_pMainWnd = nullptr;
        harness::DeliverPosted();
        FreeCareerDatabase();
        SetCurrentAccount(nullptr);
    }

    // Loads the careers into the global table, prepares them, and opens a search frame with a
    // results view on them. The criteria are set before LoadFrame so that the view finds them when
    // it is created. Returns null if the frame can't be loaded, so callers assert on the result
    // before using it.
    CSearchResults* Open(const std::vector<CareerSpec>& careers,
                         const std::function<void(CSearchFrame&)>& setUp = RateActivities)
    {
        // Kept in a member so that the bytes outlive this call and last as long as the fixture.
        m_db = WriteCareerDb(careers);
        DWORD version = 0;
        EXPECT_TRUE(TheCareerTable().LoadFromBytes(m_db.data(), m_db.size(), "occ.db", &version));
        PrepareCareerData();
        m_frame = new CPlainSearchFrame;
        setUp(*m_frame);
        CCreateContext context;
        // The frame creates its view from this class, and the view becomes the first pane, which
        // is how the return line finds it.
        context.m_pNewViewClass = RUNTIME_CLASS(CSearchResults);
        if (!m_frame->LoadFrame(0, WS_CHILD | WS_OVERLAPPEDWINDOW, &m_main, &context))
            return nullptr;
        m_frame->InitialUpdateFrame(nullptr, TRUE);
        // Work the frame or view has posted to itself is done here, before a test reads the list.
        harness::DeliverPosted();
        return dynamic_cast<CSearchResults*>(m_frame->GetDlgItem(AFX_IDW_PANE_FIRST));
    }

    // Prints the list with the print dialog answered by the choice.
    void PrintTitles(const std::function<void(CDialog&)>& choose)
    {
        // The answer has to be queued before the command is sent, because the dialog is modal and
        // the command doesn't return until it has closed. Capturing choose by reference works
        // since the dialog runs within this call.
        m_dialogs.AnswerOnce(CCareerListPrintDlg::IDD, [&](CDialog& dlg) {
            choose(dlg);
            EXPECT_TRUE(harness::ClickControl(&dlg, IDOK));
            // If pressing OK did not end the dialog there is no pending result, and -1 is
            // returned, which is neither OK nor Cancel.
            return dlg.GetPendingModalResult().value_or(-1);
        });
        EXPECT_TRUE(harness::SendCommand(m_frame, ID_FILE_PRINT));
    }

    // Opens the description of the row and presses its Print button.
    static void PrintDescriptionOf(CSearchResults* view, int row, harness::CScriptedDialogs& dialogs)
    {
        // The handler prints from inside the open dialog and then closes it with Cancel, so the
        // print job exists by the time DoModal returns. The script object is a parameter because a
        // static method can't reach m_dialogs.
        dialogs.AnswerOnce(CCareerInfoDlg::IDD, [](CDialog& dlg) {
            EXPECT_TRUE(dlg.GetDialogItem(IDC_CAREER_PRINT)->IsWindowEnabled());
            EXPECT_TRUE(harness::ClickControl(&dlg, IDC_CAREER_PRINT));
            return IDCANCEL;
        });
        CCareerInfoDlg dialog(row, view);
        dialog.DoModal();
    }

    // The titles of the rows in list order, as the report prints them.
    static std::vector<std::string> ListedLines(CSearchResults* view, int minStars = 0)
    {
        // The expected lines come from the view's current rows and the table's current scores, so
        // call this after any change to either. With minStars at 0 no row is left out.
        std::vector<std::string> lines;
        for (int row = 0; row < view->GetCareerList()->GetItemCount(); ++row) {
            const CareerRecord& record = TheCareerTable().GetRecord(view->FindCareer(row));
            // The row number is a place in the list, not in the table; FindCareer translates it
            // before the record is read.
            if (minStars > 0 && view->GetCareerList()->RatingLevel(record.score) < minStars)
                continue;
            CString line;
            // Rounds to a whole percent and puts four spaces before the title, so a score of 66.7
            // gives "67%    Career 100". Eliminated careers and scores just below zero print
            // differently, and the test for those writes out its own expected lines.
            line.Format("%.0f%%    %s", static_cast<double>(record.score),
                        TheCareerTable().GetTitle(view->FindCareer(row)));
            lines.push_back(line.GetString());
        }
        return lines;
    }

    // Declared first, so the time is fixed before the other members are built and until they are
    // gone. The file test relies on it for "1998-03-05" in the names and "3/5/98" on the page.
    CClock::CFixedScope m_clock{CTime(1998, 3, 5, 10, 0, 0).GetTime()};
    CAccountDoc m_account;
    CWinApp m_app;
    CMDIFrameWnd m_main;
    std::vector<std::uint8_t> m_db;
    // Created with new in Open and not deleted by the fixture; it is null until Open has run.
    CPlainSearchFrame* m_frame = nullptr;
    harness::CScriptedDialogs m_dialogs;
};

TEST_F(CareerListPrintTest, PrintIsOfferedExactlyWhileTheListHasRowsAndCancelPrintsNothing)
{
    harness::CRecordedPrinting printing;
    CSearchResults* view = Open(ThirtyCareers());
    ASSERT_NE(view, nullptr);
    // The fallback is the opposite of what is expected, so a command that nobody enables or
    // disables fails the check too. The later check on the empty list does the same with TRUE.
    EXPECT_TRUE(harness::UpdateCommand(m_frame, ID_FILE_PRINT).m_bEnabled.value_or(FALSE));

    m_dialogs.AnswerOnce(CCareerListPrintDlg::IDD, IDCANCEL);
    EXPECT_TRUE(harness::SendCommand(m_frame, ID_FILE_PRINT));
    EXPECT_EQ(printing.JobCount(), 0);

    // Emptying the list control alone must turn the command off, though the career table still
    // holds its thirty records.
    view->GetCareerList()->DeleteAllItems();
    EXPECT_FALSE(harness::UpdateCommand(m_frame, ID_FILE_PRINT).m_bEnabled.value_or(TRUE));
}

TEST_F(CareerListPrintTest, TheTitlesChosenPrintInListOrderInTheLeftColumnOfOnePage)
{
    CSearchResults* view = Open(ThirtyCareers());
    ASSERT_NE(view, nullptr);
    const std::vector<std::string> listed = ListedLines(view);
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(kCareerCount));
    const int threeStars = view->GetCareerList()->CountAtLeast(3);
    // These two guard the cases below: some careers must reach three stars, and fewer than reach
    // two, or the star choices would print the same titles and prove nothing.
    ASSERT_GT(threeStars, 0);
    ASSERT_LT(threeStars, view->GetCareerList()->CountAtLeast(2));

    // Each case pairs what is done in the dialog with the lines that must come out. The "top 5"
    // case types the number and clicks no other choice, so it also covers how the dialog takes a
    // typed count.
    const struct {
        const char* name;
        std::function<void(CDialog&)> choose;
        std::vector<std::string> expected;
    } cases[] = {
        {"all", [](CDialog& dlg) { harness::ClickControl(&dlg, IDC_PRINT_ALL_TITLES); }, listed},
        {"top 5",
         [](CDialog& dlg) { dlg.GetDialogItem(IDC_PRINT_TOP_COUNT)->SetWindowText("5"); },
         {listed.begin(), listed.begin() + 5}},
        {"2 stars", [](CDialog& dlg) { harness::ClickControl(&dlg, IDC_PRINT_2_STARS); }, ListedLines(view, 2)},
        {"3 stars", [](CDialog& dlg) { harness::ClickControl(&dlg, IDC_PRINT_3_STARS); }, ListedLines(view, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh recording for each case, so the job count starts from zero and Job(0) is the one
        // just printed.
        harness::CRecordedPrinting printing;
        PrintTitles(c.choose);
        ASSERT_EQ(printing.JobCount(), 1);
        const harness::PrintJob& job = printing.Job(0);
        // The recording printer's normal page has room for all thirty titles in one column, so
        // even the "all" case must not reach the right column.
        ASSERT_EQ(job.pages.size(), 1u);
        EXPECT_EQ(job.reportTitle, "Career Titles");
        const std::vector<TitleLine> lines = TitleLines(job.pages[0]);
        EXPECT_EQ(TextsOf(lines), c.expected);
        for (const TitleLine& line : lines)
            EXPECT_EQ(line.at.x, kPageLeft) << line.text;
    }
    EXPECT_LE(ListedLines(view, 3).size(), static_cast<std::size_t>(threeStars));
}

TEST_F(CareerListPrintTest, ALongListFillsBothColumnsAndGoesOnOnPageTwoWithoutTheCriteria)
{
    // A page with room for a few titles a column.
    PrinterPage short_ = harness::LetterLaserPage();
    // The two heights belong together: 1900 of paper less 100 unprintable pixels at top and bottom
    // leaves 1700.
    short_.paperHeight = 1900;
    short_.height = 1700;
    harness::CRecordedPrinting printing(short_);
    CSearchResults* view = Open(ThirtyCareers());
    ASSERT_NE(view, nullptr);
    PrintTitles([](CDialog& dlg) { harness::ClickControl(&dlg, IDC_PRINT_ALL_TITLES); });

    ASSERT_EQ(printing.JobCount(), 1);
    const harness::PrintJob& job = printing.Job(0);
    ASSERT_GE(job.pages.size(), 2u);
    EXPECT_NE(job.pages[0].FindText("Criteria Used:"), nullptr);
    EXPECT_NE(job.pages[0].FindText("Activities"), nullptr);
    // Collects the titles of all pages, so the comparison at the end catches one that is lost,
    // repeated or out of order at a column or page break.
    std::vector<std::string> printed;
    for (std::size_t p = 0; p < job.pages.size(); ++p) {
        SCOPED_TRACE(p);
        const PrintedPage& page = job.pages[p];
        if (p > 0) {
            EXPECT_EQ(page.FindText("Criteria Used:"), nullptr);
        }
        EXPECT_NE(page.FindText(("page " + std::to_string(p + 1)).c_str()), nullptr);
        const std::vector<TitleLine> lines = TitleLines(page);
        ASSERT_FALSE(lines.empty());
        // The left column from the top down, then the right one.
        bool right = false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The first line found in the right column switches the walk over. It goes back up to
            // the height of the page's first title, so it is left out of the check that each line
            // lies below the one before.
            if (lines[i].at.x == kRightColumn && !right) {
                right = true;
                EXPECT_EQ(lines[i].at.y, lines[0].at.y) << "both columns start at the same height";
            } else if (i > 0) {
                // After the switch a line back in the left column fails here.
                EXPECT_EQ(lines[i].at.x, right ? kRightColumn : kPageLeft);
                EXPECT_GT(lines[i].at.y, lines[i - 1].at.y);
            }
            printed.push_back(lines[i].text);
        }
        // The last page is exempt, as its titles may run out before the right column is reached.
        if (p + 1 < job.pages.size()) {
            EXPECT_TRUE(right) << "a page that is followed by another fills both columns";
        }
    }
    EXPECT_EQ(printed, ListedLines(view));
}

TEST_F(CareerListPrintTest, TheCriteriaLineNamesTheIncludedTypesAndTitlesAreCutToTheirColumn)
{
    std::vector<CareerSpec> careers = ThirtyCareers();
    careers.resize(3);
    // Thirty of the widest capitals make the title wider than half the body, while "Career W"
    // keeps it recognisable to TitleLines.
    const std::string longTitle = "Career " + std::string(30, 'W') + " of a title too long for its column";
    careers.push_back(Career(longTitle, {}));
    // All four careers get the one context rated below, so this criterion treats them alike.
    for (CareerSpec& career : careers)
        career.contextIds = {60};
    harness::CRecordedPrinting printing;
    CSearchResults* view = Open(careers, [](CSearchFrame& frame) {
        const RatingItem contexts[] = {{60, 2}};
        frame.GetCriteriaList(CRITERIA_CONTEXTS).SetItems(contexts, 1);
        frame.SetIncluded(CRITERIA_CONTEXTS, TRUE);
        // Includes a second type without giving it any ratings, to show that the criteria line
        // goes by what is included and joins the names with a comma.
        frame.SetIncluded(CRITERIA_FILTER, TRUE);
    });
    ASSERT_NE(view, nullptr);
    CString criteria;
    view->BuildCriteriaText(criteria);
    EXPECT_EQ(criteria, "Work Context, Career Filter");

    PrintTitles([](CDialog& dlg) { harness::ClickControl(&dlg, IDC_PRINT_ALL_TITLES); });
    ASSERT_EQ(printing.JobCount(), 1);
    const PrintedPage& page = printing.Job(0).pages.at(0);
    const PrintedText* label = page.FindText("Criteria Used:");
    const PrintedText* names = page.FindText("Work Context, Career Filter");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(label->weight, FW_BOLD);
    EXPECT_EQ(names->topLeft.y, label->topLeft.y);
    // 0.083 inch at 600 dpi is 49.8 pixels, cut to 49.
    EXPECT_EQ(names->topLeft.x, kPageLeft + label->width + 49);   // 0.083 inch

    const std::vector<TitleLine> lines = TitleLines(page);
    ASSERT_EQ(lines.size(), 4u);
    const int lineHeight = view->GetReportPrinter().GetLineHeight();
    EXPECT_GT(lines[0].at.y, label->topLeft.y + lineHeight) << "a line's room under the criteria";
    // Titles are a line and a quarter apart in whole pixels. Multiplying first matters: a line
    // height of 90 gives 450 / 4 = 112, while 5 / 4 on its own would be 1.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].at.y - lines[i - 1].at.y, lineHeight * 5 / 4);
    // 0.076 inch is 45.6 pixels, cut to 45, so a title may take up 2227 - 45 = 2182 pixels.
    const int columnText = (kPageRight - kPageLeft) / 2 - 45;   // less 0.076 inch
    bool cut = false;
    for (const TitleLine& line : lines) {
        EXPECT_LE(line.width, columnText) << line.text;
        if (line.text.find("...") != std::string::npos) {
            cut = true;
            // Both searches must land on the same percent sign, which shows that the four spaces
            // and the start of the title are still there and the cut was made further on.
            EXPECT_EQ(line.text.find("%    Career WWW"), line.text.find('%'));
        }
    }
    // Without this the test would pass even if no title had been long enough to need cutting.
    EXPECT_TRUE(cut);
}

TEST_F(CareerListPrintTest, AnEliminatedCareerPrintsNoPercentageAndANegativeZeroPrintsZero)
{
    std::vector<CareerSpec> careers = ThirtyCareers();
    careers.resize(3);
    CSearchResults* view = Open(careers);
    ASSERT_NE(view, nullptr);
    const int eliminated = view->FindCareer(0);
    const int nearZero = view->FindCareer(1);
    // The scores are changed in the table after the search has filled the list, so the rows keep
    // their places and the printing has to cope with the values as it finds them.
    TheCareerTable().GetRecord(eliminated).score = SCORE_ELIMINATED;
    // Formatted with no decimals, -0.4 would come out as "-0"; the report must show a plain 0.
    TheCareerTable().GetRecord(nearZero).score = -0.4f;
    const std::string eliminatedTitle = TheCareerTable().GetTitle(eliminated);
    const std::string nearZeroTitle = TheCareerTable().GetTitle(nearZero);

    {
        harness::CRecordedPrinting printing;
        PrintTitles([](CDialog& dlg) { harness::ClickControl(&dlg, IDC_PRINT_ALL_TITLES); });
        ASSERT_EQ(printing.JobCount(), 1);
        const std::vector<std::string> lines = TextsOf(TitleLines(printing.Job(0).pages.at(0)));
        ASSERT_EQ(lines.size(), 3u);
        // The title stands alone, without the four spaces that otherwise follow a percentage.
        EXPECT_EQ(lines[0], eliminatedTitle);
        EXPECT_EQ(lines[1], "0%    " + nearZeroTitle);
    }
    // The same two rows again, this time through the description report, which has to leave out
    // the match text for the first and drop the minus sign for the second.
    const struct {
        int row;
        const char* match;   // null: none
    } cases[] = {{0, nullptr}, {1, "0% match"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        harness::CRecordedPrinting printing;
        PrintDescriptionOf(view, c.row, m_dialogs);
        ASSERT_EQ(printing.JobCount(), 1);
        const PrintedPage& page = printing.Job(0).pages.at(0);
        if (c.match) {
            EXPECT_NE(page.FindText(c.match), nullptr);
        } else {
            EXPECT_EQ(page.FindText("match"), nullptr);
        }
        EXPECT_EQ(page.FindText("-0"), nullptr);
    }
}

TEST_F(CareerListPrintTest, ADescriptionLongerThanAPageGoesOnOnTheNextWithEverySection)
{
    std::vector<CareerSpec> careers = ThirtyCareers();
    careers.resize(2);
    const std::string description = Sentences(150);
    // Both careers get the long text, so the one that is opened is sure to have it wherever the
    // search ranks it.
    careers[0].description = description;
    careers[1].description = description;
    harness::CRecordedPrinting printing;
    CSearchResults* view = Open(careers);
    ASSERT_NE(view, nullptr);
    // Finds the row that shows table record 0, whose title is looked up below. With two careers it
    // is row 1 if it isn't row 0.
    const int row = view->FindCareer(0) == 0 ? 0 : 1;
    PrintDescriptionOf(view, row, m_dialogs);
    // Once the dialog has closed, the view must no longer point to it.
    EXPECT_EQ(view->GetOpenDescription(), nullptr);

    ASSERT_EQ(printing.JobCount(), 1);
    const harness::PrintJob& job = printing.Job(0);
    EXPECT_EQ(job.reportTitle, "Career Description");
    ASSERT_GE(job.pages.size(), 2u);
    const PrintedText* title = job.pages[0].FindText(TheCareerTable().GetTitle(0));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->weight, FW_BOLD);
    const PrintedText* match = job.pages[0].FindText("% match");
    ASSERT_NE(match, nullptr);
    // A quarter inch at 600 dpi is 150 pixels, measured from the end of the title.
    EXPECT_EQ(match->topLeft.x, title->topLeft.x + title->width + 150);   // a quarter inch

    // The text's lines, page by page: every word once, in order; the
    // second page goes on where the first stopped, at a word's start.
    std::string printed;
    for (std::size_t p = 0; p < job.pages.size(); ++p) {
        SCOPED_TRACE(p);
        bool first = true;
        for (const PrintedText& run : job.pages[p].texts) {
            const std::string text = run.text.GetString();
            // Tells description lines from the rest of the page. A sentence has seven words, and
            // at most three in a row, such as "7 of the", miss all three marks, so any longer line
            // is recognised. The last line ends in "description." and is caught as well.
            if (text.find("Sentence") == std::string::npos && text.find("description.") == std::string::npos &&
                text.find("career's") == std::string::npos)
                continue;
            // Looks at the first description line of the second page only: it must start with a
            // word, not with the space at which the line was broken, and lie near the top.
            if (first && p == 1) {
                EXPECT_NE(text[0], ' ');
                EXPECT_LT(run.topLeft.y, 1000) << "the rest starts at the top of the page";
            }
            first = false;
            EXPECT_LE(run.topLeft.x + run.width, kPageRight);
            // Wrapping drops the space at each break, so one is put back between lines.
            printed += (printed.empty() ? "" : " ") + text;
        }
    }
    EXPECT_EQ(printed, description);

    const PrintedPage& last = job.pages.back();
    const char* const labels[] = {"Education:",
                                  "Annual Earnings:",
                                  "Part-time:",
                                  "Self-employed:",
                                  "Unemployment Rate:",
                                  "Employment Change (numeric):",
                                  "Employment Change (percent):",
                                  "Annual Openings:",
                                  "Personality Type:",
                                  "Occupational Personality Code:"};
    // Each label must lie strictly below the one before, which fixes the order of the sections and
    // puts them all on the last page.
    int previous = 0;
    for (const char* label : labels) {
        SCOPED_TRACE(label);
        const PrintedText* run = last.FindText(label);
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->weight, FW_BOLD);
        EXPECT_GT(run->topLeft.y, previous);
        previous = run->topLeft.y;
    }
    EXPECT_NE(last.FindText("12.5%"), nullptr);
    EXPECT_NE(last.FindText("Extraversion"), nullptr);
    EXPECT_NE(last.FindText("Artistic"), nullptr);
    EXPECT_NE(last.FindText("Enterprising"), nullptr);
    EXPECT_NE(last.FindText(("page " + std::to_string(job.pages.size())).c_str()), nullptr);
}

TEST_F(CareerListPrintTest, AWordTooLongForALineIsCutByCharactersOverThePages)
{
    std::vector<CareerSpec> careers = ThirtyCareers();
    careers.resize(1);
    const std::string word(6000, 'M');
    // The short first word can't share a line with the long one, so the test covers both an
    // ordinary break at a space and the cutting that follows.
    careers[0].description = "Begins " + word;
    harness::CRecordedPrinting printing;
    CSearchResults* view = Open(careers);
    ASSERT_NE(view, nullptr);
    PrintDescriptionOf(view, 0, m_dialogs);

    ASSERT_EQ(printing.JobCount(), 1);
    const harness::PrintJob& job = printing.Job(0);
    ASSERT_GE(job.pages.size(), 2u);
    std::string printed;
    for (std::size_t p = 0; p < job.pages.size(); ++p) {
        SCOPED_TRACE(p);
        int lines = 0;
        for (const PrintedText& run : job.pages[p].texts) {
            const std::string text = run.text.GetString();
            // "Begins" has to match as a whole run. If it were printed together with the first Ms,
            // the space between them would end up in the joined text and the final comparison
            // would fail.
            if (text.find("MMM") == std::string::npos && text != "Begins")
                continue;
            ++lines;
            EXPECT_LE(run.topLeft.x + run.width, kPageRight);
            // Joined without spaces, unlike in the wrapping test, because the word is cut between
            // characters and nothing is dropped there.
            printed += text;
        }
        // The last page may hold nothing but the sections after the text, so it needs no piece of
        // the word; the pages before it do.
        if (p + 1 < job.pages.size() || p == 0) {
            EXPECT_GT(lines, 0);
        }
    }
    EXPECT_EQ(printed, "Begins" + word);
}

TEST_F(CareerListPrintTest, BothReportsReadBackFromTheirFilesWithHeaderFooterAndSections)
{
    TempDir folder;
    // Starts from an empty registry so that the print folder written next is the one in force. No
    // recording is set up in this test, so the reports go to files in that folder.
    RegResetForTests();
    ASSERT_TRUE(WriteRegString("Installation", "PrintFolder", folder.path().c_str(), TRUE));
    UseInstallationPrintFolder();
    std::vector<CareerSpec> careers = ThirtyCareers();
    careers.resize(4);
    CSearchResults* view = Open(careers);
    ASSERT_NE(view, nullptr);
    // The header's user (set after the search, which would take over the
    // account's results).
    m_account.m_strUserName = "Robin Vale";
    SetCurrentAccount(&m_account);
    PrintTitles([](CDialog& dlg) { harness::ClickControl(&dlg, IDC_PRINT_ALL_TITLES); });
    PrintDescriptionOf(view, 0, m_dialogs);
    // Undone before the checks, so that a failed assertion can't leave later tests printing into a
    // folder that is deleted with this test.
    SetPrintFolderSource(nullptr);
    RegResetForTests();

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        files.push_back(entry.path());
    // Directory entries come in no fixed order. Sorted, "Career_Description" comes before
    // "Career_Titles", the order of the reports array, which is indexed alongside the files.
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 2u);
    const struct {
        const char* prefix;
        std::vector<const char*> texts;
    } reports[] = {
        {"Career_Description_1998-03-05_",
         {"Career Description", "% match", "Works.", "Education:", "Annual Earnings:", "Part-time:", "Self-employed:",
          "Unemployment Rate:", "Employment Change (numeric):", "Employment Change (percent):", "Annual Openings:",
          "Personality Type:", "Occupational Personality Code:"}},
        {"Career_Titles_1998-03-05_", {"Career Titles", "Criteria Used:", "Activities", "Career 10"}},
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(reports[i].prefix);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix; what follows the date is left open.
        EXPECT_EQ(files[i].filename().string().rfind(reports[i].prefix, 0), 0u) << files[i];
        // Written to the same folder, but only after the files were listed, so it isn't taken for
        // a report. The second report overwrites it.
        const std::string txt = folder.File("out.txt");
        // Needs the pdftotext tool on the path; a failed run ends the test here instead of leaving
        // old or missing text to be read.
        ASSERT_EQ(std::system(("pdftotext -layout '" + files[i].string() + "' '" + txt + "'").c_str()), 0);
        const std::vector<std::uint8_t> bytes = TempDir::ReadAll(txt);
        const std::string text(bytes.begin(), bytes.end());
        // The user, program name, date and page number must appear on both reports; each report's
        // own texts are added to them.
        std::vector<const char*> expected = {"Robin Vale", "Vocatrix", "3/5/98", "page 1"};
        expected.insert(expected.end(), reports[i].texts.begin(), reports[i].texts.end());
        for (const char* piece : expected)
            EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
    }
}

}   // namespace
