/*
 * Edits the frame's career filter: search text with three places to look, five drop-down limits
 * and a list of acceptable education levels. The page works on the frame's own CCareerFilter
 * through m_pFilter; FillControls copies it to the controls and SaveControls copies it back after
 * checking the search text. User changes go to the frame through SetModified, which m_bFilling
 * holds back while the page fills itself. The headings act as links that open a definition popup,
 * and FillTips describes the page to the tip guide.
 */
#include "brainstormer/screens/SearchFilterPage.h"

#include <cstdio>
#include <iterator>

#include "brainstormer/CareerFilter.h"
#include "brainstormer/CareerTexts.h"
#include "brainstormer/SearchText.h"
#include "brainstormer/screens/SearchFrame.h"
#include "brainstormer/screens/SearchView.h"
#include "framework/DefinitionPopupDlg.h"
#include "framework/ItemHitTest.h"
#include "framework/PointingCursor.h"
#include "framework/TipGuide.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/dialogs/Dialog.h"

IMPLEMENT_DYNCREATE(CSearchFilterPage, CPropertyPagePlus)

BEGIN_MESSAGE_MAP(CSearchFilterPage, CPropertyPagePlus)
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_PARENTNOTIFY, OnParentNotify)
    ON_BN_CLICKED(IDC_FILTER_RESET, OnResetCriteria)
    ON_BN_CLICKED(IDC_FILTER_NEW_SEARCH, OnNewSearch)
    ON_BN_CLICKED(IDC_FILTER_SYNTAX_HELP, OnSyntaxHelp)
    ON_BN_CLICKED(IDC_FILTER_SEARCH_TITLE, OnControlChanged)
    ON_BN_CLICKED(IDC_FILTER_SEARCH_DESCRIPTION, OnControlChanged)
    ON_BN_CLICKED(IDC_FILTER_SEARCH_CROSSWALKS, OnControlChanged)
    ON_CONTROL(EN_CHANGE, IDC_FILTER_TEXT, OnControlChanged)
    ON_CONTROL(CBN_SELCHANGE, IDC_FILTER_EARNINGS, OnControlChanged)
    ON_CONTROL(CBN_SELCHANGE, IDC_FILTER_OPENINGS, OnControlChanged)
    ON_CONTROL(CBN_SELCHANGE, IDC_FILTER_PART_TIME, OnControlChanged)
    ON_CONTROL(CBN_SELCHANGE, IDC_FILTER_SELF_EMPLOYED, OnControlChanged)
    ON_CONTROL(CBN_SELCHANGE, IDC_FILTER_UNEMPLOYMENT, OnControlChanged)
    ON_CONTROL(LBN_SELCHANGE, IDC_FILTER_EDUCATION, OnControlChanged)
    ON_CONTROL(SPN_CLICKED, IDC_FILTER_EARNINGS_HEADING, OnEarningsHeading)
    ON_CONTROL(SPN_CLICKED, IDC_FILTER_OPENINGS_HEADING, OnOpeningsHeading)
    ON_CONTROL(SPN_CLICKED, IDC_FILTER_PART_TIME_HEADING, OnPartTimeHeading)
    ON_CONTROL(SPN_CLICKED, IDC_FILTER_SELF_EMPLOYED_HEADING, OnSelfEmployedHeading)
    ON_CONTROL(SPN_CLICKED, IDC_FILTER_UNEMPLOYMENT_HEADING, OnUnemploymentHeading)
    ON_CONTROL(SPN_CLICKED, IDC_FILTER_EDUCATION_HEADING, OnEducationHeading)
END_MESSAGE_MAP()

