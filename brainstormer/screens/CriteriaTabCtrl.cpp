/*
 * Draws a check box on each criteria tab and toggles it with the mouse. Setup supplies the sheet,
 * the view and the pictures, so it has to come before the first drawing. DrawItem notes where it
 * put each box in m_rectCheck, and the hit test and repaints read that back through GetCheckRect.
 * A press stores the tab in m_nPressed; a release over the same box flips the tab's included flag.
 * Clicks outside the boxes go on to the tab control itself.
 */
#include "brainstormer/screens/CriteriaTabCtrl.h"

#include "brainstormer/screens/SearchFrame.h"
#include "brainstormer/screens/SearchPropSheet.h"
#include "brainstormer/screens/SearchView.h"
#include "framework/StockBrushes.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/draw/Dc.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTables.h"

BEGIN_MESSAGE_MAP(CCriteriaTabCtrl, CTabCtrlPlus)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {

// Runs parallel to m_boxes: the picture with id kBoxIds[i] is loaded into m_boxes[i], and Picture
// finds it by the same index.
constexpr UINT kBoxIds[] = {CCriteriaTabCtrl::kBoxChecked, CCriteriaTabCtrl::kBoxCheckedPressed,
                            CCriteriaTabCtrl::kBoxEmpty, CCriteriaTabCtrl::kBoxEmptyPressed};
// The box's right edge lies this far inside the tab's, its top this far
// below the tab's top.
constexpr int kBoxRightInset = 3;
constexpr int kBoxTopInset = 1;

}   // namespace

CCriteriaTabCtrl::CCriteriaTabCtrl() = default;

CCriteriaTabCtrl::~CCriteriaTabCtrl() = default;

void CCriteriaTabCtrl::Setup(CSearchPropSheet* sheet, CSearchView* view)
{
    m_pSheet = sheet;
    m_pView = view;
    SetSheet(sheet);
    // Loaded once here rather than at every drawing, so that a missing
    // picture is reported once and not by every paint.
    bool missing = false;
    // A bitmap that already has its handle is kept, so a second Setup changes the sheet and view
    // and retries just the pictures that failed before.
    for (int i = 0; i < 4; ++i)
        if (!m_boxes[i].GetSafeHandle() && !m_boxes[i].LoadBitmap(kBoxIds[i]))
            missing = true;
    if (missing)
        AfxMessageBox(LoadResourceString(IDS_NO_BITMAP_MEMORY), MB_OK);
}

// Null for an id outside kBoxIds and for a picture that did not load; DrawBox then leaves the tab
// without a box.
CBitmap* CCriteriaTabCtrl::Picture(UINT id)
{
    for (int i = 0; i < 4; ++i)
        if (kBoxIds[i] == id)
            return m_boxes[i].GetSafeHandle() ? &m_boxes[i] : nullptr;
    return nullptr;
}

// Changes the flag without repainting; follow it with RedrawTabCheck, as OnLButtonUp does, when
// the tab is on screen.
void CCriteriaTabCtrl::SetIncluded(int tab, BOOL included)
{
    if (tab >= 0 && tab < kTabCount)
        m_tabs[tab].included = included ? TRUE : FALSE;
}

// Leaves the included flag as it was, so IsIncluded can still be TRUE for an undefined tab.
// BoxPicture therefore tests undefined first.
void CCriteriaTabCtrl::SetUndefined(int tab, BOOL undefined)
{
    if (tab >= 0 && tab < kTabCount)
        m_tabs[tab].undefined = undefined ? TRUE : FALSE;
}

// The pressed picture shows the state before the click: an included tab held down shows
// kBoxCheckedPressed, and turns empty on release.
UINT CCriteriaTabCtrl::BoxPicture(int tab, BOOL pressed) const
{
    if (IsUndefined(tab))
        return kBoxEmptyPressed;
    if (pressed)
        return IsIncluded(tab) ? kBoxCheckedPressed : kBoxEmptyPressed;
    return IsIncluded(tab) ? kBoxChecked : kBoxEmpty;
}

CRect CCriteriaTabCtrl::GetCheckRect(int tab) const
{
    if (tab < 0 || tab >= kTabCount)
        return CRect();
    if (!m_rectCheck[tab].IsRectEmpty())
        return m_rectCheck[tab];
    // Not drawn yet: where the drawing will put it.
    RECT item{};
    if (!GetItemRect(tab, &item))
        return CRect();
    // Assumes that the drawn item lies one pixel inside the tab at the right and top. For a tab
    // with right 100 and top 0 the box is 80 to 96 across and 2 to 18 down, the same as DrawItem
    // gets from an item with right 99 and top 1.
    return CRect(item.right - 1 - kBoxRightInset - kBoxSize, item.top + 1 + kBoxTopInset,
                 item.right - 1 - kBoxRightInset, item.top + 1 + kBoxTopInset + kBoxSize);
}

