// The Life Analyzer's frame: analyzer.dat as the frame reads and writes it,
// the page date with its caption, the toolbar's date boxes and page
// buttons, the page commands, the screen sequence, saving with the
// hand-over to the account, Rate Attributes, and the frame's own menu and
// prompts.
//
// The screens stand apart from these tests: they are shown only where the
// frame reads them (which screen is active, the page it gives the entries
// screen), and dialogs and message boxes are answered by the harness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyzer/AttrRatingArray.h"
#include "analyzer/screens/AnalyzerScreens.h"
#include "analyzer/screens/IntroViewJournal.h"
#include "analyzer/screens/JournalAnalysis.h"
#include "analyzer/screens/JournalDates.h"
#include "analyzer/screens/JournalFrame.h"
#include "analyzer/screens/JournalView.h"
#include "analyzer/screens/NewDateDlg.h"
#include "framework/FormViewEx.h"
#include "generated/ComponentsResources.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/core/Menu.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/AnalyzerIds.h"
#include "resources/FrameworkIds.h"
#include "tests/analyzer/JournalImage.h"
#include "tests/analyzer/JournalTestSupport.h"
#include "tests/framework/ComponentFrameHost.h"
#include "tests/framework/MenuChecks.h"
#include "tests/support/ByteWriter.h"
#include "tests/support/TempDir.h"

// The main screen's view, which counts the requests to open the Attribute
// Ratings.
class CMainScreenStandIn : public CIntroViewJournal {
    DECLARE_DYNCREATE(CMainScreenStandIn)
public:
    static inline int s_openRequests = 0;
    LRESULT OnOpenAttributes(WPARAM, LPARAM)
    {
        ++s_openRequests;
        return 0;
    }

protected:
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CMainScreenStandIn, CIntroViewJournal)
BEGIN_MESSAGE_MAP(CMainScreenStandIn, CIntroViewJournal)
    ON_MESSAGE(WM_OPEN_ATTRIBUTES, OnOpenAttributes)
END_MESSAGE_MAP()

class CMainScreenFrame : public CSerialFrame {
    DECLARE_DYNCREATE(CMainScreenFrame)
public:
    CMainScreenFrame() { SetFrameInfo(kBackgroundFrameName, "", "", ID_USER_LOGOUT); }
    BOOL LoadData() override { return TRUE; }
};
IMPLEMENT_DYNCREATE(CMainScreenFrame, CSerialFrame)

namespace {

using journal_test::Bytes;
using namespace journal_image;
using journal_test::Pages;
using journal_test::Today;

// Bare templates of the screens and the date dialog, found only where the
// component's own are not registered.
const DialogItemTemplate kAnchor[] = {
    {DialogControlKind::Static, "", IDC_JOURNAL_ANCHOR, "", 0, 0, 4, 4, 0, {}},
};
const DialogTemplate kStandInDialogs[] = {
    {IDD_JOURNAL_VIEW, "", 300, 200, "MS Sans Serif", 8, 0, kAnchor, 1},
    {IDD_JOURNAL_NEW_DATE, "New Date", 150, 60, "MS Sans Serif", 8, 0, nullptr, 0},
    {IDD_JOURNAL_ANALYSIS, "", 300, 200, "MS Sans Serif", 8, 0, nullptr, 0},
};
const CResourceModule kStandIns = {
    "JournalFrameTest", kStandInDialogs, 3, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

EntryImage Entry(const char* description, unsigned rating = 4) { return {description, rating, {{"CTrait", 31}}}; }

// The pages of the stepping cases, one entry each; the years stored out of
// order (1999 was made first) and March before February.
const std::vector<YearImage> kSteppingYears = {
    {1999, {{1, {{5, {Entry("called Mom")}}}}}},
    {1998, {{3, {{2, {Entry("biked to the lake")}}}}, {2, {{27, {Entry("planted tomatoes")}}}}}},
};

// A page date as a number: 19980227.
int DateOf(const CJournalFrame* frame) { return frame->GetYear() * 10000 + frame->GetMonth() * 100 + frame->GetDay(); }

std::vector<std::string> Items(CComboBox& combo)
{
    std::vector<std::string> items;
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString text;
        combo.GetLBText(i, text);
        items.emplace_back(text.GetString());
    }
    return items;
}

std::string Selection(CComboBox& combo)
{
    CString text;
    if (combo.GetCurSel() != CB_ERR)
        combo.GetLBText(combo.GetCurSel(), text);
    return text.GetString();
}

class JournalFrameTest : public testing::Test {
protected:
    JournalFrameTest()
    {
        RegisterAnalyzerScreens();
        RegisterComponentsResources();   // the frame's menu, as in the program
        CResourceTables::Register(&kStandIns);
    }
    ~JournalFrameTest() override
    {
        m_host.CloseMain();
        CResourceTables::Unregister(&kStandIns);
    }