namespace {

// The order is shared with kHeadingTexts and m_rcLabels: one heading index selects the control,
// its text and its rectangle. A new heading needs its place in each of them.
constexpr UINT kHeadingIds[CSearchFilterPage::kHeadingCount] = {
    IDC_FILTER_EARNINGS_HEADING,      IDC_FILTER_OPENINGS_HEADING,     IDC_FILTER_PART_TIME_HEADING,
    IDC_FILTER_SELF_EMPLOYED_HEADING, IDC_FILTER_UNEMPLOYMENT_HEADING, IDC_FILTER_EDUCATION_HEADING};

// The level drop-downs' items, best level last for the minimums and first
// for the maximum; an item plus "..." is the level's name.
const char* const kMinimumLevels[] = {"Very Low", "Low", "High", "Very High"};
// Listed in the reverse order of the minimums. That is harmless to loading and saving, because
// LevelItem and SelectedLevel match items by their text and not by position.
const char* const kMaximumLevels[] = {"Very High", "High", "Low", "Very Low"};
const char* const kSelfEmployedItems[] = {"0%", "25%", "50%", "75%"};
// Parallel to kSelfEmployedItems: the item's position is the index of its threshold, so "50%" at
// position 2 stands for 50. Both arrays must change together.
constexpr int kSelfEmployedThresholds[] = {0, 25, 50, 75};

// What saving stores for a drop-down without a selection: the value
// Reset Criteria gives, which lets every career through.
constexpr int kLevelResetMinimum = 3;
constexpr int kLevelResetMaximum = 0;
constexpr int kSelfEmployedReset = 0;
constexpr int kLevelNames = 4;   // levels 0..3 have items

// The education rows: label and the career education index.
struct EducationRow {
    // The label is the text in the list box; education is the number by which the explanation is
    // looked up, and it differs from the row's position.
    const char* label;
    int education;
};
// The filter's m_bEducationAllowed is indexed by the row here and not by the education number: the
// first row has education 4 but uses element 0. Reordering the rows would therefore change what
// the stored flags mean.
constexpr EducationRow kEducationRowTable[CSearchFilterPage::kEducationRows] = {
    {"Short-term on-the-job training", 4},
    {"Long-term on-the-job training", 2},
    {"Work experience in a related occupation", 10},
    {"Postsecondary vocational training", 5},
    {"Associate's degree", 9},
    {"Bachelor's degree", 1},
    {"Work experience plus a bachelor's or higher degree", 0},
    {"Master's degree", 3},
    {"First professional degree (e.g., M.D., J.D.)", 7},
    {"Doctoral degree", 6},
};

// Used as a format string with one %s. The heading texts come in as the argument, so their percent
// signs print as they are; a percent sign added to this frame would have to be doubled.
const char kHeadingRtfFrame[] = "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f1\\fnil\\fcharset2 Symbol;}{\\f4\\fswiss"
                                "\\fprq2 MS Sans Serif;}}\\deflang1033\\pard\\plain\\f4\\fs22 %s\\par }";

// The level lists: each level name bold, a colon and a tab, its range.
#define VX_LEVELS(veryHigh, high, low, veryLow)                                                          \
    "\\pard\\tx1150\\li1150\\fi-1150 \\b Very High:\\b0\\tab " veryHigh "\\par \\b High:\\b0\\tab " high \
    "\\par \\b Low:\\b0\\tab " low "\\par \\b Very Low:\\b0\\tab " veryLow

// One RTF fragment per heading, in the order of kHeadingIds. The ranges are there for the reader;
// the page does not calculate with them.
const char* const kHeadingTexts[CSearchFilterPage::kHeadingCount] = {
    // earnings
    "What is the lowest yearly earnings that you would find acceptable?\\par\\par "
    "\\ul Median annual earnings\\par as a full-time worker\\ulnone\\par " VX_LEVELS(
        "greater than $30,700", "$22,000 - $30,700", "$16,800 - $22,000", "less than $16,800"),
    // openings
    "What is the lowest number of annual job openings for a career that you would find acceptable?\\par\\par "
    "\\ul Yearly Job Openings\\ulnone\\par " VX_LEVELS("greater than 67,000", "27,800 - 67,000", "9,000 - 27,800",
                                                       "less than 9,000"),
    // part-time
    "What is the lowest number of \\par part-time jobs for a career that you would find acceptable?\\par\\par "
    "\\ul Percent of workers who work\\par fewer than 35 hours per week\\ulnone\\par " VX_LEVELS(
        "greater than 23.7%", "16.8 - 32.3%", "7.5 - 16.8%", "less than 7.5%"),
    // self-employed
    "What is the smallest percentage of self-employed workers in a career that you would find acceptable?",
    // unemployment
    "What is the highest unemployment rate for a career that you would find acceptable?\\par\\par "
    "\\ul Percent of workers who will\\par become unemployed\\ulnone\\par " VX_LEVELS(
        "greater than 8.2%", "5.2% - 8.2%", "2.8% - 5.2%", "less than 2.8%"),
    // education
    "What educational or experience requirements are acceptable for a career?",
};

#undef VX_LEVELS

// The page's tips: where each points and what it says.
struct PageTip {
    // An initializer_list does not own its elements. The arrays behind these last as long as
    // kPageTips because they are written directly in its initialiser.
    std::initializer_list<UINT> anchors;
    const char* text;
};
// The first anchor places the arrow, and the others add rectangles to the same tip. The tip for
// the headings uses this to cover six controls with one text.
const PageTip kPageTips[CSearchFilterPage::kTipCount] = {
    {{IDC_FILTER_TEXT}, "Text to be found in a career's title, description, or Crosswalk."},
    {{IDC_FILTER_SEARCH_TITLE}, "Mark with a check to list careers with the specified text in their title."},
    {{IDC_FILTER_SEARCH_DESCRIPTION},
     "Mark with a check to list careers with the specified text in their description."},
    {{IDC_FILTER_SEARCH_CROSSWALKS},
     "Mark with a check to list careers with the specified text in their Crosswalk (the career's code and title "
     "as listed in the DOT and ONET)."},
    {{IDC_FILTER_EARNINGS_HEADING, IDC_FILTER_OPENINGS_HEADING, IDC_FILTER_PART_TIME_HEADING,
      IDC_FILTER_SELF_EMPLOYED_HEADING, IDC_FILTER_UNEMPLOYMENT_HEADING, IDC_FILTER_EDUCATION_HEADING},
     "Click on an inset heading to see a description."},
    {{IDC_FILTER_EDUCATION},
     R"(Select all the educational requirements that are acceptable for a career.\par)"
     R"(\pard\li180\fi-180{\*\pn\pnlvlblt\pnf1\pnindent180{\pntxtb\'b7}}\plain\f4\fs22 )"
     R"({\pntext\f1\'b7\tab}click to select or de-select an item)"
     R"(\par{\pntext\f1\'b7\tab}double-click on an item to see its description)"},
    {{IDC_FILTER_EARNINGS}, "Select the lowest annual earnings acceptable for a career."},
    {{IDC_FILTER_OPENINGS}, "Select the lowest number of annual job openings acceptable for a career."},
    {{IDC_FILTER_PART_TIME}, "Select the lowest number of part-time jobs acceptable for a career."},
    {{IDC_FILTER_SELF_EMPLOYED}, "Select the lowest percentage of self-employed workers acceptable for a career."},
    {{IDC_FILTER_UNEMPLOYMENT}, "Select the highest unemployment rate acceptable for a career."},
};

// Takes an array of exactly four strings, so a list of another length does not compile.
void FillLevels(CComboBox& combo, const char* const (&items)[4])
{
    combo.ResetContent();
    for (const char* item : items)
        combo.AddString(item);
}

// The item whose text plus "..." names the level; -1 (no selection) for
// "no data" and for values outside the levels.
int LevelItem(const CComboBox& combo, int level)
{
    if (level < 0 || level >= kLevelNames)
        return -1;
    // Adding "..." turns an item into the level's full name: "Low" is compared as "Low...". If the
    // wording of an item and of its level drift apart, the level no longer finds its item.
    const CString name = GetOutlookLevelName(level);
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString text;
        combo.GetLBText(i, text);
        if (text + "..." == name)
            return i;
    }
    return -1;
}

