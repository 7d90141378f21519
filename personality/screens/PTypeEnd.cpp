/*
 * Shows which personality type is in use, the list of tests and the account's rated criteria, and
 * lets the user make another evaluated test the active one. OnInitialUpdate prepares the lists and
 * the text control, then BuildSummary fills them from the frame and its account. OnUseThisType
 * changes the active test in the frame and runs BuildSummary again, so the sentence and both lists
 * follow from the same state. Without a frame of the expected type neither method does anything.
 */
#include "personality/screens/PTypeEnd.h"

#include <iterator>

#include "app/AccountDoc.h"
#include "framework/ListBoxLines.h"
#include "framework/StockBrushes.h"
#include "framework/SummaryColors.h"
#include "personality/screens/PTypeFrame.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/draw/ClientDC.h"
#include "platform/ui/draw/Dc.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNCREATE(CPTypeEnd, CFormViewEx)

BEGIN_MESSAGE_MAP(CPTypeEnd, CFormViewEx)
    ON_WM_CREATE()
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDC_PTYPE_USE_TYPE, OnUseThisType)
    ON_CONTROL(LBN_DBLCLK, IDC_PTYPE_END_TESTS, OnUseThisType)
END_MESSAGE_MAP()

const char* const CPTypeEnd::kTypeSentenceFormat =
    "\\pard\\qc\\plain\\f5\\fs24 %s is your Personality Type.\\par \\pard\\plain\\f5\\fs24\\b Vocatrix has "
    "interpreted your test results and translated them into the career-suitability criteria below.  This criteria "
    "will be used to make career suggestions.";
const char* const CPTypeEnd::kNotCompletedText =
    "\\pard\\qc\\plain\\f5\\fs24\\b You have not completed the Personality Type Inventory.\\par For best results, "
    "please complete the inventory before brainstorming career possibilities.";
const char* const CPTypeEnd::kChooseTypeText = "Select the type you'd like to use and click the 'Set Active' button.";

namespace {

// Where the test list's type, name and date columns begin, and the
// criteria list's names, in dialog units.
constexpr int kTestTabStops[] = {64, 88, 136};
constexpr int kCriteriaTabStop = 12;
// The headers over the test list's columns, in column order.
constexpr int kHeaders[] = {IDC_PTYPE_HEADER_TYPE, IDC_PTYPE_HEADER_NAME, IDC_PTYPE_HEADER_DATE};
constexpr int kPanels[] = {IDC_PTYPE_HEADER_TYPE, IDC_PTYPE_HEADER_NAME, IDC_PTYPE_HEADER_DATE,
                           IDC_PTYPE_END_TESTS_FRAME, IDC_PTYPE_END_CRITERIA_FRAME};

}   // namespace

CPTypeEnd::CPTypeEnd() : CFormViewEx(IDD, IDC_PTYPE_ANCHOR) {}

CPTypeEnd::~CPTypeEnd() = default;

int CPTypeEnd::GetHelpID() { return static_cast<int>(IDD); }

void CPTypeEnd::DoDataExchange(CDataExchange* pDX)
{
    CFormViewEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PTYPE_END_TESTS, m_lbTests);
    DDX_Control(pDX, IDC_PTYPE_END_CRITERIA, m_lbCriteria);
}

int CPTypeEnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFormViewEx::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetListerFrame(dynamic_cast<CPTypeFrame*>(GetParentFrame()));
    return 0;
}

void CPTypeEnd::OnInitialUpdate()
{
    CFormViewEx::OnInitialUpdate();
    // The base class's call above comes first, since the list members are attached by
    // DoDataExchange.
    m_lbTests.SetTabStops(static_cast<int>(std::size(kTestTabStops)), kTestTabStops);
    m_lbCriteria.SetTabStops(kCriteriaTabStop);
    for (int id : kPanels)
        if (auto* panel = dynamic_cast<CSSPNCtrl*>(GetDlgItem(id)))
            panel->SetBackColor(g_StockColors[SC_WHITE_YELLOW]);
    MoveHeadersToTabStops();
    // The text control must exist before BuildSummary, which ends by giving it the sentence.
    m_summaryText.CreateInPlace(this, GetDlgItem(IDC_PTYPE_TEXT_PLACEHOLDER), "", SC_GRAY);
    BuildSummary();
    if (CWnd* anchor = GetDlgItem(IDC_PTYPE_ANCHOR))
        anchor->ShowWindow(SW_HIDE);
    // No control holds the focus until the user picks a test.
    SetFocus();
}