    // The frame as its launcher opens it, then activated on the main
    // toolbar. (The files the tests write have the tip tours off.)
    CJournalFrame* Open(const CRuntimeClass* firstView = RUNTIME_CLASS(CIntroViewJournal))
    {
        CJournalFrame* frame = m_host.Open<CJournalFrame>(IDR_JOURNAL_FRAME, firstView);
        if (frame)
            frame->OnFrameActivated();
        return frame;
    }
    CJournalFrame* OpenOn(const Bytes& file, const CRuntimeClass* firstView = RUNTIME_CLASS(CIntroViewJournal))
    {
        TempDir::WriteAll(DataPath(), file);
        return Open(firstView);
    }
    // On the stepping pages, the entries screen shown with its date
    // controls at work.
    CJournalFrame* OpenOnSteppingPages()
    {
        CJournalFrame* frame = OpenOn(Image(kSteppingYears));
        if (frame)
            ShowEntries(frame);
        return frame;
    }
    static void ShowEntries(CJournalFrame* frame)
    {
        EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_JOURNAL_ENTRIES));
        ASSERT_NE(frame->GetJournalView(), nullptr);
        frame->GetJournalView()->SetFrameToolbarControls(TRUE);
        frame->OnViewChanged(frame->GetJournalView());
    }

    // The New Date dialog answered with a date (OK), or cancelled (0).
    void AnswerDate(CJournalFrame* frame, int year, int month, int day, int* dateWhenOpened = nullptr)
    {
        m_dialogs.AnswerOnce(IDD_JOURNAL_NEW_DATE, [=](CDialog& dialog) {
            if (dateWhenOpened)
                *dateWhenOpened = DateOf(frame);
            if (year == 0)
                return IDCANCEL;
            auto& date = dynamic_cast<CNewDateDlg&>(dialog);
            date.m_nYear = year;
            date.m_nMonth = month;
            date.m_nDay = day;
            return IDOK;
        });
    }

    static BOOL Enabled(CJournalFrame* frame, UINT id)
    {
        const CCmdUI state = harness::UpdateCommand(frame, id);
        return state.m_bEnabled && *state.m_bEnabled;
    }
    static int PageDayOf(CJournalFrame* frame)
    {
        CJournalView* view = frame->GetJournalView();
        return view && view->GetPage() ? view->GetPage()->GetDay() : -1;
    }

    int FrameCount() const { return m_host.Count<CJournalFrame>(); }
    static const CRuntimeClass* Shown(CJournalFrame* frame) { return ComponentFrameHost::ShownViewClass(frame); }
    std::string DataPath() const { return m_host.File("analyzer.dat"); }
    Bytes DataFile() const { return TempDir::ReadAll(DataPath()); }

    Today m_today{1999, 1, 5};
    ComponentFrameHost m_host;
    CAccountDoc* m_pAccount = m_host.GetAccount();
    harness::CScriptedMessageBoxes m_boxes;
    harness::CScriptedDialogs m_dialogs;
};

// ---------------------------------------------------------------------------
// The date helpers

TEST(JournalDatesTest, MonthsAreNamedAndFoundByTheirExactNames)
{
    EXPECT_STREQ(g_MonthNames[0], "");
    EXPECT_STREQ(g_MonthNames[1], "January");
    EXPECT_STREQ(g_MonthNames[12], "December");
    EXPECT_EQ(MonthFromName("March"), 3);
    EXPECT_EQ(MonthFromName("march"), 13);
    EXPECT_EQ(MonthFromName("Mar"), 13);
    EXPECT_EQ(MonthFromName(""), 13);
    EXPECT_STREQ(FormatDate(1998, 3, 5), "March 5, 1998");
    EXPECT_STREQ(FormatDate(1998, 2, 31), "February 31, 1998");
}

// ---------------------------------------------------------------------------
// analyzer.dat