// The level the selected item names; none selected: the reset value.
int SelectedLevel(const CComboBox& combo, int resetValue)
{
    // The reverse of LevelItem. A filter value without an item leaves the drop-down unselected,
    // and saving then stores resetValue in its place, so such a value does not survive being shown
    // and saved.
    const int selected = combo.GetCurSel();
    if (selected < 0)
        return resetValue;
    CString text;
    combo.GetLBText(selected, text);
    text += "...";
    for (int level = 0; level < kLevelNames; ++level)
        if (text == GetOutlookLevelName(level))
            return level;
    // Reached when an item is selected whose text matches none of the four level names.
    return OUTLOOK_NO_DATA;
}

}   // namespace

const char* const CSearchFilterPage::kTabTip =
    "Mark the tab with a check to include criteria on this page or remove the check-mark to exclude the criteria "
    "when ranking the careers.";

// Writes kTipCount entries, so tips must have room for that many. The rectangles are measured from
// the live controls, which means that the dialog must exist.
void CSearchFilterPage::FillTips(TipEntry* tips) const
{
    for (int i = 0; i < kTipCount; ++i) {
        TipEntry& tip = tips[i];
        // Replaces the whole entry, so rectangles from an earlier call do not pile up.
        tip = TipEntry{0, 0, 0, kPageTips[i].text, {}};
        for (const UINT id : kPageTips[i].anchors) {
            RECT rect{};
            // The cast is needed because this method is const while GetDlgItemRect takes a
            // non-const window.
            GetDlgItemRect(const_cast<CSearchFilterPage*>(this), static_cast<int>(id), &rect);
            AddTipRect(tip.rects, &rect);
        }
        // The arrow points into the first element, a little in from its
        // bottom-left corner.
        tip.x = tip.rects[0].left + 8;
        // With a first rectangle whose left is 40 and bottom 60, the arrow points to 48, 57. A tip
        // without an anchor would have no rects[0] to read, so every entry needs at least one.
        tip.y = tip.rects[0].bottom - 3;
    }
}

