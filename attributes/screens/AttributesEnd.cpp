/*
 * Fills the summary screen once, in OnInitialUpdate: three list boxes get the account's stored
 * ratings, and a sentence is chosen by how many of those lists are empty. The ratings come from
 * the account behind the parent frame, not from the frame's working copies, so the frame saves
 * before it switches to this view. Nothing is written back. OnCtlColor and OnDraw then keep the
 * lists and panels white-yellow on a grey screen.
 */
#include "attributes/screens/AttributesEnd.h"

#include <iterator>

#include "app/AccountDoc.h"
#include "attributes/screens/AttributesFrame.h"
#include "framework/ListBoxLines.h"
#include "framework/StockBrushes.h"
#include "framework/SummaryColors.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/draw/Dc.h"
#include "resources/BrainstormerIds.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNCREATE(CAttributesEnd, CFormViewEx)

BEGIN_MESSAGE_MAP(CAttributesEnd, CFormViewEx)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

const char* const CAttributesEnd::kAllRatedText =
    "Vocatrix has interpreted your test results and translated them into the career-suitability criteria below, "
    "which will be used to brainstorm career possibilities.";
// The leading codes are RTF: \qc centres the paragraph, \fs24 counts half points and so gives
// 12-point type, \b makes it bold. kAllRatedText carries no codes of its own.
const char* const CAttributesEnd::kNoneRatedText =
    "\\pard\\qc\\plain\\f5\\fs24\\b You have not rated any of the attributes.  For best results, please complete "
    "this test before brainstorming career possibilities.";
const char* const CAttributesEnd::kSomeUnratedFormat =
    "\\pard\\qc\\plain\\f5\\fs24\\b You have not rated the %s.  For best results, please complete this test "
    "before brainstorming career possibilities.";

namespace {

// One tab stop, in dialog units, between the weight and the name.
constexpr int kWeightTabStop = 12;
constexpr UINT kPanels[] = {IDC_SUMMARY_TRAITS_PANEL,   IDC_SUMMARY_ACTIVITIES_PANEL,   IDC_SUMMARY_CONTEXTS_PANEL,
                            IDC_SUMMARY_TRAITS_CAPTION, IDC_SUMMARY_ACTIVITIES_CAPTION, IDC_SUMMARY_CONTEXTS_CAPTION};

}   // namespace

CAttributesEnd::CAttributesEnd() : CFormViewEx(IDD, IDC_SUMMARY_ANCHOR) {}

CAttributesEnd::~CAttributesEnd() = default;

int CAttributesEnd::GetHelpID() { return static_cast<int>(IDD); }

void CAttributesEnd::DoDataExchange(CDataExchange* pDX)
{
    CFormViewEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ATTR_TRAITS, m_lbTraits);
    DDX_Control(pDX, IDC_ATTR_ACTIVITIES, m_lbActivities);
    DDX_Control(pDX, IDC_ATTR_CONTEXTS, m_lbContexts);
}

void CAttributesEnd::OnInitialUpdate()
{
    CFormViewEx::OnInitialUpdate();

    // The lists as the account holds them, every item with its weight; the
    // empty ones are named in the table's order.
    const auto* frame = dynamic_cast<CAttributesFrame*>(GetParentFrame());
    // Null when the parent is another kind of frame or has no account; each list is then emptied
    // and counted as unrated.
    CAccountDoc* account = frame ? frame->GetAccount() : nullptr;
    const struct {
        CListBox* list;
        const AttrEntry* table;
        const CRatingList* ratings;
        const char* name;
    } lists[] = {
        {&m_lbActivities, g_ActivityTable, account ? &account->m_AttrActivities : nullptr, "activities"},
        {&m_lbTraits, g_TraitTable, account ? &account->m_AttrTraits : nullptr, "character traits"},
        {&m_lbContexts, g_ContextTable, account ? &account->m_AttrContexts : nullptr, "work contexts"},
    };
    CString unrated;
    int unratedCount = 0;
    for (const auto& entry : lists) {
        CListBoxLines lines(*entry.list);
        if (entry.ratings)
            CAttrTable(entry.table).FillRatedListBox(lines, *entry.ratings, TRUE);
        else
            lines.ResetContent();
        // A missing list and an empty one count alike as unrated.
        if (entry.ratings && !entry.ratings->IsEmpty())
            continue;
        // The count is tested before it goes up, so the first name gets no joiner. With traits and
        // contexts empty the result is "character traits or work contexts".
        if (unratedCount++ > 0)
            unrated += " or ";
        unrated += entry.name;
    }

    // Three unrated lists get the general sentence and none the plain one; with one or two, the
    // names gathered above go into the %s.
    if (unratedCount == static_cast<int>(std::size(lists)))
        m_strSentence = kNoneRatedText;
    else if (unratedCount == 0)
        m_strSentence = kAllRatedText;
    else
        m_strSentence.Format(kSomeUnratedFormat, unrated.GetString());
    // The control is created with the sentence, so m_strSentence has to be final by now.
    m_summaryText.CreateInPlace(this, GetDlgItem(IDC_RICH_TEXT_PLACEHOLDER), m_strSentence, SC_GRAY);

    // An ID whose control is absent or not a CSSPNCtrl is passed over.
    for (UINT id : kPanels)
        if (auto* panel = dynamic_cast<CSSPNCtrl*>(GetDlgItem(static_cast<int>(id))))
            panel->SetBackColor(g_StockColors[SC_WHITE_YELLOW]);
    for (CListBox* list : {&m_lbTraits, &m_lbActivities, &m_lbContexts})
        list->SetTabStops(kWeightTabStop);
    if (CWnd* anchor = GetDlgItem(IDC_SUMMARY_ANCHOR))
        anchor->ShowWindow(SW_HIDE);
    // No control holds the focus: the lists only show.
    SetFocus();
}

void CAttributesEnd::OnDraw(CDC* pDC) { FillSummaryBackground(this, pDC); }

HBRUSH CAttributesEnd::OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
{
    // Lists and static texts match the panels they belong to; other kinds of control blend into
    // the grey screen.
    return SetSummaryControlColors(
        pDC, nCtlColor == CTLCOLOR_LISTBOX || nCtlColor == CTLCOLOR_STATIC ? SC_WHITE_YELLOW : SC_GRAY);
}