TEST_F(JournalFrameTest, ANewJournalIsTodaysEmptyPageAndItsFileTheHeaderAndTheTreeAsSaved)
{
    CJournalFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_STREQ(frame->GetFrameName(), "Life Analyzer");
    EXPECT_STREQ(frame->GetDataFileName(), "analyzer.dat");
    EXPECT_STREQ(frame->GetSaveNoun(), "your entries");
    EXPECT_EQ(frame->GetFirstToolbarCommand(), 32815u);
    EXPECT_TRUE(frame->IsNewData());
    EXPECT_EQ(Pages(*frame), "1999-1-5:0");
    EXPECT_EQ(DateOf(frame), 19990105);
    EXPECT_TRUE(frame->IsTodayPage());
    EXPECT_TRUE(DataFile().empty());
    EXPECT_EQ(frame->m_bEntriesTip, 1);
    EXPECT_EQ(frame->m_bAnalysisTip, 1);

    // Closed unchanged: the header alone, both tours on. A file that holds
    // no more is a new journal again.
    EXPECT_TRUE(harness::SendCommand(frame, ID_JOURNAL_CLOSE));
    harness::DeliverPosted();
    ASSERT_EQ(FrameCount(), 0);
    EXPECT_EQ(DataFile(), (Bytes{1, 1, 1}));
    frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsNewData());
    EXPECT_EQ(Pages(*frame), "1999-1-5:0");

    // A new page, then the close: new data is saved without a question,
    // tree and all, in the order the pages were made.
    frame->m_bAnalysisTip = FALSE;
    frame->m_bEntriesTip = FALSE;
    ShowEntries(frame);
    frame->m_bEntriesTip = TRUE;
    AnswerDate(frame, 1998, 12, 24);
    frame->NewPage();
    EXPECT_EQ(DateOf(frame), 19981224);
    EXPECT_TRUE(frame->IsModified());
    EXPECT_TRUE(harness::SendCommand(frame, ID_JOURNAL_CLOSE));
    harness::DeliverPosted();
    EXPECT_EQ(FrameCount(), 0);
    EXPECT_EQ(DataFile(), Image({{1999, {{1, {{5, {}}}}}}, {1998, {{12, {{24, {}}}}}}}, 1, 0));
    EXPECT_EQ(m_boxes.Count(), 0);
    // The hand-over ran: an empty analysis and no entries.
    EXPECT_EQ(m_pAccount->m_wAnalyzerEntries, 0);
    EXPECT_EQ(m_pAccount->m_AnalyzerTraits.GetCount(), 0);
}

// Loading prunes the empty pages of other days and makes today's page; an
// unchanged close writes the header alone, a save the whole journal in the
// file's order.
TEST_F(JournalFrameTest, TheFileIsReadPrunedAndWrittenBackInItsOwnOrder)
{
    std::vector<YearImage> years = kSteppingYears;
    years[1].months[1].days.push_back({28, {}});   // empty, not today: pruned
    years.push_back({2001, {{4, {{1, {}}}}}});     // and its month and year with it
    CJournalFrame* frame = OpenOn(Image(years, 0, 1));
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->IsNewData());
    EXPECT_EQ(frame->m_bEntriesTip, 0);
    EXPECT_EQ(frame->m_bAnalysisTip, 1);
    EXPECT_EQ(Pages(*frame), "1999-1-5:1 1998-3-2:1 1998-2-27:1");
    EXPECT_EQ(DateOf(frame), 19990105);

    frame->m_bEntriesTip = TRUE;
    frame->m_bAnalysisTip = FALSE;
    EXPECT_TRUE(harness::SendCommand(frame, ID_JOURNAL_CLOSE));
    harness::DeliverPosted();
    ASSERT_EQ(FrameCount(), 0);
    // The tree stays as it was on disk behind the new header.
    Bytes expected = Image(years, 1, 0);
    EXPECT_EQ(DataFile(), expected);

    frame = Open();
    ASSERT_NE(frame, nullptr);
    frame->SetModified(TRUE);
    m_boxes.Expect("Life Analyzer|Save your entries?", IDYES);
    EXPECT_TRUE(harness::SendCommand(frame, ID_JOURNAL_SAVE));
    EXPECT_EQ(FrameCount(), 1);
    // The file is never shortened: the pruned pages' bytes stay behind.
    const Bytes saved = Image(kSteppingYears, 1, 0);
    ASSERT_LE(saved.size(), expected.size());
    Bytes withTail = saved;
    withTail.insert(withTail.end(), expected.begin() + static_cast<long>(saved.size()), expected.end());
    EXPECT_EQ(DataFile(), withTail);
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

// ---------------------------------------------------------------------------
// The page date and its caption

TEST_F(JournalFrameTest, TheCaptionNamesThePagesDateWithTheCalendarCarryingImpossibleDaysOver)
{
    CJournalFrame* frame = OpenOn(Image({{1998, {{2, {{31, {Entry("watched the stars")}}}}}}}));
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->UpdateCaption());   // the introduction has no caption
    EXPECT_EQ(std::string(frame->GetCaptionText()), "Things you did Tuesday, January 5, 1999");
    ShowEntries(frame);
    EXPECT_TRUE(frame->UpdateCaption());

    frame->SetPageDate(1998, 2, 31);
    EXPECT_EQ(std::string(frame->GetCaptionText()), "Things you did Tuesday, March 3, 1998");
    // The page keeps its own date.
    EXPECT_EQ(DateOf(frame), 19980231);
    frame->SetPageDate(2000, 2, 29);
    EXPECT_EQ(std::string(frame->GetCaptionText()), "Things you did Tuesday, February 29, 2000");
    frame->RestorePageDate();
    EXPECT_EQ(DateOf(frame), 19980231);
}

