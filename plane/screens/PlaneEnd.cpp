/*
 * Presents the exercise's outcome from the account document and changes nothing in it.
 * OnInitialUpdate does nearly all the work in one pass: it finds the account through the parent
 * frame, fills the two lists, picks the sentence that fits what is present and creates the rich
 * text from it. The drawing and colour handlers then keep the panels, lists and background
 * matched. The account has to be up to date before this view is created, because it is read only
 * here.
 */
#include "plane/screens/PlaneEnd.h"

#include "app/AccountDoc.h"
#include "framework/ListBoxLines.h"
#include "framework/SummaryColors.h"
#include "plane/screens/PlaneFrame.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/dialogs/Dialog.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"

// Lets the frame create this view from its runtime class, which is why the constructor takes no
// arguments.
IMPLEMENT_DYNCREATE(CPlaneEnd, CFormViewEx)

BEGIN_MESSAGE_MAP(CPlaneEnd, CFormViewEx)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

const char* const CPlaneEnd::kNothingText =
    "\\pard\\qc\\plain\\f5\\fs24\\b You have not made your magazine selection\\par or plane seat selection.\\par "
    "For best results, please complete this test before brainstorming career possibilities.";
const char* const CPlaneEnd::kNoCodeText =
    "\\pard\\qc\\plain\\f5\\fs24\\b You have not made your plane seat selection.\\par For best results, please "
    "complete this test before brainstorming career possibilities.";
const char* const CPlaneEnd::kNoInterestsText =
    "\\pard\\qc\\plain\\f5\\fs24\\b You have not made your magazine selection.\\par For best results, please "
    "complete this test before brainstorming career possibilities.";
const char* const CPlaneEnd::kBothText =
    "\\pard\\qc\\plain\\f5\\fs24\\b Vocatrix has interpreted your test results and translated them into the "
    "career-suitability criteria below.  This criteria will be used to brainstorm career possibilities.";

namespace {

// One tab stop, in dialog units, between the weight and the name.
constexpr int kWeightTabStop = 12;
// The panels that get the same back colour as the lists and static controls in OnCtlColor.
constexpr int kPanels[] = {IDC_END_PANEL_CODE_HEAD, IDC_END_PANEL_INTERESTS_HEAD, IDC_END_PANEL_CODE,
                           IDC_END_PANEL_INTERESTS, IDC_END_PANEL_CODE_TEXT};

}   // namespace

CPlaneEnd::CPlaneEnd() : CFormViewEx(IDD, IDC_PLANE_ANCHOR) {}

CPlaneEnd::~CPlaneEnd() = default;

int CPlaneEnd::GetHelpID() { return static_cast<int>(IDD); }

void CPlaneEnd::DoDataExchange(CDataExchange* pDX)
{
    CFormViewEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_END_CODE_LIST, m_lbCode);
    DDX_Control(pDX, IDC_END_INTERESTS_LIST, m_lbInterests);
}

void CPlaneEnd::OnInitialUpdate()
{
    CFormViewEx::OnInitialUpdate();
    m_lbCode.SetTabStops(kWeightTabStop);
    m_lbInterests.SetTabStops(kWeightTabStop);

    // With another kind of parent frame the account stays null: both lists are emptied, the code
    // caption is blank and the sentence is kNothingText.
    auto* frame = dynamic_cast<CPlaneFrame*>(GetParentFrame());
    CAccountDoc* account = frame ? &frame->GetAccountDoc() : nullptr;
    const CString code = account ? account->m_strOccCodeLetters : CString();
    if (auto* panel = dynamic_cast<CSSPNCtrl*>(GetDlgItem(IDC_END_PANEL_CODE_TEXT)))
        panel->SetCaption(code);
    // The code counts as present by its letters, not by the rated values in m_OccCode; the same
    // test decides whether the code list is filled and which sentence appears.
    const bool hasCode = !code.IsEmpty();
    const bool hasInterests = account && !account->m_Interests.IsEmpty();
    {
        CListBoxLines lines(m_lbCode);
        if (account && hasCode)
            CAttrTable(g_TypeTable).FillRatedListBox(lines, account->m_OccCode, TRUE);
        else
            lines.ResetContent();
    }
    {
        CListBoxLines lines(m_lbInterests);
        if (account)
            CAttrTable(g_InterestTable).FillRatedListBox(lines, account->m_Interests, TRUE);
        else
            lines.ResetContent();
    }

    // The order matters: the case with both parts absent must come first, or it would be reported
    // as a missing seat selection only. A code with no interests, for example, passes the first
    // two tests and gets kNoInterestsText.
    if (!hasCode && !hasInterests)
        m_strSentence = kNothingText;
    else if (!hasCode)
        m_strSentence = kNoCodeText;
    else if (!hasInterests)
        m_strSentence = kNoInterestsText;
    else
        m_strSentence = kBothText;
    // Needs m_strSentence, so it has to follow the choice above.
    m_summaryText.CreateInPlace(this, GetDlgItem(IDC_RICH_TEXT_PLACEHOLDER), m_strSentence, SC_GRAY);

    // This is the control whose ID the constructor gave to the base class; it is not meant to be
    // seen on the finished screen.
    if (CWnd* anchor = GetDlgItem(IDC_PLANE_ANCHOR))
        anchor->ShowWindow(SW_HIDE);
    for (int id : kPanels)
        if (auto* panel = dynamic_cast<CSSPNCtrl*>(GetDlgItem(id)))
            panel->SetBackColor(g_StockColors[SC_WHITE_YELLOW]);
    // Both lists from their first line.
    m_lbCode.SetTopIndex(0);
    m_lbInterests.SetTopIndex(0);
    // No control holds the focus: the lists only show.
    SetFocus();
}

void CPlaneEnd::OnDraw(CDC* pDC) { FillSummaryBackground(this, pDC); }

// Lists and static texts take the panels' colour, so they blend into them; other controls take the
// grey of the screen.
HBRUSH CPlaneEnd::OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
{
    return SetSummaryControlColors(
        pDC, nCtlColor == CTLCOLOR_LISTBOX || nCtlColor == CTLCOLOR_STATIC ? SC_WHITE_YELLOW : SC_GRAY);
}