// IMPLEMENT_DYNCREATE creates the page through a constructor without arguments. The education list
// is not set up here, as it is in the other constructor.
CSearchFilterPage::CSearchFilterPage() : CPropertyPagePlus(IDD_SEARCH_FILTER, IDS_SEARCH_FILTER_CAPTION) {}

// The filter belongs to the frame and the page keeps a pointer to it, so the frame has to outlive
// the page's use of it. Without a frame the pointer is null, and filling, saving and resetting do
// nothing.
CSearchFilterPage::CSearchFilterPage(CSearchFrame* frame, CSearchView* view, const char* name, int type)
    : CPropertyPagePlus(IDD_SEARCH_FILTER, IDS_SEARCH_FILTER_CAPTION),
      m_pView(view),
      m_pFrame(frame),
      m_nType(type),
      m_pFilter(frame ? &frame->GetFilter() : nullptr)
{
    // A name longer than the buffer is cut to fit and still ends in a zero.
    std::snprintf(m_szName, sizeof(m_szName), "%s", name ? name : "");
    m_listEducation.Setup(EducationTable(), &m_editText, FALSE, FALSE);
}

const AttrEntry* CSearchFilterPage::EducationTable()
{
    // Built on the first call and kept for the rest of the run, so the returned pointer stays
    // valid. The array sits in a struct because a lambda cannot return a plain array by value.
    static const auto table = [] {
        struct Table {
            AttrEntry rows[kEducationRows + 1];
        } t{};
        for (int i = 0; i < kEducationRows; ++i)
            t.rows[i] = {kEducationRowTable[i].label, kEducationRowTable[i].education,
                         GetEducationExplanation(kEducationRowTable[i].education)};
        // The entry with ATTR_END closes the table; the array has one element more than there are
        // rows to hold it.
        t.rows[kEducationRows] = {nullptr, ATTR_END, nullptr};
        return t;
    }();
    return table.rows;
}