// ---------------------------------------------------------------------------
// The date boxes and the page steps

TEST_F(JournalFrameTest, TheDateBoxesSitOnTheToolbarAndListTheYearsSortedAndTheMonthsAndDaysAscending)
{
    CJournalFrame* frame = OpenOnSteppingPages();
    ASSERT_NE(frame, nullptr);
    struct {
        CComboBox& combo;
        UINT id;
        int width;
        bool sorted;
    } boxes[] = {{frame->GetMonthCombo(), IDC_JOURNAL_MONTH, 90, false},
                 {frame->GetDayCombo(), IDC_JOURNAL_DAY, 40, false},
                 {frame->GetYearCombo(), IDC_JOURNAL_YEAR, 54, true}};
    for (auto& box : boxes) {
        SCOPED_TRACE(box.id);
        ASSERT_TRUE(box.combo.GetSafeHwnd());
        EXPECT_EQ(box.combo.GetDlgCtrlID(), static_cast<int>(box.id));
        EXPECT_EQ(box.combo.GetParent(), &m_host.GetMain()->GetToolBar());
        CRect rect;
        box.combo.GetWindowRect(&rect);
        EXPECT_EQ(rect.Width(), box.width);
        EXPECT_EQ((box.combo.GetStyle() & CBS_SORT) != 0, box.sorted);
    }
    EXPECT_EQ(frame->GetPrevPageButton().GetDlgCtrlID(), static_cast<int>(ID_JOURNAL_PREV_LIST));
    EXPECT_EQ(frame->GetNextPageButton().GetDlgCtrlID(), static_cast<int>(ID_JOURNAL_NEXT_LIST));

    // Filled once, on the first activation, for today's page.
    EXPECT_EQ(Items(frame->GetYearCombo()), (std::vector<std::string>{"1998", "1999"}));
    EXPECT_EQ(Selection(frame->GetYearCombo()), "1999");
    EXPECT_EQ(Items(frame->GetMonthCombo()), (std::vector<std::string>{"January"}));
    EXPECT_EQ(Items(frame->GetDayCombo()), (std::vector<std::string>{"5"}));
    frame->GetYearCombo().ResetContent();
    frame->OnFrameActivated();
    EXPECT_EQ(frame->GetYearCombo().GetCount(), 0);
    frame->GoToDate(1999, 1, 5);
    EXPECT_EQ(PageDayOf(frame), 5);

    // Another year: its first month and first page, whatever the file's
    // order.
    harness::PressKey(&frame->GetYearCombo(), VK_UP);
    EXPECT_EQ(DateOf(frame), 19980227);
    EXPECT_EQ(Items(frame->GetMonthCombo()), (std::vector<std::string>{"February", "March"}));
    EXPECT_EQ(Selection(frame->GetMonthCombo()), "February");
    EXPECT_EQ(Items(frame->GetDayCombo()), (std::vector<std::string>{"27"}));
    EXPECT_EQ(PageDayOf(frame), 27);
    // Another month: its first page.
    harness::PressKey(&frame->GetMonthCombo(), VK_DOWN);
    EXPECT_EQ(DateOf(frame), 19980302);
    EXPECT_EQ(Selection(frame->GetDayCombo()), "2");
    EXPECT_EQ(PageDayOf(frame), 2);
    // The file keeps the order the years were made in.
    EXPECT_EQ(Pages(*frame), "1999-1-5:1 1998-3-2:1 1998-2-27:1");
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(JournalFrameTest, PageStepsWalkThePagesInDateOrderAcrossMonthsAndYears)
{
    CJournalFrame* frame = OpenOnSteppingPages();
    ASSERT_NE(frame, nullptr);
    frame->GoToDate(1999, 1, 5);
    struct Step {
        UINT command;
        int date;
        bool previous;
        bool next;
    };
    // From today's page back to the first and forward again, through the
    // menu's commands and the toolbar's buttons in turn.
    EXPECT_TRUE(Enabled(frame, ID_JOURNAL_PREV_LIST));
    EXPECT_FALSE(Enabled(frame, ID_JOURNAL_NEXT_LIST));
    const Step steps[] = {
        {ID_JOURNAL_PREV_LIST, 19980302, true, true},  {ID_JOURNAL_PREV_LIST, 19980227, false, true},
        {ID_JOURNAL_PREV_LIST, 19980227, false, true}, {ID_JOURNAL_NEXT_LIST, 19980302, true, true},
        {ID_JOURNAL_NEXT_LIST, 19990105, true, false}, {ID_JOURNAL_NEXT_LIST, 19990105, true, false},
    };
    bool byButton = false;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.date);
        if (byButton) {
            CBitmapButton& button =
                step.command == ID_JOURNAL_PREV_LIST ? frame->GetPrevPageButton() : frame->GetNextPageButton();
            harness::Click(&button, CPoint(10, 10));
        } else {
            EXPECT_TRUE(harness::SendCommand(frame, step.command));
        }
        byButton = !byButton;
        EXPECT_EQ(DateOf(frame), step.date);
        EXPECT_EQ(PageDayOf(frame), step.date % 100);
        EXPECT_EQ(Enabled(frame, ID_JOURNAL_PREV_LIST) != 0, step.previous);
        EXPECT_EQ(Enabled(frame, ID_JOURNAL_NEXT_LIST) != 0, step.next);
        // The buttons follow their commands in the idle pass.
        harness::RunIdle(2);
        EXPECT_EQ(frame->GetPrevPageButton().IsWindowEnabled() != 0, step.previous);
        EXPECT_EQ(frame->GetNextPageButton().IsWindowEnabled() != 0, step.next);
    }
    EXPECT_TRUE(frame->StepPage(TRUE, TRUE));
    EXPECT_FALSE(frame->StepPage(FALSE, TRUE));
    EXPECT_FALSE(frame->StepPage(FALSE, FALSE));
    EXPECT_EQ(DateOf(frame), 19990105);
    // Stepping changes nothing of the journal.
    EXPECT_FALSE(frame->IsModified());

    // Away from the entries the page commands do not run.
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_JOURNAL_INTRO));
    EXPECT_FALSE(Enabled(frame, ID_JOURNAL_PREV_LIST));
    EXPECT_EQ(m_boxes.Count(), 0);
}