void CCriteriaTabCtrl::RedrawTabCheck(int tab)
{
    if (!GetSafeHwnd())
        return;
    const CRect box = GetCheckRect(tab);
    InvalidateRect(&box, FALSE);
    // Paints at once, so the pressed look shows while the button is still down.
    UpdateWindow();
}

// Copies the picture to m_rectCheck[tab], which DrawItem must have set beforehand.
void CCriteriaTabCtrl::DrawBox(CDC* dc, int tab, BOOL pressed)
{
    CBitmap* picture = Picture(BoxPicture(tab, pressed));
    if (!picture)
        return;
    CDC memDC;
    if (!memDC.CreateCompatibleDC(dc))
        return;
    CBitmap* old = memDC.SelectObject(picture);
    const CRect& box = m_rectCheck[tab];
    dc->BitBlt(box.left, box.top, kBoxSize, kBoxSize, &memDC, 0, 0, SRCCOPY);
    // The picture must leave memDC before that is destroyed; a bitmap can be selected into one
    // device context at a time, and the next paint needs it again.
    memDC.SelectObject(old);
}

void CCriteriaTabCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = lpDrawItemStruct->hDC;
    const int tab = static_cast<int>(lpDrawItemStruct->itemID);
    const CRect item = lpDrawItemStruct->rcItem;
    dc->FillRect(&item, GetStockBrushes().GetBrush(SC_GRAY));
    CRect text = item;
    if (lpDrawItemStruct->itemState & ODS_SELECTED) {
        text.top += 2;
        text.left += 4;
        text.right -= 4;
    }
    dc->SetBkColor(g_StockColors[SC_GRAY]);
    dc->SetTextColor(g_StockColors[SC_BLACK]);
    if (m_pSheet)
        dc->TextOut(text.left + 4, text.top + 1, CString(m_pSheet->GetPageTitle(tab, TRUE)));
    // Tested after the title is written: a tab beyond the state table still gets its text, but no
    // box.
    if (tab < 0 || tab >= kTabCount)
        return;
    m_rectCheck[tab] = CRect(item.right - kBoxRightInset - kBoxSize, item.top + kBoxTopInset,
                             item.right - kBoxRightInset, item.top + kBoxTopInset + kBoxSize);
    // The pressed look comes from m_nPressed, so a repaint while the button is held keeps it.
    DrawBox(dc, tab, m_nPressed == tab);
}

int CCriteriaTabCtrl::BoxAt(CPoint point) const
{
    for (int tab = 0; tab < kTabCount && tab < GetItemCount(); ++tab)
        if (GetCheckRect(tab).PtInRect(point))
            return tab;
    return -1;
}

// A press on a box is not passed to Default, so it does not switch to that tab's page.
void CCriteriaTabCtrl::OnLButtonDown(UINT, CPoint point)
{
    const int tab = BoxAt(point);
    if (tab < 0) {
        Default();
        return;
    }
    // Returns before m_nPressed is set, so the release that follows finds no pressed box and
    // toggles nothing.
    if (IsUndefined(tab)) {
        if (m_pView)
            m_pView->ShowNotDefinedMessage(tab);
        return;
    }
    m_nPressed = tab;
    RedrawTabCheck(tab);
    if (m_pView && m_pView->GetFrame())
        m_pView->GetFrame()->SetModified();
}

void CCriteriaTabCtrl::OnLButtonUp(UINT, CPoint point)
{
    const int pressed = m_nPressed;
    // Cleared before any redraw below, because DrawItem would otherwise draw the box as still
    // pressed.
    m_nPressed = -1;
    const int tab = BoxAt(point);
    // Pressing box 2 and releasing over box 3 ends here: box 2 is redrawn as it was and neither
    // flag changes.
    if (tab < 0 || tab != pressed) {
        // A press that moved off its box lets it go unchanged.
        if (pressed >= 0)
            RedrawTabCheck(pressed);
        Default();
        return;
    }
    if (!IsUndefined(tab))
        SetIncluded(tab, !IsIncluded(tab));
    RedrawTabCheck(tab);
    if (m_pView && m_pView->GetFrame())
        m_pView->GetFrame()->SetModified();
}