// An index outside the headings gives an empty string.
CString CSearchFilterPage::HeadingDefinitionRtf(int heading)
{
    CString rtf;
    if (heading >= 0 && heading < kHeadingCount)
        rtf.Format(kHeadingRtfFrame, kHeadingTexts[heading]);
    return rtf;
}

// Attaches the members to the dialog's controls. Until this has run m_editText has no window,
// which is how FillControls and SaveControls tell that there is nothing to work with.
void CSearchFilterPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPagePlus::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FILTER_SEARCH_TITLE, m_checkTitle);
    DDX_Control(pDX, IDC_FILTER_SEARCH_DESCRIPTION, m_checkDescription);
    DDX_Control(pDX, IDC_FILTER_SEARCH_CROSSWALKS, m_checkCrosswalks);
    DDX_Control(pDX, IDC_FILTER_TEXT, m_editText);
    DDX_Control(pDX, IDC_FILTER_EARNINGS, m_comboEarnings);
    DDX_Control(pDX, IDC_FILTER_OPENINGS, m_comboOpenings);
    DDX_Control(pDX, IDC_FILTER_PART_TIME, m_comboPartTime);
    DDX_Control(pDX, IDC_FILTER_SELF_EMPLOYED, m_comboSelfEmployed);
    DDX_Control(pDX, IDC_FILTER_UNEMPLOYMENT, m_comboUnemployment);
    DDX_Control(pDX, IDC_FILTER_EDUCATION, m_listEducation);
}

BOOL CSearchFilterPage::OnInitDialog()
{
    CPropertyPagePlus::OnInitDialog();
    FillLevels(m_comboEarnings, kMinimumLevels);
    FillLevels(m_comboOpenings, kMinimumLevels);
    FillLevels(m_comboPartTime, kMinimumLevels);
    FillLevels(m_comboSelfEmployed, kSelfEmployedItems);
    FillLevels(m_comboUnemployment, kMaximumLevels);
    // Comes after the drop-downs have their items, because the selections are found by searching
    // those items.
    FillControls();
    // The limit applies to what the user types; text set by the program, as in FillControls, is
    // not cut by it.
    m_editText.LimitText(SEARCH_MAX_TEXT);
    m_editText.SetFocus();
    // Needs the heading windows to exist; OnSetCursor depends on the rectangles measured here.
    UpdateLabelRects();
    return FALSE;   // the focus is set
}

// Runs when the dialog opens and again after a reset, so it has to replace what the controls hold
// and not add to it.
void CSearchFilterPage::FillControls()
{
    if (!m_pFilter || !m_editText.GetSafeHwnd())
        return;
    // Setting the edit's text below sends EN_CHANGE, which arrives in OnControlChanged. Without
    // this flag, showing the filter would count as a change by the user.
    m_bFilling = TRUE;
    const CCareerFilter& filter = *m_pFilter;
    m_comboEarnings.SetCurSel(LevelItem(m_comboEarnings, filter.m_nEarningsThreshold));
    m_comboOpenings.SetCurSel(LevelItem(m_comboOpenings, filter.m_nOpeningsThreshold));
    m_comboPartTime.SetCurSel(LevelItem(m_comboPartTime, filter.m_nPartTimeThreshold));
    m_comboUnemployment.SetCurSel(LevelItem(m_comboUnemployment, filter.m_nUnemploymentThreshold));
    // Finds the item by its threshold: 50 selects item 2. A threshold that is not in the table
    // leaves nothing selected, and the next save turns it into 0.
    int selfEmployed = -1;
    for (int i = 0; i < static_cast<int>(std::size(kSelfEmployedThresholds)); ++i)
        if (kSelfEmployedThresholds[i] == filter.m_nSelfEmployedThreshold)
            selfEmployed = i;
    m_comboSelfEmployed.SetCurSel(selfEmployed);

    m_checkTitle.SetCheck(filter.m_bSearchTitle ? 1 : 0);
    m_checkDescription.SetCheck(filter.m_bSearchDescription ? 1 : 0);
    m_checkCrosswalks.SetCheck(filter.m_bSearchCrosswalks ? 1 : 0);
    // Without emptying the list first, a second fill after Reset Criteria would add the rows
    // again.
    m_listEducation.ResetContent();
    for (int row = 0; row < kEducationRows; ++row) {
        m_listEducation.AddString(kEducationRowTable[row].label);
        // Uses the table row as the list position, which holds as long as the list box keeps the
        // order in which the rows were added and does not sort them.
        m_listEducation.SetSel(row, filter.m_bEducationAllowed[row]);
    }
    m_editText.SetWindowText(filter.m_strText);
    m_bFilling = FALSE;
}