// ---------------------------------------------------------------------------
// New Page and Delete Page

TEST_F(JournalFrameTest, ANewPageOnADateThatHasOneIsRefusedAndTheDateIsAskedAgain)
{
    CJournalFrame* frame = OpenOnSteppingPages();
    ASSERT_NE(frame, nullptr);
    frame->GoToDate(1999, 1, 5);

    // Refused, then cancelled: nothing changes.
    int whenAskedAgain = 0;
    AnswerDate(frame, 1998, 3, 2);
    AnswerDate(frame, 0, 0, 0, &whenAskedAgain);
    m_boxes.Expect("Life Analyzer|A list of entries for March 2, 1998 already exists.\n", IDOK);
    frame->NewPage();
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(std::string(m_boxes.TextOf(0)), "Life Analyzer|A list of entries for March 2, 1998 already exists.\n");
    EXPECT_EQ(m_dialogs.OpenCount(IDD_JOURNAL_NEW_DATE), 2);
    EXPECT_EQ(whenAskedAgain, 19990105);
    EXPECT_EQ(DateOf(frame), 19990105);
    EXPECT_FALSE(frame->IsModified());
    EXPECT_EQ(std::string(frame->GetCaptionText()), "Things you did Tuesday, January 5, 1999");

    // Refused, then a free date: the page is made with its month, and
    // shown.
    AnswerDate(frame, 1999, 1, 5);
    AnswerDate(frame, 1998, 4, 30);
    m_boxes.Expect("January 5, 1999 already exists.\n", IDOK);
    frame->NewPage();
    EXPECT_EQ(m_dialogs.OpenCount(IDD_JOURNAL_NEW_DATE), 4);
    EXPECT_EQ(DateOf(frame), 19980430);
    EXPECT_TRUE(frame->IsModified());
    EXPECT_EQ(Pages(*frame), "1999-1-5:1 1998-3-2:1 1998-2-27:1 1998-4-30:0");
    EXPECT_EQ(Items(frame->GetMonthCombo()), (std::vector<std::string>{"February", "March", "April"}));
    EXPECT_EQ(Selection(frame->GetMonthCombo()), "April");
    EXPECT_EQ(Selection(frame->GetDayCombo()), "30");
    EXPECT_EQ(PageDayOf(frame), 30);
    EXPECT_EQ(m_boxes.Count(), 2);
    EXPECT_FALSE(m_boxes.HadUnexpected());
    EXPECT_FALSE(m_dialogs.HadUnexpected());
}

