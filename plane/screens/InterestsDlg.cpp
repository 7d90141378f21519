/*
 * Lists the interests as numbered rows, lets the user drag them and, on OK, carries the new order
 * back. OnInitDialog fills the list from the exercise's magazine table, or shows only an
 * explanation when the selection was not done. A change in the list reaches OnContentChanged,
 * which renumbers the rows and sets m_bOrderChanged; without that flag OnOK leaves the exercise
 * alone. The row texts are the only record of the new order, so OnOK reads them back through
 * InterestOfLine.
 */
#include "plane/screens/InterestsDlg.h"

#include <cstring>
#include <string>
#include <utility>

#include "framework/FormViewEx.h"
#include "framework/NumberedLine.h"
#include "framework/StockBrushes.h"
#include "plane/Magazine.h"
#include "plane/screens/PlaneFrame.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/draw/Dc.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"

BEGIN_MESSAGE_MAP(CInterestsDlg, CDialog)
    ON_MESSAGE(WM_CONTENT_CHANGED, OnContentChanged)
    ON_WM_SETCURSOR()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {

// Leaves its outer RTF group open: OnInitDialog appends one of the two texts and then the brace
// that closes it. Font f1 is declared for the markers in kOrderText.
const char* const kTextHead =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\ftech Symbol;}}\\pard\\plain\\f0\\fs22\\b ";

}   // namespace

const char* const CInterestsDlg::kNotDoneText =
    "You did not complete the magazine selection exercise to define your interests.\\par \\par To complete this "
    "exercise, go back three screens to the magazine rack and place the magazines in order of your preference.";
const char* const CInterestsDlg::kOrderText =
    "The interests are listed in order of your preference, based on your magazine selection.\\par \\par "
    "{\\f1 \\'de} Click on an interest to see its description\\par "
    "{\\f1 \\'de} If you'd like to change the order, click on an\\par \\tab interest and drag it to the desired "
    "position";

CInterestsDlg::CInterestsDlg(CPlaneFrame* frame, CFormViewEx* parentView)
    : CDialog(IDD, parentView), m_pFrame(frame), m_pView(parentView)
{
}

void CInterestsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_INTERESTS_LIST, m_list);
}

BOOL CInterestsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* panel = dynamic_cast<CSSPNCtrl*>(GetDialogItem(IDC_INTERESTS_PANEL)))
        panel->SetBackColor(g_StockColors[SC_WHITE]);
    // Without a frame, or while m_bRackTip is still set, the list stays empty and kNotDoneText is
    // shown.
    const bool done = m_pFrame && !m_pFrame->GetExercise().m_bRackTip;
    std::string rtf = kTextHead;
    rtf += done ? kOrderText : kNotDoneText;
    rtf += "\\par}";
    m_rtfText.CreateFromPlaceholder(this, rtf.c_str(), SC_LT_GREEN, m_pView, nullptr, 0);
    if (done) {
        m_list.Setup(g_InterestTable, this, GetDialogItem(IDOK));
        m_list.SetTabStops(16);
        CRect client;
        m_list.GetClientRect(&client);
        // Rounded down, so ten rows fit the client area: a height of 165 gives rows of 16, 160 in
        // all.
        m_list.SetItemHeight(0, static_cast<UINT>(client.Height() / 10));
        CAttrTable interests(g_InterestTable);
        for (int i = 0; i < CPlaneExercise::kMagazines; ++i) {
            const int id = m_pFrame->GetExercise().m_Magazines[i].interest;
            std::string name = interests.NameFromId(id);
            // InterestOfLine cuts these dots off again before it looks the name up, so both places
            // must change together.
            name += "...";
            char line[128];
            m_list.InsertString(-1, FormatNumberedLine(i + 1, name.c_str(), line));
        }
    }
    if (CWnd* close = GetDialogItem(IDOK))
        GotoDlgCtrl(close);
    return TRUE;
}

// Each row keeps its text after the tab and is numbered anew by position. When the fourth row is
// dragged to the top, its 4 becomes 1 and the three rows below it become 2, 3 and 4.
LRESULT CInterestsDlg::OnContentChanged(WPARAM, LPARAM)
{
    m_bOrderChanged = TRUE;
    for (int i = 0; i < m_list.GetCount(); ++i) {
        CString text;
        m_list.GetText(i, text);
        const char* tab = std::strchr(text, '\t');
        char line[128];
        FormatNumberedLine(i + 1, tab ? tab + 1 : static_cast<const char*>(text), line);
        // The new text is already in line, and deleting and inserting at the same index leaves the
        // other rows in place for the rest of the loop.
        m_list.DeleteString(static_cast<UINT>(i));
        m_list.InsertString(i, line);
    }
    return 0;
}

// A line without a tab is taken whole. The lookup goes by name, so a row must carry the name just
// as g_InterestTable spells it.
int CInterestsDlg::InterestOfLine(const CString& line)
{
    const char* tab = std::strchr(line, '\t');
    std::string name = tab ? tab + 1 : static_cast<const char*>(line);
    if (const std::size_t dots = name.find("..."); dots != std::string::npos)
        name.resize(dots);
    return CAttrTable(g_InterestTable).IdFromName(name.c_str());
}

void CInterestsDlg::OnOK()
{
    if (m_bOrderChanged && m_pFrame) {
        CPlaneExercise& exercise = m_pFrame->GetExercise();
        exercise.m_bMagazinesChanged = TRUE;
        CObList& magazines = m_pFrame->GetMagazines();
        const bool rackBuilt = !magazines.IsEmpty();
        // Settles one place per pass: the item with the row's interest is looked for from i
        // onwards, as the places before i are already filled, and is swapped into place i.
        for (int i = 0; i < m_list.GetCount(); ++i) {
            CString line;
            m_list.GetText(i, line);
            const int id = InterestOfLine(line);
            if (rackBuilt) {
                for (int j = i; j < magazines.GetCount(); ++j)
                    if (static_cast<CMagazine*>(magazines.GetAt(j))->m_nInterest == id && j != i) {
                        CObject* a = magazines.GetAt(i);
                        CObject* b = magazines.GetAt(j);
                        // The higher index goes first so that i stays valid. With A B C D, i = 1
                        // and j = 3, the list becomes A B C, then A C, A D C and A D C B.
                        magazines.RemoveAt(j);
                        magazines.RemoveAt(i);
                        magazines.InsertAt(i, b);
                        magazines.InsertAt(j, a);
                    }
            } else {
                for (int j = i; j < CPlaneExercise::kMagazines; ++j)
                    if (exercise.m_Magazines[j].interest == id && j != i)
                        std::swap(exercise.m_Magazines[i], exercise.m_Magazines[j]);
            }
        }
        // Comes after the last swap, because this branch has only reordered the frame's list and
        // not the exercise's table.
        if (rackBuilt)
            m_pFrame->ReadRackOrder();
    }
    CDialog::OnOK();
}

BOOL CInterestsDlg::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // The list shows the pointing cursor over its items itself.
    return CDialog::OnSetCursor(pWnd, nHitTest, message);
}

HBRUSH CInterestsDlg::OnCtlColor(CDC* dc, CWnd* control, UINT)
{
    if (m_pView && m_pView->GetViewPalette()) {
        dc->SelectPalette(m_pView->GetViewPalette(), TRUE);
        dc->RealizePalette();
    }
    // Text background and brush share one colour index, so text blends into the surface it stands
    // on.
    const int color = control && control == &m_list ? SC_WHITE : SC_LT_GREEN;
    dc->SetBkColor(g_StockColors[color]);
    return GetStockBrushes().GetBrushHandle(color);
}