// FALSE means that the search text cannot be parsed. A page without a filter or without its
// controls answers TRUE, as there is nothing to save.
BOOL CSearchFilterPage::SaveControls()
{
    if (!m_pFilter || !m_editText.GetSafeHwnd())
        return TRUE;
    CString text;
    m_editText.GetWindowText(text);
    // Checked before the first assignment, so that a bad text leaves the filter wholly unchanged
    // and not half saved.
    if (ParseSearchText(text) < 0)
        return FALSE;

    CCareerFilter& filter = *m_pFilter;
    filter.m_nEarningsThreshold = SelectedLevel(m_comboEarnings, kLevelResetMinimum);
    filter.m_nOpeningsThreshold = SelectedLevel(m_comboOpenings, kLevelResetMinimum);
    filter.m_nPartTimeThreshold = SelectedLevel(m_comboPartTime, kLevelResetMinimum);
    filter.m_nUnemploymentThreshold = SelectedLevel(m_comboUnemployment, kLevelResetMaximum);
    const int selfEmployed = m_comboSelfEmployed.GetCurSel();
    filter.m_nSelfEmployedThreshold =
        selfEmployed >= 0 && selfEmployed < static_cast<int>(std::size(kSelfEmployedThresholds))
            ? kSelfEmployedThresholds[selfEmployed]
            : kSelfEmployedReset;

    filter.m_strText = text;
    filter.m_bSearchTitle = m_checkTitle.GetCheck() == 1;
    filter.m_bSearchDescription = m_checkDescription.GetCheck() == 1;
    filter.m_bSearchCrosswalks = m_checkCrosswalks.GetCheck() == 1;
    // GetSel answers a negative number on an error, so the test for more than 0 counts a failed
    // query as not selected.
    for (int row = 0; row < kEducationRows; ++row)
        filter.m_bEducationAllowed[row] = m_listEducation.GetSel(row) > 0;
    return TRUE;
}

// Stores where the headings lie in the page's client coordinates, the system in which OnSetCursor
// compares the mouse position. If the headings move, this has to run again.
void CSearchFilterPage::UpdateLabelRects()
{
    if (!GetSafeHwnd() || !GetDlgItem(IDC_FILTER_EDUCATION_HEADING))
        return;
    for (int i = 0; i < kHeadingCount; ++i)
        if (CWnd* heading = GetDlgItem(kHeadingIds[i])) {
            heading->GetWindowRect(&m_rcLabels[i]);
            ScreenToClient(&m_rcLabels[i]);
        }
}

BOOL CSearchFilterPage::OnSetActive()
{
    if (m_pView)
        if (CTipGuide* guide = m_pView->GetTipGuide()) {
            // A balloon still showing when this page comes up is taken down and the guide switched
            // off.
            if (guide->IsBalloonShown()) {
                guide->HideTip();
                guide->SetActive(FALSE);
            }
            // Posted and not sent, so the guide restarts after this activation has finished. It
            // happens when the frame's flag asks for tips here and the guide is not already
            // active.
            if (m_pFrame && m_pFrame->FilterPageTipFlag() && !guide->IsActive())
                m_pView->PostMessage(WM_RESTART_TIP_GUIDE);
        }
    return CPropertyPagePlus::OnSetActive();
}

