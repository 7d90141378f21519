// The criteria sheet's filter page: the controls show the frame's filter
// and save it back, a syntax error in the search text takes nothing over,
// a drop-down without a selection stores the value that lets every career
// through, Reset Criteria, and the definitions behind the headings and the
// education rows.
#include <gtest/gtest.h>

#include <string>

#include "brainstormer/screens/SearchFilterPage.h"
#include "brainstormer/screens/SearchFrame.h"
#include "framework/DefinitionPopupDlg.h"
#include "framework/DefinitionPopupShow.h"
#include "framework/PropertySheetPlus.h"
#include "framework/StockBrushes.h"
#include "generated/BrainstormerResources.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/harness/TestHarness.h"

namespace {

// Notes the help it is asked for.
class CHelpRecordingApp : public CWinApp {
public:
    // Takes the place of the real help call, so a click on the help button opens no help window
    // and leaves its two arguments for the test to compare.
    void WinHelp(DWORD_PTR data, UINT command) override
    {
        helpData = data;
        helpCommand = command;
    }
    DWORD_PTR helpData = 0;
    UINT helpCommand = 0;
};

// The rtf of the latest education definition.
std::string g_presented;
// The presenter is a plain function without an object to write to, hence the global. A null text
// is kept as an empty one.
void RecordPresented(const char* rtf, int, int, CPoint, BOOL) { g_presented = rtf ? rtf : ""; }

// Shows a real filter page in a host window. The frame is only constructed, not created as a
// window, because the page needs it for its filter and its modified mark. A test sets m_filter
// before Show, which fills the controls from it, and reads it again after SaveControls.
class SearchFilterPageTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterFrameworkResources();
        RegisterFrameworkPictures();
        RegisterBrainstormerResources();
        GetStockBrushes().CreateFonts();
        GetStockBrushes().CreateBrushes();
    }
    void SetUp() override { ASSERT_TRUE(m_host.Create("view", WS_POPUP | WS_VISIBLE, CRect(0, 0, 700, 560), nullptr)); }
    void TearDown() override
    {
        // The sheet is a child of the host and goes first; the pointer is still null if Show was
        // not called.
        if (m_pSheet)
            m_pSheet->DestroyWindow();
        m_host.DestroyWindow();
    }

    // The page in a sheet of its own, its controls filled from the filter.
    void Show()
    {
        m_pSheet = new CPropertySheetPlus("Career Criteria", &m_host, 0);
        // The page is a fixture member passed by address; it outlives the sheet's window, which
        // TearDown destroys before the members go.
        m_pSheet->AddPage(&m_page);
        ASSERT_TRUE(m_pSheet->Create(&m_host, WS_CHILD | WS_VISIBLE));
    }

    // Usable only after Show, when the control exists, and id has to name a drop-down.
    CComboBox& Combo(UINT id) { return *static_cast<CComboBox*>(m_page.GetDlgItem(id)); }
    CButton& Check(UINT id) { return *static_cast<CButton*>(m_page.GetDlgItem(id)); }
    CListBox& Education() { return *static_cast<CListBox*>(m_page.GetDlgItem(IDC_FILTER_EDUCATION)); }
    CString Selected(UINT id)
    {
        CString text;
        // Without a selection this is -1, and the function returns an empty text.
        const int sel = Combo(id).GetCurSel();
        if (sel >= 0)
            Combo(id).GetLBText(sel, text);
        return text;
    }
    // The text has to be a full entry of the list: for an unknown one FindStringExact returns -1,
    // and SetCurSel(-1) clears the selection.
    void Select(UINT id, const char* text) { Combo(id).SetCurSel(Combo(id).FindStringExact(-1, text)); }
    void SetText(const char* text) { m_page.GetDlgItem(IDC_FILTER_TEXT)->SetWindowText(text); }

    CHelpRecordingApp m_app;
    harness::CScriptedMessageBoxes m_boxes;
    CWnd m_host;
    // Has to be declared before m_filter and m_page, which are both initialised from it.
    CSearchFrame m_frame;
    CCareerFilter& m_filter = m_frame.GetFilter();
    CSearchFilterPage m_page{&m_frame, nullptr, "career filter", CRITERIA_FILTER};
    CPropertySheetPlus* m_pSheet = nullptr;
};

