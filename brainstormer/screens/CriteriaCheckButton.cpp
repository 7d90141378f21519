/*
 * Draws and runs a button made of two parts, a check box on the left and a captioned face that
 * acts as a button of its own in advanced mode. The mouse handlers pass presses and releases to
 * HandleClick, while the view remembers which button's check is held down so that the release
 * reaches that button. Clicks change the button's own check state; the criteria and the frame's
 * included flags follow only when Apply is called. Painting and hit-testing share the two
 * rectangles, which DrawItem refreshes.
 */
#include "brainstormer/screens/CriteriaCheckButton.h"

#include "brainstormer/CareerFilter.h"
#include "brainstormer/CriteriaList.h"
#include "brainstormer/SearchCriteria.h"
#include "brainstormer/screens/SearchFrame.h"
#include "brainstormer/screens/SearchResults.h"
#include "brainstormer/screens/SearchView.h"
#include "framework/StockBrushes.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ResourceTables.h"
#include "platform/base/String.h"
#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/draw/Dc.h"
#include "resources/BrainstormerIds.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTables.h"

BEGIN_MESSAGE_MAP(CCriteriaCheckButton, CButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {

constexpr int kFaceLeft = 15;
constexpr int kCheckSize = 13;
// Where the caption and the grey face sit inside the face rectangle.
constexpr int kTextLeft = 3;
constexpr int kTextTop = 2;
constexpr int kMarkRight = 5;

// Copies the bitmap resource unscaled with its top-left corner at (x, y);
// FALSE when it cannot be loaded.
BOOL CopyPicture(CDC* pDC, UINT id, int x, int y, CSize* size = nullptr)
{
    CBitmap picture;
    if (!picture.LoadBitmap(id))
        return FALSE;
    BITMAP info{};
    picture.GetBitmap(&info);
    if (size)
        *size = CSize(info.bmWidth, info.bmHeight);
    // A null DC asks for the size alone. The result tells whether the resource was loaded, not
    // whether it was drawn.
    if (!pDC)
        return TRUE;
    CDC memory;
    if (!memory.CreateCompatibleDC(pDC))
        return TRUE;
    CBitmap* old = memory.SelectObject(&picture);
    pDC->BitBlt(x, y, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
    // The picture must leave the memory DC before its destructor runs, since a bitmap still
    // selected into a DC cannot be deleted.
    memory.SelectObject(old);
    return TRUE;
}

void ReportMissingPicture() { AfxMessageBox(LoadResourceString(IDS_NO_BITMAP_MEMORY)); }

}   // namespace

CRect CCriteriaCheckButton::FaceRectOf(const CRect& client)
{
    // The left edge is fixed, not relative to the client area: a client of (0, 0, 200, 20) gives a
    // face of (15, 1, 200, 18).
    return CRect(kFaceLeft, client.top + 1, client.right, client.bottom - 2);
}

CRect CCriteriaCheckButton::CheckRectOf(const CRect& client)
{
    const CRect face = FaceRectOf(client);
    // Centres the 13-pixel box on the face, not on the client area. For the face from 1 to 18 the
    // height is 17, so y is 1 + 8 - 6 = 3 and the box ends at 16.
    const int y = face.top + face.Height() / 2 - 6;
    return CRect(client.left, y, client.left + kCheckSize, y + kCheckSize);
}

void CCriteriaCheckButton::Store(CSearchResults* view, const char* criteriaName, int type)
{
    m_pView = view;
    m_pFrame = view ? view->GetFrame() : nullptr;
    m_pszCriteriaName = criteriaName ? criteriaName : "";
    m_nType = type;
    // Before the window exists there is nothing to measure, and the rectangles wait for the first
    // DrawItem.
    if (GetSafeHwnd()) {
        CRect client;
        GetClientRect(&client);
        m_rcFace = FaceRectOf(client);
        m_rcCheck = CheckRectOf(client);
    }
}

void CCriteriaCheckButton::Init(CSearchResults* view, const CCriteriaList& list, const char* criteriaName, int type)
{
    Store(view, criteriaName, type);
    m_bChecked = m_pFrame ? m_pFrame->IsIncluded(type) : FALSE;
    // Undefined criteria can't be switched on or off: the flag blocks both the toggle in
    // HandleClick and Apply.
    m_bDisabled = list.IsUndefined();
}

void CCriteriaCheckButton::InitFilter(CSearchResults* view, const CCareerFilter&, const char* criteriaName, int type)
{
    Store(view, criteriaName, type);
    // Outside advanced mode the filter starts unchecked, whatever the frame has stored for it.
    m_bChecked = m_pFrame && m_pFrame->IsAdvancedMode() ? m_pFrame->IsIncluded(type) : FALSE;
    m_bDisabled = FALSE;
}

void CCriteriaCheckButton::Apply()
{
    // A disabled button leaves the criteria and the frame's flag as they were.
    if (m_bDisabled || !m_pFrame)
        return;
    CSearchCriteria& criteria = m_pFrame->GetCriteria();
    if (m_nType == CRITERIA_FILTER) {
        criteria.m_Filter.m_bEnabled = m_bChecked;
    } else if (CRatingSummary* summary = criteria.GetSummary(m_nType)) {
        // A type without a summary skips this, but its included flag is still set below.
        summary->m_bEnabled = m_bChecked;
    }
    m_pFrame->SetIncluded(m_nType, m_bChecked);
}

BOOL CCriteriaCheckButton::IsAdvanced() const { return m_pFrame && m_pFrame->IsAdvancedMode(); }

void CCriteriaCheckButton::ShowNotDefined()
{
    const CString text = CSearchView::NotDefinedText(m_pszCriteriaName, m_nType);
    if (m_pFrame)
        m_pFrame->FrameMessageBox(text, MB_OK);
    else
        AfxMessageBox(text);
}

BOOL CCriteriaCheckButton::HandleClick(CPoint point, BOOL down)
{
    const BOOL viewPressed = m_pView && m_pView->GetPressedButton();
    // Three cases go to the check box: a release while the view holds a pressed button, wherever
    // the pointer is by then; a press on the box; and, outside advanced mode, either event on the
    // face, which then merely widens the box.
    const BOOL checkAction =
        (!down && viewPressed) || (down && m_rcCheck.PtInRect(point)) || (!IsAdvanced() && m_rcFace.PtInRect(point));
    if (checkAction) {
        if (m_pView)
            m_pView->SetPressedButton(down ? this : nullptr);
        // The press on a disabled button brings up the message and returns before the pressed
        // picture is set.
        if (down && m_bDisabled) {
            ShowNotDefined();
            return TRUE;
        }
        // The state flips on release, so while the mouse is down the pressed picture still shows
        // the old state.
        if (!down && !m_bDisabled)
            m_bChecked = !m_bChecked;
        if (m_pFrame)
            m_pFrame->SetModified();
        m_bCheckPressed = down;
        Invalidate(FALSE);
        return TRUE;
    }
    // Only advanced mode gets here with a point on the face. Points on neither part, such as the
    // two pixels between box and face, go back to the default handling.
    if (!m_rcFace.PtInRect(point))
        return FALSE;
    if (down) {
        m_bFacePressed = TRUE;
        Invalidate(FALSE);
        return TRUE;
    }
    if (m_pView) {
        // The view gets the release in its own client coordinates. SendMessage returns after the
        // view has handled it, and only then is the face drawn raised again.
        CPoint inView = point;
        ClientToScreen(&inView);
        m_pView->ScreenToClient(&inView);
        m_pView->SendMessage(WM_LBUTTONUP, MK_LBUTTON,
                             MAKELPARAM(static_cast<WORD>(inView.x), static_cast<WORD>(inView.y)));
    }
    m_bFacePressed = FALSE;
    Invalidate(FALSE);
    return TRUE;
}

void CCriteriaCheckButton::OnLButtonDown(UINT, CPoint point)
{
    if (!HandleClick(point, TRUE))
        Default();
}

void CCriteriaCheckButton::OnLButtonDblClk(UINT, CPoint point)
{
    // Windows sends this message in place of the second press of a quick pair, so treating it as a
    // press makes two fast clicks toggle twice.
    if (!HandleClick(point, TRUE))
        Default();
}

void CCriteriaCheckButton::OnLButtonUp(UINT, CPoint point)
{
    CCriteriaCheckButton* pressed = m_pView ? m_pView->GetPressedButton() : nullptr;
    // The release belongs to the button whose check was pressed, even if the pointer has moved to
    // another one. The point is converted through screen coordinates because HandleClick expects
    // the target's own.
    CCriteriaCheckButton* target = pressed ? pressed : this;
    if (target != this) {
        ClientToScreen(&point);
        target->ScreenToClient(&point);
    }
    if (!target->HandleClick(point, FALSE))
        Default();
}

void CCriteriaCheckButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (!lpDrawItemStruct || !lpDrawItemStruct->hDC)
        return;
    const CRect item(lpDrawItemStruct->rcItem);
    // Taken anew at each paint, so that hit tests follow a change of size.
    m_rcFace = FaceRectOf(item);
    m_rcCheck = CheckRectOf(item);
    CDC* pDC = lpDrawItemStruct->hDC;
    pDC->FillRect(&item, GetStockBrushes().GetBrush(SC_GRAY));
    DrawFace(pDC, m_bFacePressed);
    DrawCheck(pDC, m_bCheckPressed);
}

void CCriteriaCheckButton::DrawCheck(CDC* pDC, BOOL pressed)
{
    // A disabled box keeps this picture whether or not it is checked.
    UINT picture = IDB_CHECK_PRESSED;
    if (!m_bDisabled)
        picture = pressed ? (m_bChecked ? IDB_CHECK_CHECKED_PRESSED : IDB_CHECK_PRESSED)
                          : (m_bChecked ? IDB_CHECK_CHECKED : IDB_CHECK_UNCHECKED);
    if (!CopyPicture(pDC, picture, m_rcCheck.left, m_rcCheck.top))
        ReportMissingPicture();
}

void CCriteriaCheckButton::DrawFace(CDC* pDC, BOOL pressed)
{
    if (!pDC)
        return;
    const BOOL advanced = IsAdvanced();
    CRect r = m_rcFace;
    // Only the caption and the page mark shift by a pixel when pressed; the edge is drawn from the
    // unshifted m_rcFace.
    if (advanced && pressed) {
        r.left += 1;
        r.top += 1;
    }
    const CRect face(r.left + 3, r.top + 2, r.right - 4, r.bottom - 4);
    // A button too small for the insets would give an empty or reversed rectangle.
    if (face.right > face.left && face.bottom > face.top)
        pDC->FillRect(&face, GetStockBrushes().GetBrush(SC_GRAY));
    pDC->SetBkColor(g_StockColors[SC_GRAY]);
    pDC->SetTextColor(g_StockColors[SC_BLACK]);
    // Saved after the colours are set, so RestoreDC takes back the font but leaves the colours.
    const int saved = pDC->SaveDC();
    if (CFont* font = GetFont())
        pDC->SelectObject(font);
    CString caption;
    GetWindowText(caption);
    pDC->TextOut(r.left + kTextLeft, r.top + kTextTop, caption);
    pDC->RestoreDC(saved);
    if (!advanced)
        return;
    CRect edge = m_rcFace;
    pDC->DrawEdge(&edge, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    CSize mark;
    // The first call only measures the mark, whose width is needed to align it to the right: with
    // r.right at 200 and a mark 10 wide it is drawn at x = 185.
    if (!CopyPicture(nullptr, IDB_CRITERIA_PAGE_MARK, 0, 0, &mark)) {
        ReportMissingPicture();
        return;
    }
    CopyPicture(pDC, IDB_CRITERIA_PAGE_MARK, r.right - mark.cx - kMarkRight, r.top + r.Height() / 2 - mark.cy / 2);
}