// The message carries no coordinates, so the position is taken from the latest message and
// converted to client coordinates. Rectangles not measured yet are empty and contain no point.
BOOL CSearchFilterPage::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    POINT point{};
    GetLatestMessagePos(&point);
    ScreenToClient(&point);
    for (const CRect& label : m_rcLabels)
        if (label.PtInRect(CPoint(point.x, point.y))) {
            SetPointingCursor();
            // TRUE ends the handling here; the default handling could set another cursor over the
            // pointing one.
            return TRUE;
        }
    return CPropertyPagePlus::OnSetCursor(pWnd, nHitTest, message);
}

LRESULT CSearchFilterPage::OnParentNotify(WPARAM wParam, LPARAM lParam)
{
    // The low word names the event in the child window. A left press on a child that notifies its
    // parent marks the search as modified, even if the press changes no value.
    if (LOWORD(wParam) == WM_LBUTTONDOWN)
        SetModified();
    (void)lParam;
    return Default();
}

// The shared handler for the check boxes, the edit, the drop-downs and the list; it ignores
// notifications caused by FillControls.
void CSearchFilterPage::OnControlChanged()
{
    if (!m_bFilling)
        SetModified();
}

// Passes the change on to the frame and keeps no flag of its own on the page.
void CSearchFilterPage::SetModified()
{
    if (m_pFrame)
        m_pFrame->SetModified();
}

// Asks first, because the filter is overwritten at once and the old values are not kept. Text
// typed but not yet saved is lost as well, since FillControls replaces it.
void CSearchFilterPage::OnResetCriteria()
{
    if (!m_pFrame || !m_pFilter)
        return;
    if (m_pFrame->FrameMessageBox("You will lose your current search criteria.", MB_OKCANCEL | MB_ICONEXCLAMATION) ==
        IDCANCEL)
        return;
    m_pFilter->ResetValues();
    // Called explicitly because FillControls suppresses the notifications that would otherwise
    // report the change.
    SetModified();
    FillControls();
}

// SendMessage returns after the command has been carried out, so code added after it must not use
// the page or its controls.
void CSearchFilterPage::OnNewSearch()
{
    // The criteria screen closes its sheet, this page included.
    if (m_pFrame && m_pFrame->GetSafeHwnd())
        m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_VIEW_SUGGESTED_CAREERS, 0), 0);
}

void CSearchFilterPage::OnSyntaxHelp()
{
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(HELP_ID_SEARCH_SYNTAX, HELP_CONTEXT);
}

// Opens the definition popup below the heading and stays in DoModal until it is closed. An index
// outside the table or a missing control does nothing.
void CSearchFilterPage::OnHeadingClicked(int heading)
{
    if (heading < 0 || heading >= kHeadingCount)
        return;
    CWnd* label = GetDlgItem(kHeadingIds[heading]);
    if (!label)
        return;
    CRect rect;
    label->GetWindowRect(&rect);
    const bool education = heading == kEducation;
    // The anchor is in screen coordinates. For a heading from 10 to 210 across with its bottom at
    // 50, the popup is anchored at 10, 50 with kLeft; the education heading uses 195, 50 with
    // kRight.
    const CPoint anchor = education ? CPoint(rect.right - 15, rect.bottom) : CPoint(rect.left, rect.bottom);
    const CString rtf = HeadingDefinitionRtf(heading);
    CDefinitionPopupDlg popup(rtf, kPopupWidth, education ? CDefinitionPopupDlg::kRight : CDefinitionPopupDlg::kLeft,
                              anchor, TRUE);
    popup.DoModal();
}