TEST_F(SearchFilterPageTest, TheControlsShowTheFilterAndSaveTheirValuesBack)
{
    m_filter.m_strText = "+nurse \"night shift\"";
    m_filter.m_bSearchDescription = TRUE;
    // Allows rows 0, 3, 6 and 9, a pattern in which a shift by one row would show.
    for (int row = 0; row < 10; ++row)
        m_filter.m_bEducationAllowed[row] = row % 3 == 0;
    // Four different values, so that mixed-up drop-downs would show. They are levels counted from
    // the top: 0 is Very High, 1 High, 2 Low and 3 Very Low.
    m_filter.m_nEarningsThreshold = 0;
    m_filter.m_nOpeningsThreshold = 1;
    m_filter.m_nPartTimeThreshold = 2;
    m_filter.m_nUnemploymentThreshold = 3;
    // This one holds the percentage itself, not a level: 50 shows as "50%", and "75%" is stored as
    // 75.
    m_filter.m_nSelfEmployedThreshold = 50;
    Show();

    CString text;
    m_page.GetDlgItem(IDC_FILTER_TEXT)->GetWindowText(text);
    EXPECT_EQ(text, CString("+nurse \"night shift\""));
    // Not set by the test: a new filter has the title and crosswalk searches off.
    EXPECT_EQ(Check(IDC_FILTER_SEARCH_TITLE).GetCheck(), 0);
    EXPECT_EQ(Check(IDC_FILTER_SEARCH_DESCRIPTION).GetCheck(), 1);
    EXPECT_EQ(Check(IDC_FILTER_SEARCH_CROSSWALKS).GetCheck(), 0);
    EXPECT_EQ(Selected(IDC_FILTER_EARNINGS), CString("Very High"));
    EXPECT_EQ(Selected(IDC_FILTER_OPENINGS), CString("High"));
    EXPECT_EQ(Selected(IDC_FILTER_PART_TIME), CString("Low"));
    EXPECT_EQ(Selected(IDC_FILTER_UNEMPLOYMENT), CString("Very Low"));
    EXPECT_EQ(Selected(IDC_FILTER_SELF_EMPLOYED), CString("50%"));
    ASSERT_EQ(Education().GetCount(), 10);
    CString row0;
    Education().GetText(0, row0);
    EXPECT_EQ(row0, CString("Short-term on-the-job training"));
    // GetSel is positive for a selected row, 0 for an unselected one and negative on an error, so
    // the test is for more than 0.
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(Education().GetSel(row) > 0, row % 3 == 0) << row;

    SetText("teacher*");
    Check(IDC_FILTER_SEARCH_TITLE).SetCheck(1);
    Check(IDC_FILTER_SEARCH_DESCRIPTION).SetCheck(0);
    Select(IDC_FILTER_EARNINGS, "Low");
    Select(IDC_FILTER_OPENINGS, "Very Low");
    Select(IDC_FILTER_PART_TIME, "Very High");
    Select(IDC_FILTER_UNEMPLOYMENT, "High");
    Select(IDC_FILTER_SELF_EMPLOYED, "75%");
    // Row 1 goes on and row 0 off, while row 3 is left alone and has to come back still allowed.
    Education().SetSel(1, TRUE);
    Education().SetSel(0, FALSE);
    EXPECT_TRUE(m_page.SaveControls());
    EXPECT_EQ(m_filter.m_strText, CString("teacher*"));
    EXPECT_TRUE(m_filter.m_bSearchTitle);
    EXPECT_FALSE(m_filter.m_bSearchDescription);
    EXPECT_EQ(m_filter.m_nEarningsThreshold, 2);
    EXPECT_EQ(m_filter.m_nOpeningsThreshold, 3);
    EXPECT_EQ(m_filter.m_nPartTimeThreshold, 0);
    EXPECT_EQ(m_filter.m_nUnemploymentThreshold, 1);
    EXPECT_EQ(m_filter.m_nSelfEmployedThreshold, 75);
    EXPECT_FALSE(m_filter.m_bEducationAllowed[0]);
    EXPECT_TRUE(m_filter.m_bEducationAllowed[1]);
    EXPECT_TRUE(m_filter.m_bEducationAllowed[3]);
    // No message came up, so the text with its trailing star passed the parser.
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(SearchFilterPageTest, ASyntaxErrorShowsTheParsersMessageAndTakesNothingOver)
{
    m_filter.m_strText = "nurse";
    m_filter.m_nEarningsThreshold = 1;
    Show();
    SetText("\"night shift");
    // This and the title check are valid changes, made to show that the faulty text holds them
    // back too.
    Select(IDC_FILTER_EARNINGS, "Very Low");
    Check(IDC_FILTER_SEARCH_TITLE).SetCheck(1);
    m_boxes.Expect("Syntax error in search text: quoted string is not terminated.", IDOK);
    EXPECT_FALSE(m_page.SaveControls());
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_FALSE(m_boxes.HadUnexpected());
    EXPECT_EQ(m_filter.m_strText, CString("nurse"));
    // "Very Low" would have been stored as 3; the old 1 shows that the text is parsed before any
    // of these fields is written.
    EXPECT_EQ(m_filter.m_nEarningsThreshold, 1);
    EXPECT_FALSE(m_filter.m_bSearchTitle);
    // The page keeps what the user typed.
    CString text;
    m_page.GetDlgItem(IDC_FILTER_TEXT)->GetWindowText(text);
    EXPECT_EQ(text, CString("\"night shift"));
}

TEST_F(SearchFilterPageTest, ADropDownWithoutASelectionStoresTheValueThatLetsEveryCareerThrough)
{
    // Values without an entry: the levels end at 3, and 33 is not among the percentages. The
    // drop-downs therefore open with nothing selected.
    m_filter.m_nEarningsThreshold = 4;
    m_filter.m_nOpeningsThreshold = 4;
    m_filter.m_nPartTimeThreshold = 4;
    m_filter.m_nUnemploymentThreshold = 4;
    m_filter.m_nSelfEmployedThreshold = 33;
    Show();
    for (UINT id : {IDC_FILTER_EARNINGS, IDC_FILTER_OPENINGS, IDC_FILTER_PART_TIME, IDC_FILTER_UNEMPLOYMENT,
                    IDC_FILTER_SELF_EMPLOYED})
        EXPECT_EQ(Combo(id).GetCurSel(), -1) << id;
    EXPECT_TRUE(m_page.SaveControls());
    // The first three are lower limits, so the lowest level, 3, shuts no career out. Unemployment
    // is an upper limit, and there the highest level, 0, does the same.
    EXPECT_EQ(m_filter.m_nEarningsThreshold, 3);
    EXPECT_EQ(m_filter.m_nOpeningsThreshold, 3);
    EXPECT_EQ(m_filter.m_nPartTimeThreshold, 3);
    EXPECT_EQ(m_filter.m_nUnemploymentThreshold, 0);
    EXPECT_EQ(m_filter.m_nSelfEmployedThreshold, 0);
}

TEST_F(SearchFilterPageTest, ChangingAControlChangesTheCareerBrainstormersData)
{
    Show();
    // Filling the controls in Show must not count as a change by the user.
    ASSERT_FALSE(m_frame.IsModified());
    harness::TypeText(m_page.GetDlgItem(IDC_FILTER_TEXT), "x");
    EXPECT_TRUE(m_frame.IsModified());
    // Cleared, so that the next check can be met only by the click.
    m_frame.SetModified(FALSE);
    ASSERT_TRUE(harness::ClickControl(&m_page, IDC_FILTER_SEARCH_CROSSWALKS));
    EXPECT_TRUE(m_frame.IsModified());
}

TEST_F(SearchFilterPageTest, ResetCriteriaAsksFirstThenShowsValuesThatMatchEveryCareer)
{
    m_filter.m_strText = "pilot";
    m_filter.m_bSearchCrosswalks = TRUE;
    m_filter.m_bEducationAllowed[4] = FALSE;
    m_filter.m_nOpeningsThreshold = 0;
    m_filter.m_nSelfEmployedThreshold = 75;
    m_filter.m_nUnemploymentThreshold = 2;
    Show();

    // Cancel comes first: the filter and the controls must both stay as they were.
    m_boxes.Expect("Career Brainstormer|You will lose your current search criteria.", IDCANCEL);
    ASSERT_TRUE(harness::ClickControl(&m_page, IDC_FILTER_RESET));
    EXPECT_EQ(m_boxes.Boxes().back().type, static_cast<UINT>(MB_OKCANCEL | MB_ICONEXCLAMATION));
    EXPECT_EQ(m_filter.m_strText, CString("pilot"));
    EXPECT_EQ(Selected(IDC_FILTER_SELF_EMPLOYED), CString("75%"));

    m_boxes.Expect("You will lose your current search criteria.", IDOK);
    ASSERT_TRUE(harness::ClickControl(&m_page, IDC_FILTER_RESET));
    EXPECT_TRUE(m_frame.IsModified());
    // The filter itself is reset at once, with no call to SaveControls, and the controls follow
    // it.
    EXPECT_TRUE(m_filter.m_strText.IsEmpty());
    CString text;
    m_page.GetDlgItem(IDC_FILTER_TEXT)->GetWindowText(text);
    EXPECT_TRUE(text.IsEmpty());
    for (UINT id : {IDC_FILTER_SEARCH_TITLE, IDC_FILTER_SEARCH_DESCRIPTION, IDC_FILTER_SEARCH_CROSSWALKS})
        EXPECT_EQ(Check(id).GetCheck(), 0) << id;
    // All ten rows, including row 4, which the test had shut out.
    EXPECT_EQ(Education().GetSelCount(), 10);
    EXPECT_EQ(Selected(IDC_FILTER_EARNINGS), CString("Very Low"));
    EXPECT_EQ(Selected(IDC_FILTER_OPENINGS), CString("Very Low"));
    EXPECT_EQ(Selected(IDC_FILTER_PART_TIME), CString("Very Low"));
    EXPECT_EQ(Selected(IDC_FILTER_SELF_EMPLOYED), CString("0%"));
    EXPECT_EQ(Selected(IDC_FILTER_UNEMPLOYMENT), CString("Very High"));
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

TEST_F(SearchFilterPageTest, HeadingsShowWhatTheyAskBesideThemAndSyntaxHelpOpensItsTopic)
{
    Show();
    harness::CScriptedDialogs dialogs;
    std::vector<int> placements;
    // The popup is answered at once so that it does not hold up the click; its placement has to be
    // read before that. The cast to a reference throws if another class of dialog comes up under
    // this id.
    dialogs.AnswerAlways(IDD_DEFINITION_POPUP, [&](CDialog& dialog) {
        placements.push_back(dynamic_cast<CDefinitionPopupDlg&>(dialog).GetPlacement());
        return IDCANCEL;
    });
    ASSERT_TRUE(harness::ClickControl(&m_page, IDC_FILTER_OPENINGS_HEADING));
    ASSERT_TRUE(harness::ClickControl(&m_page, IDC_FILTER_EDUCATION_HEADING));
    // In the order of the clicks: the openings heading puts its popup on the left, the education
    // heading on the right.
    EXPECT_EQ(placements, (std::vector<int>{CDefinitionPopupDlg::kLeft, CDefinitionPopupDlg::kRight}));

    const CString openings = CSearchFilterPage::HeadingDefinitionRtf(CSearchFilterPage::kOpenings);
    // Position 0, not merely present: the text has to begin with the rtf header.
    EXPECT_EQ(openings.Find("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl"), 0);
    EXPECT_GE(openings.Find("\\ul Yearly Job Openings"), 0);
    EXPECT_GE(openings.Find("\\b Very High:\\b0\\tab greater than 67,000"), 0);
    EXPECT_GE(CSearchFilterPage::HeadingDefinitionRtf(CSearchFilterPage::kEducation)
                  .Find("What educational or experience requirements are acceptable for a career?"),
              0);

    // The label rectangles are the headings' places on the page.
    CRect heading;
    m_page.GetDlgItem(IDC_FILTER_EDUCATION_HEADING)->GetWindowRect(&heading);
    // GetWindowRect gives screen coordinates, while GetLabelRect answers in those of the page.
    m_page.ScreenToClient(&heading);
    EXPECT_EQ(m_page.GetLabelRect(CSearchFilterPage::kEducation), heading);

    ASSERT_TRUE(harness::ClickControl(&m_page, IDC_FILTER_SYNTAX_HELP));
    // The click ends in m_app's WinHelp; HELP_CONTEXT says that the data is a topic number.
    EXPECT_EQ(m_app.helpData, 163u);
    EXPECT_EQ(m_app.helpCommand, static_cast<UINT>(HELP_CONTEXT));
}

TEST_F(SearchFilterPageTest, ThePagesTipsPointAtItsControlsInTheirOrder)
{
    Show();
    TipEntry tips[CSearchFilterPage::kTipCount];
    m_page.FillTips(tips);
    const auto rectOf = [&](UINT id) {
        RECT rect{};
        GetDlgItemRect(&m_page, static_cast<int>(id), &rect);
        return CRect(rect);
    };
    // Eleven anchors, indices 0 to 10, in the order of the tips. The loop runs to kTipCount, so a
    // tip added to the page needs its anchor at the same position here.
    const UINT firstAnchors[] = {IDC_FILTER_TEXT,
                                 IDC_FILTER_SEARCH_TITLE,
                                 IDC_FILTER_SEARCH_DESCRIPTION,
                                 IDC_FILTER_SEARCH_CROSSWALKS,
                                 IDC_FILTER_EARNINGS_HEADING,
                                 IDC_FILTER_EDUCATION,
                                 IDC_FILTER_EARNINGS,
                                 IDC_FILTER_OPENINGS,
                                 IDC_FILTER_PART_TIME,
                                 IDC_FILTER_SELF_EMPLOYED,
                                 IDC_FILTER_UNEMPLOYMENT};
    for (int i = 0; i < CSearchFilterPage::kTipCount; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(tips[i].text, nullptr);
        EXPECT_EQ(CRect(tips[i].rects[0]), rectOf(firstAnchors[i]));
        // The point a tip refers to has to lie within its first rectangle; PtInRect leaves out the
        // right and bottom edges.
        EXPECT_TRUE(CRect(tips[i].rects[0]).PtInRect(CPoint(tips[i].x, tips[i].y)));
    }
    // Every heading shows the one heading tip.
    EXPECT_EQ(CRect(tips[4].rects[5]), rectOf(IDC_FILTER_EDUCATION_HEADING));
    EXPECT_STREQ(tips[4].text, "Click on an inset heading to see a description.");
    EXPECT_STREQ(tips[10].text, "Select the highest unemployment rate acceptable for a career.");
}

TEST_F(SearchFilterPageTest, ADoubleClickOnAnEducationRowExplainsItAndLeavesItsSelection)
{
    Show();
    // The recorder takes the popup's place, and the previous presenter is kept because the setting
    // is shared beyond this test.
    const DefinitionPopupPresenter previous = SetDefinitionPopupPresenter(RecordPresented);
    g_presented.clear();
    const bool selected = Education().GetSel(2) > 0;
    RECT item{};
    Education().GetItemRect(2, &item);
    // Five pixels in from the left and halfway down, so the point is inside row 2 whatever the row
    // height.
    ASSERT_TRUE(harness::DoubleClick(&Education(), CPoint(item.left + 5, (item.top + item.bottom) / 2)));
    // Posted messages have to be delivered while the recorder is still in place, before the
    // presenter is put back.
    harness::DeliverPosted();
    SetDefinitionPopupPresenter(previous);
    EXPECT_NE(g_presented.find("Work experience in a related occupation is generally required."), std::string::npos);
    // Compared with the state before the clicks, not with a fixed value, since a click on a list
    // row can change its selection.
    EXPECT_EQ(Education().GetSel(2) > 0, selected);
}

}   // namespace