TEST_F(JournalFrameTest, DeletingAPageAsksFirstAndAMonthsOrYearsLastPageTakesThemOutOfTheBoxes)
{
    CJournalFrame* frame = OpenOnSteppingPages();
    ASSERT_NE(frame, nullptr);
    frame->GoToDate(1999, 1, 5);
    EXPECT_TRUE(frame->IsTodayPage());   // Delete Page is disabled here

    frame->GoToDate(1998, 3, 2);
    EXPECT_FALSE(frame->IsTodayPage());
    m_boxes.Expect("Life Analyzer|Are you sure you want to delete this\n'March 2, 1998' list of entries?", IDNO);
    frame->DeletePage();
    EXPECT_EQ(DateOf(frame), 19980302);
    EXPECT_FALSE(frame->IsModified());

    // March held only this page: it goes; the journal shows today's page.
    m_boxes.Expect("'March 2, 1998' list of entries?", IDYES);
    frame->DeletePage();
    EXPECT_TRUE(frame->IsModified());
    EXPECT_EQ(Pages(*frame), "1999-1-5:1 1998-2-27:1");
    EXPECT_EQ(DateOf(frame), 19990105);
    EXPECT_TRUE(frame->IsTodayPage());
    EXPECT_EQ(PageDayOf(frame), 5);
    harness::PressKey(&frame->GetYearCombo(), VK_UP);
    EXPECT_EQ(Items(frame->GetMonthCombo()), (std::vector<std::string>{"February"}));

    // The year's last page: the year goes too.
    m_boxes.Expect("'February 27, 1998' list of entries?", IDYES);
    frame->DeletePage();
    EXPECT_EQ(Pages(*frame), "1999-1-5:1");
    EXPECT_EQ(Items(frame->GetYearCombo()), (std::vector<std::string>{"1999"}));
    EXPECT_EQ(Selection(frame->GetYearCombo()), "1999");
    EXPECT_EQ(m_boxes.Count(), 3);
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

// ---------------------------------------------------------------------------
// Screens

TEST_F(JournalFrameTest, TheScreensFollowEachOtherAndTheDateControlsBelongToTheEntriesAndTheAnalysis)
{
    CJournalFrame* frame = OpenOn(Image(kSteppingYears));
    ASSERT_NE(frame, nullptr);
    CComboBox& year = frame->GetYearCombo();
    CBitmapButton& next = frame->GetNextPageButton();
    CBitmapButton& help = frame->GetHelpButton();
    auto checked = [&](UINT id) {
        const CCmdUI state = harness::UpdateCommand(frame, id);
        return state.m_nCheck ? *state.m_nCheck : -1;
    };
    struct Screen {
        const CRuntimeClass* view;
        UINT command;
        bool controls;   // shown
    };
    const Screen intro = {RUNTIME_CLASS(CIntroViewJournal), ID_VIEW_JOURNAL_INTRO, false};
    const Screen entries = {RUNTIME_CLASS(CJournalView), ID_VIEW_JOURNAL_ENTRIES, true};
    const Screen analysis = {RUNTIME_CLASS(CJournalAnalysis), ID_VIEW_JOURNAL_ANALYSIS, true};
    auto expectOn = [&](const Screen& screen) {
        SCOPED_TRACE(screen.view->m_lpszClassName);
        ASSERT_EQ(Shown(frame), screen.view);
        for (const Screen* other : {&intro, &entries, &analysis})
            EXPECT_EQ(checked(other->command), other == &screen ? 1 : 0);
        for (CWnd* control : std::initializer_list<CWnd*>{&frame->GetMonthCombo(), &frame->GetDayCombo(), &year,
                                                          &frame->GetPrevPageButton(), &next})
            EXPECT_EQ(control->IsWindowVisible() != 0, screen.controls);
        // Enabled as the screen says: the entries do, the analysis shows
        // them greyed, and the context help with them.
        auto* form = dynamic_cast<CFormViewEx*>(frame->GetActiveView());
        ASSERT_NE(form, nullptr);
        for (BOOL has : {TRUE, FALSE}) {
            form->SetFrameToolbarControls(has);
            frame->OnViewChanged(form);
            EXPECT_EQ(year.IsWindowEnabled(), has);
            EXPECT_EQ(next.IsWindowEnabled(), has);
            EXPECT_EQ(help.IsWindowEnabled(), has);
        }
        form->SetFrameToolbarControls(screen.view == entries.view);
        frame->OnViewChanged(form);
    };

    expectOn(intro);
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_NEXT_SCREEN));
    expectOn(entries);
    g_TraitRatings.RemoveAll();
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_NEXT_SCREEN));
    expectOn(analysis);
    // The analysis ran before the screen showed: one trait rated 4 three
    // times.
    ASSERT_EQ(g_TraitRatings.GetSize(), 1);
    EXPECT_FLOAT_EQ(g_TraitRatings.GetAt(0)->m_fAverage, 4.0f);
    EXPECT_EQ(checked(ID_VIEW_NEXT_SCREEN), -1);
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_PREV_SCREEN));
    expectOn(entries);
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_JOURNAL_ANALYSIS));
    expectOn(analysis);
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_JOURNAL_INTRO));
    expectOn(intro);
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_JOURNAL_ANALYSIS));
    expectOn(analysis);
    frame->HideToolbarControls();
    EXPECT_FALSE(year.IsWindowVisible());
    EXPECT_FALSE(next.IsWindowVisible());

    // Next from the analysis closes the Life Analyzer, Previous from the
    // introduction too.
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_NEXT_SCREEN));
    harness::DeliverPosted();
    EXPECT_EQ(FrameCount(), 0);
    frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_PREV_SCREEN));
    harness::DeliverPosted();
    EXPECT_EQ(FrameCount(), 0);
    // The analysis goes with the frame.
    EXPECT_EQ(g_TraitRatings.GetSize(), 0);
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(JournalFrameTest, TheEntriesAndTheAnalysisHaveTheirOwnTipFlags)
{
    CJournalFrame* frame = OpenOn(Image(kSteppingYears));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetAutoTipFlag(frame->GetActiveView()), nullptr);
    ShowEntries(frame);
    EXPECT_EQ(frame->GetAutoTipFlag(frame->GetActiveView()), &frame->m_bEntriesTip);
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_JOURNAL_ANALYSIS));
    EXPECT_EQ(frame->GetAutoTipFlag(frame->GetActiveView()), &frame->m_bAnalysisTip);
    EXPECT_EQ(frame->SendMessage(WM_JOURNAL_BASE), 0);
}