// Each header's left edge onto its column's tab stop, measured in the
// list's font as the list places its columns.
void CPTypeEnd::MoveHeadersToTabStops()
{
    int averageWidth = 0;
    {
        CClientDC dc(&m_lbTests);
        CFont* old = dc.SelectObject(m_lbTests.GetFont());
        static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        // The average letter width, rounded: 52 letters that measure 390 give 390 / 26 = 15, then
        // (15 + 1) / 2 = 8 for a true 7.5. Dividing by 52 at once would cut it to 7 and shift the
        // headers.
        averageWidth = (dc.GetTextExtent(kLetters, 52).cx / 26 + 1) / 2;
        dc.SelectObject(old);
    }
    for (std::size_t i = 0; i < std::size(kHeaders); ++i) {
        CWnd* header = GetDlgItem(kHeaders[i]);
        if (!header)
            continue;
        CRect rect;
        header->GetWindowRect(&rect);
        ScreenToClient(&rect);
        // Four horizontal dialog units make one average width, so the stop at 64 with a width of 8
        // lies 128 pixels into the list.
        CPoint stop(kTestTabStops[i] * averageWidth / 4, 0);
        // The stop is relative to the list but the header is placed relative to this view, so it
        // is converted by way of the screen. Only x is used; the header keeps its height and top.
        m_lbTests.ClientToScreen(&stop);
        ScreenToClient(&stop);
        header->MoveWindow(stop.x, rect.top, rect.Width(), rect.Height());
    }
}

void CPTypeEnd::EnableUseThisType(BOOL enable)
{
    // The button and its caption are switched together, so the text never looks available beside a
    // disabled button.
    for (int id : {IDC_PTYPE_USE_TYPE, IDC_PTYPE_USE_TYPE_CAPTION})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enable);
}

void CPTypeEnd::BuildSummary()
{
    CPTypeFrame* frame = GetListerFrame();
    if (!frame)
        return;
    // The type is read when the lambda is called, not here. The case of a single result depends on
    // that: it sets the active test first and then asks for the sentence.
    const auto typeSentence = [frame] {
        CString code;
        code.Format("\\b\\ul %s\\plain\\f5\\fs24\\b ", frame->GetActiveType().GetString());
        CString sentence;
        sentence.Format(kTypeSentenceFormat, code.GetString());
        return sentence;
    };

    // An active X-Type comes before the tests: they are not counted, and the button keeps the
    // state it has.
    if (frame->IsXTypeActive()) {
        m_strSentence = typeSentence();
    } else {
        CString firstName;
        const int evaluated = frame->CountEvaluatedTests(&firstName);
        if (evaluated == 0) {
            m_strSentence = kNotCompletedText;
            EnableUseThisType(FALSE);
        } else if (evaluated == 1) {
            // The one result there is becomes the one the careers are
            // matched against; the account is written at once.
            if (firstName != frame->m_szActiveName)
                frame->SetActiveTest(firstName);
            EnableUseThisType(FALSE);
            m_strSentence = typeSentence();
        } else {
            EnableUseThisType(TRUE);
            // With several results none is chosen for the user; an empty active name brings up the
            // request to pick one.
            m_strSentence = frame->m_szActiveName[0] ? typeSentence() : CString(kChooseTypeText);
        }
    }
    CString rtf;
    rtf.Format(CRichSummaryCtrl::kTemplate, m_strSentence.GetString());
    m_summaryText.SetRtfText(rtf, SC_GRAY);

    // The lists are filled after the branches above, which may have changed the active test.
    FillTestList(m_lbTests, TRUE);
    CListBoxLines criteria(m_lbCriteria);
    if (CAccountDoc* account = frame->GetAccount())
        CAttrTable(g_StyleTable).FillRatedListBox(criteria, account->m_PTypeCriteria, TRUE);
    else
        criteria.ResetContent();
}

void CPTypeEnd::OnUseThisType()
{
    CPTypeFrame* frame = GetListerFrame();
    if (!frame)
        return;
    const int selected = m_lbTests.GetCurSel();
    // The button can be clicked with no line selected.
    if (selected == LB_ERR) {
        frame->FrameMessageBox(kNoSelectionMessage, MB_OK);
        return;
    }
    CString line;
    m_lbTests.GetText(selected, line);
    const CString name = ExtractTestName(line);
    if (name.IsEmpty())
        return;   // the X-Type's line: it is in use already
    // The test is looked up by the name taken from the line, so the list's order need not match
    // the frame's.
    const CPTypeTest* test = frame->FindTestByName(name);
    if (test && test->IsEvaluated()) {
        // The X-Type's code is emptied first, because BuildSummary would otherwise still put it
        // before the test chosen here.
        if (frame->IsXTypeActive())
            frame->m_szXTypeCode[0] = '\0';
        frame->SetActiveTest(name);
        m_lbTests.ResetContent();
        BuildSummary();
        return;
    }
    CString message = "Test '" + name + "' is incomplete and so\nhas no results to be made active.";
    frame->FrameMessageBox(message, MB_OK);
    // The selection is taken away so that the incomplete test does not look chosen.
    m_lbTests.SetCurSel(-1);
}

void CPTypeEnd::OnDraw(CDC* pDC) { FillSummaryBackground(this, pDC); }

HBRUSH CPTypeEnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    int color = SC_GRAY;
    // Tested before the kind of control, since the test list also reports CTLCOLOR_LISTBOX and
    // would otherwise turn yellow like the criteria list.
    if (pWnd && pWnd->GetDlgCtrlID() == IDC_PTYPE_END_TESTS)
        color = SC_WHITE;
    else if (nCtlColor == CTLCOLOR_LISTBOX || nCtlColor == CTLCOLOR_STATIC)
        color = SC_WHITE_YELLOW;
    return SetSummaryControlColors(pDC, color);
}
