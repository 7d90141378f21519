/*
 * Opens a passenger conversation and keeps the hint below it current. OnInitDialog lets the base
 * attach the controls, creates the rich text, places the window beside the view's picture and only
 * then sets the buttons and hint. After that, each content message asks the text control again
 * whether the hint should show. Stop Listening ends the dialog with IDCANCEL, while the other
 * button carries IDOK, so the caller of the modal dialog can tell the two apart.
 */
#include "plane/screens/PassengerTalkDlg.h"

#include <algorithm>

#include "framework/FormViewEx.h"
#include "framework/StockBrushes.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/draw/Dc.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTables.h"

BEGIN_MESSAGE_MAP(CPassengerTalkDlg, CDialog)
    ON_MESSAGE(WM_CONTENT_CHANGED, OnContentChanged)
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDC_STOP_LISTENING, OnStopListening)
END_MESSAGE_MAP()

CPassengerTalkDlg::CPassengerTalkDlg(const char* fileName, BOOL leftSide, BOOL tour, CFormViewEx* view)
    : CDialog(IDD, view), m_fileName(fileName ? fileName : ""), m_bLeftSide(leftSide), m_bTour(tour), m_pView(view)
{
}

void CPassengerTalkDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnClose);
    DDX_Control(pDX, IDC_STOP_LISTENING, m_btnStop);
    DDX_Control(pDX, IDC_TALK_MORE, m_moreText);
}

// For a picture centred on (300, 200), a 280 by 300 dialog and a limit of 320, top starts at 50,
// would end at 350 and is raised to 20. The left is 260 for a left seat and 64 for a right one.
CPoint CPassengerTalkDlg::PlaceBeside(const CRect& picture, CSize dialog, BOOL leftSide, int bottomLimit)
{
    int top = picture.CenterPoint().y - dialog.cy / 2;
    if (top + dialog.cy > bottomLimit)
        top = bottomLimit - dialog.cy;
    const int centre = picture.CenterPoint().x;
    const int left = leftSide ? centre - kLeftSeatOverlap : centre - dialog.cx + kRightSeatOverlap;
    return CPoint(left, top);
}

BOOL CPassengerTalkDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_text.CreateFromPlaceholder(this, nullptr, SC_OFFWHITE, m_pView, m_fileName.GetString(), 0);

    CRect window;
    GetWindowRect(&window);
    if (CWnd* picture = m_pView ? m_pView->GetPictureWnd() : nullptr) {
        CRect area;
        picture->GetWindowRect(&area);
        // Without a main window this limit never raises the dialog: centred, it reaches just half
        // its height below the picture's centre.
        int bottomLimit = area.CenterPoint().y + window.Height();
        if (CWnd* main = AfxGetMainWnd()) {
            CRect mainRect;
            main->GetWindowRect(&mainRect);
            bottomLimit = mainRect.bottom;
        }
        const CPoint at = PlaceBeside(area, window.Size(), m_bLeftSide, bottomLimit);
        SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    m_btnStop.ShowWindow(m_bTour ? SW_SHOW : SW_HIDE);
    m_btnClose.SetWindowText(m_bTour ? "Next" : "Close");
    m_moreText.ShowWindow(m_text.GetMoreTextShowCmd());
    return TRUE;
}

LRESULT CPassengerTalkDlg::OnContentChanged(WPARAM, LPARAM)
{
    m_moreText.ShowWindow(m_text.GetMoreTextShowCmd());
    return 0;
}

HBRUSH CPassengerTalkDlg::OnCtlColor(CDC* dc, CWnd*, UINT ctlType)
{
    if (dc) {
        if (ctlType == CTLCOLOR_STATIC)
            dc->SetTextColor(g_StockColors[SC_PURPLE]);
        // Matches the brush returned below, so no differently coloured boxes appear behind the
        // text.
        dc->SetBkColor(g_StockColors[SC_OFFWHITE]);
    }
    return GetStockBrushes().GetBrushHandle(SC_OFFWHITE);
}

void CPassengerTalkDlg::OnStopListening() { EndDialog(IDCANCEL); }