// ---------------------------------------------------------------------------
// Saving, closing and the hand-over

TEST_F(JournalFrameTest, SavingHandsTheAnalysisToTheAccountAndDroppedChangesLeaveItAlone)
{
    std::vector<YearImage> years = kSteppingYears;
    years[0].months[0].days[0].entries.push_back({"fixed the bike", 5, {{"CActivity", 13}, {"CTrait", 52}}});
    CJournalFrame* frame = OpenOn(Image(years));
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(Enabled(frame, ID_JOURNAL_SAVE));

    // Save with No (no cancel is offered): nothing reaches the account.
    frame->SetModified(TRUE);
    EXPECT_TRUE(Enabled(frame, ID_JOURNAL_SAVE));
    m_boxes.Expect("Life Analyzer|Save your entries?", IDNO);
    EXPECT_TRUE(harness::SendCommand(frame, ID_JOURNAL_SAVE));
    EXPECT_EQ(m_pAccount->m_wAnalyzerEntries, 0);
    EXPECT_EQ(m_pAccount->m_AnalyzerTraits.GetCount(), 0);
    EXPECT_FALSE(frame->IsModified());

    // Yes: the results and the entry count; the frame stays open.
    frame->SetModified(TRUE);
    m_boxes.Expect("Life Analyzer|Save your entries?", IDYES);
    EXPECT_TRUE(harness::SendCommand(frame, ID_JOURNAL_SAVE));
    EXPECT_EQ(FrameCount(), 1);
    EXPECT_EQ(DataFile(), Image(years));
    EXPECT_EQ(m_pAccount->m_wAnalyzerEntries, 4);
    ASSERT_EQ(m_pAccount->m_AnalyzerTraits.GetCount(), 2);
    EXPECT_EQ(m_pAccount->m_AnalyzerTraits.GetItem(0).id, 52);   // rated 5: +2
    EXPECT_EQ(m_pAccount->m_AnalyzerTraits.GetItem(0).value, 2);
    EXPECT_EQ(m_pAccount->m_AnalyzerTraits.GetItem(1).id, 31);   // rated 4: +1
    EXPECT_EQ(m_pAccount->m_AnalyzerTraits.GetItem(1).value, 1);
    ASSERT_EQ(m_pAccount->m_AnalyzerActivities.GetCount(), 1);
    EXPECT_EQ(m_pAccount->m_AnalyzerActivities.GetItem(0).id, 13);
    EXPECT_EQ(m_pAccount->m_AnalyzerContexts.GetCount(), 0);
    ASSERT_EQ(m_pAccount->m_AnalyzerTraitScores.GetCount(), 2);
    EXPECT_FLOAT_EQ(m_pAccount->m_AnalyzerTraitScores.GetAt(1).score, 1.0f);

    // Closing changed: No, then No to the warning keeps the frame with its
    // changes; Yes through the main frame's close request saves and closes.
    frame->SetModified(TRUE);
    m_boxes.Expect("Save your entries?", IDNO);
    m_boxes.Expect("Your changes will be lost.", IDNO);
    EXPECT_TRUE(harness::SendCommand(frame, ID_JOURNAL_CLOSE));
    harness::DeliverPosted();
    ASSERT_EQ(FrameCount(), 1);
    EXPECT_TRUE(frame->IsModified());
    m_boxes.Expect("Save your entries?", IDYES);
    EXPECT_TRUE(frame->SendMessage(WM_CLOSE_FRAME));
    harness::DeliverPosted();
    EXPECT_EQ(FrameCount(), 0);
    EXPECT_EQ(m_boxes.Count(), 5);
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

TEST_F(JournalFrameTest, RateAttributesClosesTheJournalAndOpensTheAttributeRatingsEvenAfterACancel)
{
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CMainScreenStandIn);
    context.m_pCurrentDoc = m_pAccount;
    auto* background = new CMainScreenFrame;
    ASSERT_TRUE(background->LoadFrame(0, WS_CHILD | WS_OVERLAPPEDWINDOW, m_host.GetMain(), &context));
    background->InitialUpdateFrame(nullptr, TRUE);
    m_host.GetMain()->SetBackgroundFrame(background);
    CMainScreenStandIn::s_openRequests = 0;

    CJournalFrame* frame = OpenOn(Image(kSteppingYears));
    ASSERT_NE(frame, nullptr);
    frame->SetModified(TRUE);
    m_boxes.Expect("Save your entries?", IDNO);
    m_boxes.Expect("Your changes will be lost.", IDNO);
    frame->PostMessage(WM_JOURNAL_RATE_ATTRIBUTES);
    EXPECT_EQ(CMainScreenStandIn::s_openRequests, 0);
    harness::DeliverPosted();
    EXPECT_EQ(FrameCount(), 1);
    EXPECT_EQ(CMainScreenStandIn::s_openRequests, 1);

    m_boxes.Expect("Save your entries?", IDYES);
    frame->PostMessage(WM_JOURNAL_RATE_ATTRIBUTES);
    harness::DeliverPosted();
    EXPECT_EQ(FrameCount(), 0);
    EXPECT_EQ(CMainScreenStandIn::s_openRequests, 2);
    EXPECT_EQ(m_pAccount->m_wAnalyzerEntries, 3);
    EXPECT_EQ(m_boxes.Count(), 3);
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

// ---------------------------------------------------------------------------
// The menu and the prompts

TEST_F(JournalFrameTest, TheFramesOwnMenuReplacesTheMainMenuWhileItIsActive)
{
    const std::vector<MenuPopupCheck> popups = {
        {"File",
         {{"&New Page", 32828},
          {"&Previous Page", 32840},
          {"Ne&xt Page", 32841},
          {"&Delete Page", 32832},
          {"&Save", 32830},
          {"&Close", 32815}}},
        {"View",
         {{"&Toolbar", 59392},
          {"Sort by &Activity", 32839},
          {"Sort by &Rating", 32838},
          {"&Introduction", 33001},
          {"&Entries", 32846},
          {"Ana&lysis", 32847},
          {"&Previous Screen", 32983},
          {"&Next Screen", 32984}}},
        {"Options", {{"&New Entry", 32821}, {"&Open Entry", 33090}, {"&Remove Entry", 32822}}},
        {"Help",
         {{"Help on This &Screen", 33089},
          {"&Tips", 32974},
          {"&Help Topics", 57667},
          {"I&ndex", 57666},
          {"[Demo Init]", 33051}}},
    };
    const HMENU mainMenu = m_host.GetMain()->GetMenu()->GetSafeHmenu();
    CJournalFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    CMenu* menu = m_host.GetMain()->GetMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetSafeHmenu(), frame->m_hMenuShared);
    ExpectMenu(menu, popups);
    EXPECT_TRUE(harness::SendCommand(frame, ID_JOURNAL_CLOSE));
    harness::DeliverPosted();
    ASSERT_EQ(FrameCount(), 0);
    EXPECT_EQ(m_host.GetMain()->GetMenu()->GetSafeHmenu(), mainMenu);
}

TEST_F(JournalFrameTest, ItsCommandsHaveTheirPrompts)
{
    const std::vector<PromptCheck> prompts = {
        {32815, "Close the Journal"},
        {32821, "Add a new entry to the current journal page"},
        {32822, "Delete the selected entry from the current journal page"},
        {32828, "Create a new journal page"},
        {32830, "Save the journal to disk"},
        {32832, "Delete the current journal page"},
        {32838, "Sort the journal entries based on the rating"},
        {32839, "Sort the journal entries based on the activity"},
        {32840, "Open the previous journal page"},
        {32841, "Open the next journal page"},
        {32846, "Show the list of things you did"},
        {32847, "Analyze all of your entries and show results"},
    };
    ExpectPrompts(prompts);
}

}   // namespace
